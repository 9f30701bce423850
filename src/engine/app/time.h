#pragma once

#include "engine/app/app.h"

/// The game's clocks, in seconds since launch. All of them stand still within a frame.
class Time {
 public:
  static constexpr float kFixedStep = 1.F / 60;
  /// A longer frame counts as this long, so that a stall does not fling the game forward.
  static constexpr double kMaxFrameStep = 0.1;

  /// Game time: scaled, and frozen while the app is suspended.
  static double Now() { return Get().m_now; }
  /// The game time of this frame; inside a fixed step, of that step.
  static float DeltaTime() { return Get().m_inFixedStep ? kFixedStep : Get().m_delta; }
  /// Game time as far as the fixed steps have come.
  static double FixedTime() { return static_cast<double>(Get().m_fixedSteps) / 60; }

  /// Real time ignores the time scale and suspension.
  static double RealTime() { return Get().m_realTime; }
  static float RealDeltaTime() { return Get().m_realDelta; }

  /// Unreached: the game never runs this.
  static float Scale() { return Get().m_scale; }
  static void SetScale(float scale) { Get().m_scale = scale; }
  static int64_t FrameCount() { return Get().m_frameCount; }

  void BeginFrame(double realSeconds, bool suspended);
  /// Takes one fixed step out of the time that is owed; false when none is due.
  bool BeginFixedStep();
  void EndFixedSteps() { m_inFixedStep = false; }

 private:
  static Time& Get() { return App::Get<Time>(); }

  double m_now = 0;
  double m_realTime = 0;
  double m_owed = 0;
  float m_delta = 0;
  float m_realDelta = 0;
  float m_scale = 1;
  int64_t m_frameCount = 0;
  int64_t m_fixedSteps = 0;
  bool m_inFixedStep = false;
};
