/*
 * Builds the daily gift dialog from the saved quota, which must exist by then: a card for each
 * reward, a hint with the number of videos and the button to watch one.
 */
#include "home/offers/ui_daily_watch_ad.h"
#include "scenes/game_ui.h"
#include "scenes/screens.h"
#include "scenes/theme/theme.h"
#include "state/ads/obj_daily_watch_ad.h"
#include "state/obj_player.h"

using namespace theme;

void BuildDailyVideos(GameUI& ui) {
  const ObjDailyWatchAD& quota = *GameSaver::Record().dailyWatchAD;
  auto dialog = Dialog(ui.popups, "DailyVideos", "DAILY GIFT");
  auto& panel = ui.AddPanel<UIDailyWatchAD>(dialog.root);
  SceneObject& rewards = Row(dialog.body, "Rewards", TopBand(10, 290));
  for (int slot = 0; slot < quota.rewards.Count(); ++slot) {
    Image& icon = Picture(Card(rewards, "Reward", Sized({270, 290})), "Icon", "", Centered({0, 30}, Vec2(180)));
    // Hung on the icon, 4 below it, so that the panel's handle to the icon leads to the count too.
    Label(icon.Object(), "Count", "", Golden(kLarge), BottomBand(-76, 72, -30));
    panel.rewardList.emplace_back(icon);
  }
  Label(dialog.body, "Hint", fmt::format("Watch {} videos today to get it all!", quota.m_ADNeedCount), Caption(kNormal),
        BottomBand(14, 64));
  panel.m_closeBtn = dialog.close;
  panel.m_ADBtn = VideoButton(dialog.actions, "Video", "Watch");
}
