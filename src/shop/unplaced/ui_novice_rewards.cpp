/*
 * Runs an offer that trades three rewarded videos for one set of rewards, and keeps the button
 * that opens it up to date. Progress lives in the player's saved tile record, which the methods
 * read afresh each time. A finished video goes to `ADComplete`, which counts it and calls
 * `GrantRewards` at the third. The button is judged again at start and after each
 * `Logic_UIGameRewardFinish`, when the chapter may have moved on.
 */
#include "shop/unplaced/ui_novice_rewards.h"

#include "engine/ui/slider.h"
#include "services/ads/advertisement_manager.h"
#include "state/inventory/obj_bag.h"
#include "state/inventory/rewards_manager.h"
#include "state/obj_player.h"
#include "state/profile/obj_tile.h"
#include "ui/effects/ui_flying_manager.h"
#include "ui/widgets/item_cells.h"

namespace {

constexpr int kVideos = 3;
/// By the videos watched so far.
constexpr const char* kVideoTexts[kVideos] = {"Watch Ads \nTo Unlock", "2 more times \nto unlock",
                                              "Last time\nto unlock"};
constexpr int kFirstChapter = 5;
constexpr int kReminderChapter = 10;
/// The first chapter without the offer.
constexpr int kEndChapter = 25;

ObjTile& Tile() { return *GameSaver::Record().tile; }
ItemAmounts Rewards() { return RewardsManager::SplitList(GameConsts::NoviceRewards); }

}  // namespace

void UINoviceRewards::Start() {
  Listen(EEventType::Logic_Show_NoviceRewards, this, &UINoviceRewards::Open);
  Listen(EEventType::Logic_UIGameRewardFinish, this, &UINoviceRewards::RefreshOpenButtton);
  m_openBtn->onClick.Add(this, &UINoviceRewards::Open);
  m_closeBtn->onClick.Add(this, [this] { Hide(); });
  m_ADBtn->onClick.Add(this, [this] {
    AdvertisementManager::ShowRewardedAd({}, {}, {}, WhileAlive(this, &UINoviceRewards::ADComplete));
  });
  RefreshOpenButtton();
}

void UINoviceRewards::Open() {
  if (Tile().m_ADCount < kVideos) Show();
}

void UINoviceRewards::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  RefreshUI();
}

void UINoviceRewards::RefreshUI() {
  int cell = 0;
  for (const auto& [id, count] : Rewards()) {
    // The index is not checked, so `rewardList` needs at least one cell for each configured
    // reward.
    rewardList[cell]->Init(id, count);
    rewardList[cell++]->Show();
  }
  const int watched = Tile().m_ADCount;
  m_sliderTxt->SetText(fmt::format("{}/{}", watched, kVideos));
  m_slider->SetValue(static_cast<float>(watched) / kVideos);
  // After the third video the count is 3, one past the last text, and the clamp holds it at index
  // 2.
  m_ADBtnTxt->SetText(kVideoTexts[std::clamp(watched, 0, kVideos - 1)]);
  m_tipsTxt->SetText(fmt::format("Lose rewards after <color=#F9B322>{}</color> levels", kEndChapter));
  m_openBtnTxt->SetText(fmt::format("{} <color=#175FAA>stage left</color>", kEndChapter - Tile().ChapterIndex()));
}

void UINoviceRewards::RefreshOpenButtton() {
  ObjTile& tile = Tile();
  const int chapter = tile.ChapterIndex();
  SetShown(m_openBtn, chapter >= kFirstChapter && chapter < kEndChapter && !tile.m_isBuyNoviceRewards);
  SetShown(m_tenBgImg, chapter >= kReminderChapter);
  SetShown(m_otherBgImg, chapter < kReminderChapter);
  // The list of chapters already met lets chapters 5 and 10 set `m_isShow` once each, however
  // often this runs.
  if ((chapter == kFirstChapter || chapter == kReminderChapter) && !tile.m_noviceChapterIndexs.Contains(chapter)) {
    tile.m_noviceChapterIndexs.push_back(chapter);
    tile.m_isShow = true;
  }
  RefreshUI();
}

void UINoviceRewards::ADComplete() {
  if (++Tile().m_ADCount == kVideos) GrantRewards();
  RefreshUI();
}

void UINoviceRewards::GrantRewards() {
  // Keeps the button hidden when `RefreshOpenButtton` runs again before chapter 25.
  Tile().m_isBuyNoviceRewards = true;
  PlayerBag().AddItemsOrEnergy(Rewards());
  for (const auto& [id, count] : Rewards()) UIFlyingManager::Instance()->FlyAllItem(id, m_ADBtn->Object());
  SetShown(m_openBtn, false);
  Hide();
}
