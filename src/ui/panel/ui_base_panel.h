#pragma once

#include "ui/panel/controls.h"

class Canvas;

/// A pop-up or page: one root object that is shown and hidden, announced on the event bus and reported to analytics.
/// The panel shown last lies on top. The component sits outside its root, so that it runs while hidden.
class UIBasePanel : public Component {
 public:
  Handle<SceneObject> m_uiRoot;
  /// Optional: a background button that closes the panel.
  Handle<Button> m_mask;

  /// Neither looks at the present state: showing a shown panel announces it again and lifts it to the top.
  void Show(const IEvent& evt = NoEvent());
  void Hide(const IEvent& evt = NoEvent());
  bool IsShow() const { return m_uiRoot->IsActive(); }
  /// Whether the home screen is bare: no match runs and no panel is open.
  bool IsHomeShow() const;

  /// The root's canvas. One that the scene did not give it draws with its parent.
  Canvas& canvas() const;

  /// Empty names are not reported.
  void AddPanelAnalyticsEvent(std::string showedEventName, std::string hiddenEventName,
                              const List<std::string>& adEventNames = {});

  /// Asks for the rewarded video of a placement, and reports the click and the result. `onReward` runs only when the
  /// video was watched to its end, `onClosed` whenever it closes. Both end with this panel.
  void WatchVideo(int placement, Action onReward, Action onClosed = {});
  void WatchVideo(std::string_view placement, Action onReward, Action onClosed = {}) {
    WatchVideo(PlacementIndex(placement), std::move(onReward), std::move(onClosed));
  }
  /// The same without the click, for a panel that has a report of its own to make between the two.
  void RequestVideo(int placement, Action onReward, Action onClosed = {});
  /// The same again, but the result is reported once `onReward` has run, for a reward whose own reports come first.
  void RequestVideoReportingAfter(int placement, Action onReward);
  void RequestVideoReportingAfter(std::string_view placement, Action onReward) {
    RequestVideoReportingAfter(PlacementIndex(placement), std::move(onReward));
  }

  // An unknown placement is ignored.
  void AnalyticsEventADSClick(int index);
  void AnalyticsEventADSClick(std::string_view name) { AnalyticsEventADSClick(PlacementIndex(name)); }
  void AnalyticsEventADSResult(bool isFinish, int index);
  void AnalyticsEventADSResult(bool isFinish, std::string_view name) {
    AnalyticsEventADSResult(isFinish, PlacementIndex(name));
  }
  void SetADSFinish(bool isFinish, int index);
  void SetADSFinish(bool isFinish, std::string_view name) { SetADSFinish(isFinish, PlacementIndex(name)); }

  /// Hides the root without a word. An override calls this one too.
  void Awake() override;

 protected:
  /// An override that wants the standard reports calls these.
  virtual void OnShowed(const IEvent& /*evt*/) { AnalyticsEventOnShowed(); }
  virtual void OnHided(const IEvent& /*evt*/) { AnalyticsEventOnHidden(); }

  void AnalyticsEventOnShowed();
  void AnalyticsEventOnHidden();
  void MaskCloseDelay();

 private:
  struct Placement {
    std::string name;
    /// Whether the last video since the panel was shown earned its reward.
    bool isFinish = false;
  };

  void ShowVideo(int placement, Action onReward, Action onClosed, bool reportsFirst);
  void SwitchRoot(bool shown);
  int PlacementIndex(std::string_view name) const;

  std::string m_showedAnalyticsEvent;
  std::string m_hiddenAnalyticsEvent;
  List<Placement> m_placements;
};
