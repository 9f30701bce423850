/*
 * Lends out the skin whose id arrives with the show event. A paid video raises the try event with
 * that id, while the cancel and close buttons both count as "later". Each button path ends in
 * Hide, and the restart of the match hangs on OnHided alone.
 */
#include "shop/closet/ui_try_ad_skin_popup.h"

#include "arena/match/snake_manager.h"
#include "home/skins/snake_idle.h"
#include "services/analytics/analytics_sdk_manager.h"

namespace {

constexpr int kVideo = 0;

}  // namespace

void UITryADSkinPopup::Start() {
  Listen(EEventType::Logic_TrySkin_Show, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_TrySkin_Hide, this, &UIBasePanel::Hide);
  OnTap(btnADS, this, &UITryADSkinPopup::WatchAd);
  OnTap(btnCancel, this, &UITryADSkinPopup::Decline);
  OnTap(btnClose, this, &UITryADSkinPopup::Decline);
  AddPanelAnalyticsEvent("freeskin_show", "freeskin_close", {"free_skin_video"});
}

void UITryADSkinPopup::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  m_skinID = evt.GetParam1<int>();
  snakeIdle->RefreshUI(m_skinID);
}

void UITryADSkinPopup::OnHided(const IEvent& evt) {
  UIBasePanel::OnHided(evt);
  SnakeManager::Instance()->RestartGame();
}

void UITryADSkinPopup::WatchAd() {
  AnalyticsEventADSClick(kVideo);
  AnalyticsSDKManager::Instance()->FreeSkinClick("video");
  RequestVideo(kVideo, [this] {
    // Raised ahead of Hide, since OnHided restarts the match and the try has to be announced
    // before that.
    Raise(EEventType::Logic_TrySkin_Try, m_skinID);
    Hide();
  });
}

void UITryADSkinPopup::Decline() {
  AnalyticsSDKManager::Instance()->FreeSkinClick("later");
  Hide();
}
