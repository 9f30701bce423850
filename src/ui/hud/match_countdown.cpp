/*
 * Counts a mode's time down on a named timer and raises an event at the end. A mode's start event
 * leads to `Run`, whose ticks pass the remaining time to `ShowTime`. The derived clocks choose the
 * mode, the timer name and both events; their `Start` has to call the base one, which sets up the
 * stop listeners.
 */
#include "ui/hud/match_countdown.h"

#include "data/mode_tables.h"
#include "engine/core/number_text.h"
#include "framework/game_consts.h"
#include "framework/text/time_helper.h"
#include "framework/timer/timer.h"

void MatchCountdown::Start() {
  Listen(EEventType::Logic_GameMode_Exit, this, &MatchCountdown::Stop);
  Listen(EEventType::Logic_UIResult_Show, this, &MatchCountdown::Stop);
}

void MatchCountdown::Run(int extraSeconds) {
  const auto duration = static_cast<float>(DICT_LEVEL_TYPE::Para()[m_modeId].LEVEL_TIME + extraSeconds);
  const auto tick = [this, duration](float elapsed) { ShowTime(duration - elapsed); };
  const auto end = [this] {
    // The last tick may fall short of the full time, so zero is shown explicitly before the event
    // goes out.
    ShowTime(0);
    Raise(m_endEvent);
  };
  // Without this, a restart would leave the old timer ticking on the same text and raising the end
  // event a second time.
  Stop();
  ShowTime(duration);
  StartTimer(this, duration, end, tick).SetId(m_timerId);
}

void MatchCountdown::Stop() { TL::Timer::Kill(m_timerId); }

void MatchCountdown::ShowTime(float secondsLeft) {
  // Fractions are cut off, so 59.9 shows as 59, and an overshoot below zero shows as 0.
  const int whole = std::max(TruncateToInt(secondsLeft), 0);
  // Ticks within the same second leave the text alone. The initial -1 matches no clamped value, so
  // the first call writes the text.
  if (std::exchange(m_secondsLeft, whole) == whole) return;
  m_countDownText->SetText(TL::TimeHelper::ConvertTimeMinutesStr(static_cast<float>(whole)));
}

UITime::UITime() : MatchCountdown(GameConsts::GameModeTimeID, "UITimeCountDown", EEventType::Logic_UITimeUp_Show) {}

void UITime::Start() {
  MatchCountdown::Start();
  Listen(EEventType::Logic_GameMode_Time, this, [this](const IEvent& evt) { Run(evt.GetParam1<int>()); });
}

// The end event is one that the base class also listens to, so raising it calls `Stop` as well.
UITeam::UITeam() : MatchCountdown(GameConsts::GameModeTeamID, "UITeamCountDown", EEventType::Logic_UIResult_Show) {}

void UITeam::Start() {
  MatchCountdown::Start();
  Listen(EEventType::Logic_GameMode_Team, this, [this] { Run(0); });
}
