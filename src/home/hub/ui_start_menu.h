#pragma once

#include "ui/panel/controls.h"

class ModeLauncher;
class ModeLocks;
class ModePicker;
class SkinCarousel;
class UILockButton;

/// An entry that the home report names while it is active.
struct EnterButtonObj2Name {
  std::string name;
  Handle<SceneObject> obj;
};

/// The home hub, which every match leaves from and returns to. It switches the pages, keeps the header up to date and
/// opens the panels behind its entries. It is no panel itself.
class UIStartMenu final : public Component {
 public:
  Handle<SceneObject> m_startMenu;
  Handle<SceneObject> m_gamePage;
  Handle<ModePicker> m_picker;
  Handle<ModeLocks> m_locks;
  Handle<ModeLauncher> m_launcher;
  Handle<SkinCarousel> m_skins;

  Handle<Button> m_informationBtn;
  Handle<Image> m_avatarImg;
  Handle<Text> m_levelText;
  Handle<Slider> m_expSlider;

  Handle<Button> m_toBattleBtn;
  Handle<Button> m_shopBtn;
  Handle<Button> m_wardrobeBtn;
  /// The snake itself.
  Handle<Button> m_openWardrobeBtn;
  Handle<UILockButton> m_rankBtn;
  Handle<UILockButton> m_achievementBtn;
  Handle<SceneObject> m_achievementRedDot;
  List<EnterButtonObj2Name> m_EnterBtns;
  /// While one of these is open, the entries open nothing.
  List<Handle<SceneObject>> m_panels;

  /// Starts a Zoo Race match.
  void ActivityPlay();

  void Start() override;

 private:
  void WireEntries();
  void Refresh();
  void RefreshHeader();
  void AchievementRedDot();

  bool HasPanelShow() const;
  void SelectMode();
  void OpenPanel(EEventType showEvent) const;
  void OpenAchievement();
  void OpenRank();

  void ShowGamePage();
  void ExitGame();
  void ReturnMenu();
  std::string TrackHomeButtons() const;
};
