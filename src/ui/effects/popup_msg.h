#pragma once

#include "engine/scene/task.h"
#include "ui/panel/controls.h"

/// The one tip on screen, shown by `Logic_PopupTips` with its text. A new tip replaces the last at once.
class PopupMsg final : public Component {
 public:
  Handle<Text> txtMsg;
  /// On the object that is shown, moved and hidden.
  Handle<CanvasGroup> canvasGroup;

  /// Holds the tip for `waitTime`, then fades it over `appearDur` while it rises to `height`.
  void Show(std::string msg, float appearDur, float waitTime, float height);

  void Start() override;

 private:
  void PopupTips(const IEvent& evt);
  Task Play(std::string msg, float appearDur, float waitTime, float height);
};
