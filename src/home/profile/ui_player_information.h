#pragma once

#include "ui/panel/ui_base_panel.h"

class InputFieldUtility;

/// The profile: the player's avatar and name, which can be changed here, their level and their lifetime figures.
class UIPlayerInformation final : public UIBasePanel {
 public:
  Handle<Button> m_closeBtn;
  Handle<Button> m_avatarBtn;
  Handle<Image> m_avatarImg;
  Handle<Text> m_levelText;
  Handle<Button> m_modifyNameBtn;
  /// Holds what was typed; the text beside it shows the name that was last accepted.
  Handle<InputFieldUtility> m_inputField;
  Handle<Text> m_nickNameText;
  Handle<Text> m_bestScoreText;
  Handle<Text> m_killText;
  Handle<Text> m_gamePlayedText;
  Handle<Text> m_bestSurvivalText;
  Handle<Text> m_totalPlayText;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void Refresh();
  void ChangeAvatar();
  void CheckName(const std::string& typed);
  void ChangeName(const std::string& name);
};
