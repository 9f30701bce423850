#pragma once

#include "ui/panel/ui_base_panel.h"

class UILockButton;

/// One level of the starter challenge: its reward, and the stretch of the track that leads to it.
class UIStarterChallengeRewardItem final : public Component {
 public:
  Handle<Text> needCountText;
  /// Shown once the level is reached, while it can be claimed, and once it is claimed.
  Handle<SceneObject> finishImage;
  Handle<SceneObject> ray;
  Handle<SceneObject> claimedMark;
  /// An image that shades the icon.
  Handle<SceneObject> mask;
  Handle<Slider> slider;
  Handle<Button> button;
  /// A chest, or the head of the level's skin.
  Handle<Image> icon;
  Handle<SceneObject> chestOpened;

  void Refresh(int id);

  void Start() override;

 private:
  void OnClick() const;

  int m_starterChallengeID = 0;
  bool m_reach = false;
};

/// A ladder of rewards for watching videos, with a video of its own. It also keeps the challenge's entry on the hub.
class UIStarterChallenge final : public UIBasePanel {
 public:
  Handle<Text> progressText;
  Handle<Button> closeButton;
  Handle<Button> adButton;
  Handle<UILockButton> menuBtn;
  Handle<SceneObject> redDot;
  /// One for each level, lowest first.
  List<Handle<UIStarterChallengeRewardItem>> uiItems;

  void Refresh();

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void Open();
  void Ad();
};
