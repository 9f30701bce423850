#pragma once

#include "ui/panel/controls.h"

/// The clock of a mode that ends with its time. It stops when the result opens or the match is left.
class MatchCountdown : public Component {
 public:
  Handle<Text> m_countDownText;

  /// The whole seconds that it shows.
  int SecondsLeft() const { return m_secondsLeft; }

  void Start() override;

 protected:
  MatchCountdown(int modeId, const char* timerId, EEventType endEvent)
      : m_modeId(modeId), m_timerId(timerId), m_endEvent(endEvent) {}

  /// Starts afresh from the mode's time and `extraSeconds`.
  void Run(int extraSeconds);

 private:
  void Stop();
  void ShowTime(float secondsLeft);

  int m_modeId;
  const char* m_timerId;
  EEventType m_endEvent;
  int m_secondsLeft = -1;
};

/// The clock of the time-limited mode, which ends in the time-up popup.
class UITime final : public MatchCountdown {
 public:
  UITime();
  void Start() override;
};

/// The clock of team mode, which ends in the result.
class UITeam final : public MatchCountdown {
 public:
  UITeam();
  void Start() override;
};
