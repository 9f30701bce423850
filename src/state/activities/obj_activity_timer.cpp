/*
 * Counts an activity down by its own ticks and checks it against the wall clock. `InitTime` sets
 * the stamps and `StartTimer` resumes from saved ones; both leave a repeating timer running, or
 * call `EndTimer` if the time is up. The timer's id is built from `m_ID`, so two countdowns with
 * one id would stop each other.
 */
#include "state/activities/obj_activity_timer.h"

#include <stdexcept>

#include "framework/events/events.h"
#include "framework/log/debugger.h"
#include "framework/timer/timer.h"

namespace {

constexpr float kTickSeconds = 0.5F;

}  // namespace

ObjActivityTimer::TimerStatus ObjActivityTimer::InitTime(const std::string& id, DateTime start, float totalSec) {
  m_ID = id;
  m_startTime = start;
  m_during = totalSec;
  m_endTime = start.AddSeconds(totalSec);
  // A start 10 minutes ago with 3600 seconds in all leaves 3000.
  m_remainder = SecondsByClock();
  if (IsAfterEnd()) {
    EndTimer();
    return TimerStatus::Finish;
  }
  StartRemainderTimer();
  return TimerStatus::Runing;
}

void ObjActivityTimer::InitTime(const std::string& id, const std::string& start, float totalSec) {
  const std::optional<DateTime> date = DateTime::Parse(start);
  if (!date) throw std::invalid_argument('"' + start + "\" is not a date");
  InitTime(id, *date, totalSec);
}

ObjActivityTimer::TimerStatus ObjActivityTimer::StartTimer() {
  const TimerStatus status = GetStatus();
  if (status == TimerStatus::Finish) {
    EndTimer();
  } else if (status == TimerStatus::Runing) {
    FixTime();
    StartRemainderTimer();
  }
  return status;
}

void ObjActivityTimer::EndTimer() {
  StopRemainderTimer();
  // Members are used after the event, so a handler must not destroy this object.
  Raise(EEventType::Logic_ActivityTimer_End, m_ID);
  m_remainder = 0;
  m_endTime = DateTime::Now();
  TL::Debugger::Log("{}:计时器已经完成", m_ID);
}

void ObjActivityTimer::Expire() {
  StopRemainderTimer();
  // A count of zero is enough for `IsEnd`, even if the clock is set back before `m_endTime`.
  m_remainder = 0;
}

bool ObjActivityTimer::FixTime() {
  if (!IsBeforeStart() && !IsBeforeSave()) {
    m_remainder = SecondsByClock();
    return false;
  }
  // The saved count wins here: with 600 seconds left and the clock set back an hour, the end moves
  // to 600 seconds from now.
  m_endTime = DateTime::Now().AddSeconds(m_remainder);
  m_startTime = m_endTime.AddSeconds(-m_during);
  return true;
}

ObjActivityTimer::TimerStatus ObjActivityTimer::GetStatus() const {
  if (!IsInit()) return TimerStatus::Close;
  return IsEnd() ? TimerStatus::Finish : TimerStatus::Runing;
}

void ObjActivityTimer::StartRemainderTimer() {
  StopRemainderTimer();
  TL::Timer::Start(kTickSeconds, WhileAlive(this, &ObjActivityTimer::Tick))
      .SetLoops(TL::Timer::kEndless)
      .SetId(TickId());
}

void ObjActivityTimer::StopRemainderTimer() const { TL::Timer::Kill(TickId()); }

void ObjActivityTimer::Tick() {
  m_remainder -= kTickSeconds;
  if (IsEnd()) return EndTimer();
  // A copy, since the callback may clear itself.
  if (const auto update = onUpdate) update(m_remainder);
}

float ObjActivityTimer::SecondsByClock() const {
  return static_cast<float>((m_endTime - DateTime::Now()).TotalSeconds());
}
