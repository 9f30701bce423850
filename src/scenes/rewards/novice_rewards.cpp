/*
 * Builds the novice gift dialog, with a row of rewards, a bar for the videos and a button to watch
 * one, and also the home page button that goes with it. Both are handed to one UINoviceRewards,
 * and the texts that are blank here are left to it.
 */
#include "scenes/screens.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/theme.h"
#include "shop/unplaced/ui_novice_rewards.h"

using namespace theme;

namespace {

constexpr int kRewards = 3;

void BuildEntry(UINoviceRewards& panel, SceneObject& home) {
  panel.m_openBtn = BareButton(home, "Novice", "", GameUI::BottomRowPlace(640, kEntrySize));
  SceneObject& entry = panel.m_openBtn->Object();
  // The two backgrounds share one place, and the second covers the first while both are active.
  panel.m_otherBgImg = Box(entry, "Early", "Kit/button_violet").Object();
  panel.m_tenBgImg = Box(entry, "Late", "Kit/button_pink").Object();
  Picture(entry, "Icon", "Icons/pack_props", Fill({14, 8, 14, 22}));
  SceneObject& strip = Box(entry, "Strip", "Kit/pill", BottomBand(-30, 48, -36), kCream).Object();
  panel.m_openBtnTxt = Label(strip, "Label", "", Inked(kTiny));
}

}  // namespace

void BuildNoviceRewards(GameUI& ui) {
  auto dialog = Dialog(ui.popups, "NoviceRewards", "NOVICE GIFT", {.size = {1040, 760}});
  auto& panel = ui.AddPanel<UINoviceRewards>(dialog.root);
  panel.m_closeBtn = dialog.close;

  SceneObject& rewards = Row(dialog.body, "Rewards", TopBand(10, 250));
  for (int i = 1; i <= kRewards; ++i) {
    // Names count from 1 but the list from 0, so "Reward1" is rewardList[0].
    panel.rewardList.emplace_back(BoxItemCell(rewards, fmt::format("Reward{}", i), Sized({240, 240})));
  }
  panel.m_slider = Bar(dialog.body, "Videos", Hue::Green, TopBand(290, 60, 80));
  panel.m_sliderTxt = Label(panel.m_slider->Object(), "Count", "", Outlined(kNormal));
  panel.m_tipsTxt = Label(dialog.body, "Tips", "", Outlined(kNormal), BottomBand(10, 64));

  const ButtonParts watch = VideoButton(dialog.actions, "Watch", "", Sized({440, kButtonSize.y}));
  watch.label->SetFontSize(kSmall + 4);
  panel.m_ADBtn = watch;
  panel.m_ADBtnTxt = watch.label;
  BuildEntry(panel, ui.homePage);
}
