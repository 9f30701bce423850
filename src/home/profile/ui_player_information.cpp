/*
 * Shows the profile from the saved record and writes changes of avatar and name back to it. A name
 * is checked on each change of the input field, and an accepted one goes to the league entries as
 * well. A new avatar also raises a refresh of the hub.
 */
#include "home/profile/ui_player_information.h"

#include "engine/core/number_text.h"
#include "framework/game_consts.h"
#include "framework/text/time_helper.h"
#include "home/profile/player_card.h"
#include "state/league/obj_rank.h"
#include "state/league/obj_ranking_chart.h"
#include "state/obj_player.h"
#include "state/profile/obj_player_information.h"
#include "state/progress/obj_achievement.h"
#include "ui/effects/ui_flying_manager.h"
#include "ui/panel/refresh_part.h"
#include "ui/widgets/input_field_utility.h"

namespace {

constexpr int kLastAvatar = 7;

ObjPlayerInformation& Profile() { return *GameSaver::Record().information; }

std::string DurationText(int seconds) { return TL::TimeHelper::ConvertTimeStrhms(static_cast<float>(seconds)); }

}  // namespace

void UIPlayerInformation::Start() {
  Listen(EEventType::Logic_UIPlayerInformation_Show, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_UIPlayerInformation_Refresh, this, &UIPlayerInformation::Refresh);
  OnTap(m_closeBtn, this, [this] { Hide(); });
  OnTap(m_avatarBtn, this, &UIPlayerInformation::ChangeAvatar);
  OnTap(m_modifyNameBtn, this, [this] { m_inputField->Focus(); });
  m_inputField->onValueChanged.Add(this, &UIPlayerInformation::CheckName);
  // Brings the label and both league entries into line with the saved name before anything is
  // edited.
  ChangeName(Profile().m_nickName);
  Refresh();
}

void UIPlayerInformation::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  Refresh();
}

void UIPlayerInformation::Refresh() {
  const ObjAchievement& progress = *GameSaver::Record().achievement;
  // Puts the saved name back, which drops typed text that was not accepted.
  m_inputField->SetText(Profile().m_nickName);
  RefreshPart(m_avatarImg->Object(), [this] { m_avatarImg->SetSprite(PlayerAvatar()); });
  m_levelText->SetText(PlayerLevelText());
  m_bestScoreText->SetText(ToText(progress.Count(AchievementType::HighestScore)));
  m_killText->SetText(ToText(progress.Count(AchievementType::Kill)));
  m_totalPlayText->SetText(DurationText(progress.Count(AchievementType::OnlineTime)));
  m_bestSurvivalText->SetText(DurationText(progress.m_longestAliveTime));
  m_gamePlayedText->SetText(ToText(progress.m_gameCount));
}

void UIPlayerInformation::ChangeAvatar() {
  int& avatar = Profile().m_currentAvatarIndex;
  // Avatars count from 1 and wrap at the smaller of the two limits: with ten rows 7 is followed by
  // 1, with four rows 4 is. An unset 0 moves on to 1.
  avatar = avatar < std::min(kLastAvatar, DICT_PLAYER_PHOTO::Para().Count()) ? avatar + 1 : 1;
  Refresh();
  Raise(EEventType::Logic_UIStartMenu_Refresh);
}

void UIPlayerInformation::CheckName(const std::string& typed) {
  // An emptied field saves the default name at once but is not filled with it, so the player can
  // go on typing.
  if (typed.empty()) {
    UIFlyingManager::Instance()->FlyTextHorizontal(GameConsts::NameEmptyTip);
    ChangeName(GameConsts::NameDefault);
  } else if (m_inputField->IsCompliance(typed)) {
    ChangeName(typed);
  } else {
    // The last accepted name stays in the record and on the label.
    UIFlyingManager::Instance()->FlyTextHorizontal(GameConsts::NameNonCompliantTip);
  }
}

// The name is held in three places, and the league rows read it from their own entry, so all of
// them have to change together. The const record does not prevent this, since the writes go
// through its handles to other objects.
void UIPlayerInformation::ChangeName(const std::string& name) {
  const ObjPlayer& record = GameSaver::Record();
  m_nickNameText->SetText(name);
  record.information->m_nickName = name;
  record.rankingChart->player->m_name = name;
  record.rank->player->m_name = name;
}
