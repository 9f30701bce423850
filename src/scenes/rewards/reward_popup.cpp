#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "scenes/game_ui.h"
#include "scenes/screens.h"
#include "scenes/theme/theme.h"
#include "shop/rewards/ui_reward_popup.h"

using namespace theme;

namespace {

constexpr int kSlots = 8;
constexpr int kSlotsARow = 4;

void BuildSingleView(UIRewardPopup& popup, SceneObject& body) {
  SceneObject& view = AddRect(body, "Single");
  Shine(view, Centered({0, 30}, {560, 560}), ShadesOf(Hue::Gold).body);
  popup.m_rewardSingleObj = view;
  popup.m_icon = Picture(view, "Icon", "", Centered({0, 40}, {260, 260}));
  popup.m_numText = Label(view, "Count", "", Golden(96), Centered({0, -150}, {700, 120}));
  PopIn(popup.m_icon->Object(), 0.1F);
}

void BuildListView(UIRewardPopup& popup, SceneObject& body) {
  SceneObject& view = Grid(body, "List", Fill(), kSlotsARow);
  view.Get<GridLayout>().alignShortRows = true;
  popup.m_rewardList = view;
  for (int i = 0; i < kSlots; ++i) {
    const IconText slot = ItemCell(view, fmt::format("Slot{}", i), Sized({206, 206}));
    PopIn(slot.root, 0.1F + 0.06F * static_cast<float>(i));
    popup.m_rewardIconList.emplace_back(slot.icon);
    popup.m_rewardTextList.emplace_back(slot.text);
  }
}

}  // namespace

void BuildRewardPopup(GameUI& ui) {
  auto dialog = Dialog(ui.popups, "RewardPopUp", "REWARD", {.size = {1040, 770}});
  auto& popup = ui.AddPanel<UIRewardPopup>(dialog.root);
  BuildSingleView(popup, dialog.body);
  BuildListView(popup, dialog.body);
  popup.m_okayBtn = TextButton(dialog.actions, "Collect", "Collect", Hue::Green, Sized(kWideButtonSize));
  popup.m_closeBtn = dialog.close;
  popup.mask = Hidden(AddRect(ui.overlay, "RewardWait").Add<HitArea>().Object());
}
