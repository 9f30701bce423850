#pragma once

#include <functional>
#include <string>

#include "engine/core/date_time.h"
#include "state/obj_base.h"

/// A saved countdown. It ends when its count or the wall clock says so, whichever is first, so setting the clock back
/// never lengthens it. It then raises `Logic_ActivityTimer_End` with its id as a `std::string`.
struct ObjActivityTimer : ObjBase {
  enum class TimerStatus { Close, Runing, Finish };

  /// Starts afresh. `start` may lie in the past.
  TimerStatus InitTime(const std::string& id, DateTime start, float totalSec);
  /// The same, from the text of a date; throws when it is none.
  /// Unreached: the game never runs this.
  void InitTime(const std::string& id, const std::string& start, float totalSec);
  /// Resumes after a load. A finished countdown announces its end again.
  TimerStatus StartTimer();
  void EndTimer();
  /// Ends the countdown without announcing it.
  void Expire();
  /// Brings the count and the wall clock in step. True when the clock was behind and the stamps had to move.
  bool FixTime();

  /// `Close` until the first start.
  TimerStatus GetStatus() const;
  bool IsInit() const { return !m_ID.empty(); }
  bool IsEnd() const { return IsAfterEnd() || m_remainder <= 0; }
  bool IsBeforeStart() const { return DateTime::Now() < m_startTime; }
  bool IsBeforeSave() const { return SecondsByClock() > m_remainder; }
  bool IsAfterEnd() const { return DateTime::Now() > m_endTime; }
  float GetRemainderTime() const { return m_remainder; }
  /// Unreached: the game never runs this.
  float GetTotalTime() const { return m_during; }
  /// Unreached: the game never runs this.
  float GetProcess() const { return m_remainder / m_during; }

  /// `updateFunc` hears the seconds left after every tick but the last. Screens pass `WhileAlive(this, ...)`.
  void SetUpdateFunc(std::function<void(float)> updateFunc) { onUpdate = std::move(updateFunc); }

  DateTime m_startTime;
  DateTime m_endTime;
  float m_remainder = 0;  // seconds
  float m_during = 0;     // seconds in all
  std::string m_ID;
  std::function<void(float)> onUpdate;

  void Fields(auto& field) {
    field("m_startTime", m_startTime);
    field("m_endTime", m_endTime);
    field("m_remainder", m_remainder);
    field("m_during", m_during);
    field("m_ID", m_ID);
  }

 private:
  void StartRemainderTimer();
  void StopRemainderTimer() const;
  void Tick();
  float SecondsByClock() const;
  std::string TickId() const { return "ActivityTimer_" + m_ID; }
};
