/*
 * Plays a tween by seeking to a time since its making, from which the pass and the position within
 * it are derived. Show then applies that position; a sequence overrides it to seek its steps, each
 * relative to its own start. The flags are set before callbacks run, because a callback may end
 * the tween.
 */
#include "engine/tween/tween.h"

#include <limits>

#include "engine/app/app.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tweens.h"

namespace {

/// Frame times add up with rounding errors; a tween this close to its end has reached it.
constexpr float kSlack = 1e-4F;

}  // namespace

Tween::Tween(SceneObject& target, float duration, Begin begin)
    : m_duration(std::max(duration, 0.F)), m_target(target), m_begin(std::move(begin)) {}

Tween& Tween::SetEase(Ease ease) {
  m_ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  m_delay = std::max(seconds, 0.F);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  m_loops = loops == 0 ? 1 : loops;
  m_loopType = type;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  m_id = std::move(id);
  return *this;
}

void Tween::Kill() {
  m_killed = true;
  ExpireHandles();
}

void Tween::Complete() {
  if (m_loops > 0) Seek(TotalDuration());
}

float Tween::TotalDuration() const {
  return m_loops < 0 ? std::numeric_limits<float>::infinity() : m_delay + m_duration * static_cast<float>(m_loops);
}

void Tween::Show(float time) {
  // The start value is read on the first showing and kept for later passes, also after a Reset.
  if (!m_apply && m_begin) m_apply = m_begin();
  if (m_apply) m_apply(Eased(m_ease, m_duration > 0 ? time / m_duration : 1));
}

void Tween::Reset() {
  m_started = m_completed = false;
  m_pass = 0;
  // Clearing m_completed first matters: IsOver would otherwise stop a finished step from going
  // back to its start.
  if (m_apply && !IsOver()) m_apply(0);
}

// Any callback may end this tween, hence the tests between the stages.
void Tween::Seek(float elapsed) {
  m_elapsed = elapsed;
  if (IsOver() || elapsed < m_delay - kSlack) return;
  if (!std::exchange(m_started, true) && m_onStart) RunContained("a tween's start", m_onStart);

  const bool ends = elapsed >= TotalDuration() - kSlack;
  const float played = std::max(elapsed - m_delay, 0.F);
  // With a delay of 1, a duration of 2 and 3 loops, 5.5 seconds is pass 2 at 0.5. The end counts
  // as the last pass at full length, not as the start of another.
  const int pass = ends ? m_loops - 1 : m_duration > 0 ? static_cast<int>(played / m_duration) : 0;
  if (std::exchange(m_pass, pass) != pass && !IsOver()) Rewind();

  const float time = ends ? m_duration : played - m_duration * static_cast<float>(pass);
  const bool backwards = m_loopType == LoopType::Yoyo && pass % 2 == 1;
  if (!IsOver()) Show(backwards ? m_duration - time : time);

  if (!ends || IsOver()) return;
  m_completed = true;
  // A nested tween may be played again by its sequence, so its handles stay valid.
  if (!m_nested) ExpireHandles();
  if (m_onComplete) RunContained("a tween's completion", m_onComplete);
}

Sequence& Sequence::Insert(float at, Tween& tween) {
  tween.m_nested = true;
  m_steps.insert(std::ranges::upper_bound(m_steps, at, {}, &Step::at), {at, App::Get<TweenRunner>().Share(tween)});
  m_lastAt = at;
  // An endless step counts for one pass, or the sequence would have no end.
  m_duration = std::max(m_duration, at + (tween.m_loops < 0 ? tween.m_duration : tween.TotalDuration()));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  m_duration += seconds;
  return *this;
}

Tween& Sequence::NewMoment() { return TweenWait(*m_target, 0); }

void Sequence::Show(float time) {
  for (size_t i = 0; i < m_steps.size() && !IsOver(); ++i) m_steps[i].tween->Seek(time - m_steps[i].at);
}

void Sequence::Rewind() {
  // Finishes the old pass first, so steps that a long frame jumped over still take effect and run
  // their callbacks.
  Show(m_duration);
  if (!IsOver()) ResetSteps();
}

void Sequence::Reset() {
  ResetSteps();
  Tween::Reset();
}

void Sequence::ResetSteps() {
  // Goes backwards so that, when several steps change one property, the earliest start value is
  // restored last.
  for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) step->tween->Reset();
}
