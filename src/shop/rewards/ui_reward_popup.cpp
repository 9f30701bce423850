#include "shop/rewards/ui_reward_popup.h"

#include "data/item_tables.h"
#include "framework/game_consts.h"
#include "framework/text/count_text.h"
#include "framework/timer/timer.h"
#include "ui/effects/ui_flying_manager.h"
#include "ui/panel/refresh_part.h"
#include "ui/panel/row_sprites.h"

namespace {

constexpr float kPauseBetweenLists = 1;

/// Coins are shown as the arena's coin pick-up.
int DisplayId(int itemId) { return itemId == GameConsts::Coin ? GameConsts::CoinPropID : itemId; }

/// The parts that show one item.
struct Shown {
  Image& icon;
  Text& count;
  Text& name;
};

void Fill(const Shown& shown, int itemId, int count) {
  shown.icon.SetSprite(ItemSprite(DisplayId(itemId)));
  shown.count.SetText(CountText(count));
  const ITEMS_DATA* item = DICT_ITEMS::Para().Find(itemId);
  shown.name.SetText(item ? item->DESCRIPTION : "");
}

void Fly(const Image& icon, int itemId) { UIFlyingManager::Instance()->PlayFlying(icon.Object(), DisplayId(itemId)); }

}  // namespace

void UIRewardPopup::Start() {
  Listen(EEventType::Logic_UIRewardPopup_Show, this,
         [this](const IEvent& evt) { ShowOne(evt.GetParam1<int>(), evt.GetParam2<int>()); });
  Listen(EEventType::Logic_UIRewardPopup_ShowList, this,
         [this](const IEvent& evt) { ShowList(evt.GetParam1<ItemCounts>()); });
  Listen(EEventType::Logic_UIRewardPopup_ShowLists, this,
         [this](const IEvent& evt) { ShowLists(evt.GetParam1<ItemCountsQueue>()); });
  // What was bought just as the match ended must not wait beneath its result.
  Listen(EEventType::Logic_UIResult_Show, this, [this] {
    if (IsShow()) GetReward();
  });
  OnTap(m_okayBtn, this, &UIRewardPopup::GetReward);
  OnTap(m_closeBtn, this, &UIRewardPopup::GetReward);
}

// An item without its row cannot be drawn: it is left out, and a popup that would show nothing does not show.

void UIRewardPopup::ShowOne(int itemId, int count) {
  if (!RefreshPart(*m_rewardSingleObj, [&] { Fill({*m_icon, *m_numText, *m_nameText}, itemId, count); })) return;
  m_itemID = itemId;
  m_listedItems.clear();
  Show();
  ShowView(false);
}

void UIRewardPopup::ShowList(const ItemCounts& rewards) {
  m_listedItems.clear();
  for (const auto& reward : rewards) {
    const int slot = m_listedItems.Count();
    if (slot == m_rewardList->ChildCount()) break;
    const auto fill = [&] {
      Fill({*m_rewardIconList[slot], *m_rewardTextList[slot], *m_rewardNameList[slot]}, reward.first, reward.second);
    };
    if (RefreshPart(m_rewardList->Child(slot), fill)) m_listedItems.push_back(reward.first);
  }
  for (int slot = 0; slot < m_rewardList->ChildCount(); ++slot) {
    m_rewardList->Child(slot).SetActive(m_listedItems.HasIndex(slot));
  }
  if (m_listedItems.empty()) {
    AwaitNextList();
    return;
  }
  Show();
  ShowView(true);
}

void UIRewardPopup::ShowLists(const ItemCountsQueue& lists) {
  m_rewardDictList = lists;
  std::erase_if(m_rewardDictList, [](const ItemCounts& rewards) { return rewards.empty(); });
  AwaitNextList();
}

void UIRewardPopup::AwaitNextList() {
  // One wait at a time, or a second one would replace a list before it was collected.
  TL::Timer::Kill(this);
  mask->SetActive(!m_rewardDictList.empty());
  if (mask->IsActive()) StartTimer(this, kPauseBetweenLists, &UIRewardPopup::ShowNextList);
}

void UIRewardPopup::ShowNextList() {
  const ItemCounts next = std::move(m_rewardDictList.front());
  m_rewardDictList.pop_front();
  mask->SetActive(false);
  ShowList(next);
}

void UIRewardPopup::ShowView(bool isList) {
  m_rewardSingleObj->SetActive(!isList);
  m_rewardList->SetActive(isList);
}

void UIRewardPopup::GetReward() {
  // Only what was drawn flies; and a flight that fails must not keep the popup open.
  RunUnlessMissing("flying a reward", [this] {
    if (m_listedItems.empty()) Fly(*m_icon, m_itemID);
    for (int slot = 0; slot < m_listedItems.Count(); ++slot) Fly(*m_rewardIconList[slot], m_listedItems[slot]);
  });
  Hide();
}
