#pragma once

#include "ui/panel/controls.h"

/// The bar of one boost. It is shown while the boost runs.
struct BoostBar {
  int boostId = 0;
  Handle<Slider> slider;
};

/// What is working for the player: a bar that empties for each running boost, and signs for the race pass and the
/// score bonus, which last the whole match.
class UIPropSlider final : public Component {
 public:
  /// Holds the bars; shown while any is.
  Handle<SceneObject> m_propSlider;
  List<BoostBar> m_bars;

  /// The race pass has a sign and a bar. The bar has a text below it, and does not move.
  Handle<SceneObject> m_activityScoreObj;
  Handle<Text> m_activityScoreMultipText;
  Handle<Slider> m_activityScoreMultiplierSlider;

  Handle<SceneObject> m_scoreBoundsObj;
  Handle<Slider> m_scoreBoundsSlider;
  Handle<Text> m_socreBoundText;

  bool HasSliderShow() const;

  void Start() override;

 private:
  void Refresh(const IEvent& evt);
  void RunBar(const BoostBar& bar);
  void ShowPassBar();
  void ResetSlider();

  void OnGameStart();
  void HideSigns();
  void ShowPassSign();
  void ShowScoreBonus();
  void TickScoreBonus();
  void RefreshContainer() { m_propSlider->SetActive(HasSliderShow()); }

  /// Whether the pass, and the score bonus, count as shown.
  bool m_activityScoreMultiplier = false;
  bool m_bounds = false;
};
