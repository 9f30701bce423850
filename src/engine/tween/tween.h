#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/tween/ease.h"

class SceneObject;

enum class LoopType { Restart, Yoyo };

/// A change over game time. It plays from the moment it is made (see tweens.h), also on an inactive object, and ends
/// with its target. Keep one through a `Handle`, which tests false once the tween has ended.
///
///   TweenScale(icon, 1.2F, 0.3F).SetEase(Ease::OutBack).OnComplete(this, &Chest::Open);
class Tween : public Tracked {
 public:
  /// Sets the property for an eased progress.
  using Apply = std::function<void(float)>;
  /// Runs when the delay is over: reads the start value and gives the `Apply`.
  using Begin = std::function<Apply()>;

  Tween(SceneObject& target, float duration, Begin begin);
  virtual ~Tween() = default;

  /// `Ease::OutQuad` unless set.
  Tween& SetEase(Ease ease);
  /// Unreached: the game never runs this.
  Tween& SetDelay(float seconds);
  /// -1 loops for ever.
  /// Unreached: the game never runs this.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetId(std::string id);

  /// `callback` is a method of `owner` or a function; it is skipped once `owner` is gone.
  template <class Owner, class Callback>
  Tween& OnStart(Owner* owner, Callback callback) {
    m_onStart = WhileAlive(owner, std::move(callback));
    return *this;
  }
  template <class Owner, class Callback>
  Tween& OnComplete(Owner* owner, Callback callback) {
    m_onComplete = WhileAlive(owner, std::move(callback));
    return *this;
  }

  /// Stops where it is; the completion callback does not run.
  void Kill();
  /// Jumps to the end and runs the completion callback now. An endless tween has no end, and goes on.
  void Complete();

  /// From its making to its end, with the delay and the loops.
  float TotalDuration() const;

 protected:
  /// Shows the state `time` seconds into one pass.
  virtual void Show(float time);
  /// Called before each pass but the first.
  virtual void Rewind() {}
  /// Undoes it, as a step of a sequence that is about to play again.
  virtual void Reset();

  float m_duration;

 private:
  friend class Sequence;
  friend class TweenRunner;

  void Seek(float elapsed);
  bool IsOver() const { return m_killed || m_completed || !m_target; }

  Handle<SceneObject> m_target;
  Begin m_begin;
  Apply m_apply;
  Action m_onStart;
  Action m_onComplete;
  std::string m_id;
  Ease m_ease = Ease::OutQuad;
  LoopType m_loopType = LoopType::Restart;
  float m_delay = 0;
  float m_elapsed = 0;
  int m_loops = 1;
  int m_pass = 0;
  bool m_started = false;
  bool m_completed = false;
  bool m_killed = false;
  bool m_nested = false;
};

/// Tweens on one time line. Each tween handed in was made just before and now belongs to the sequence.
/// A looping sequence restarts; it cannot run backwards.
class Sequence final : public Tween {
 public:
  explicit Sequence(SceneObject& target) : Tween(target, 0, {}) {}

  Sequence& Insert(float at, Tween& tween);
  /// After everything so far.
  Sequence& Append(Tween& tween) { return Insert(m_duration, tween); }
  /// At the same time as the tween added last.
  Sequence& Join(Tween& tween) { return Insert(m_lastAt, tween); }
  Sequence& AppendInterval(float seconds);

  template <class Owner, class Callback>
  /// Unreached: the game never runs this.
  Sequence& InsertCallback(float at, Owner* owner, Callback callback) {
    return Insert(at, NewMoment().OnComplete(owner, std::move(callback)));
  }
  template <class Owner, class Callback>
  /// Unreached: the game never runs this.
  Sequence& AppendCallback(Owner* owner, Callback callback) {
    return InsertCallback(m_duration, owner, std::move(callback));
  }

 private:
  struct Step {
    float at;
    std::shared_ptr<Tween> tween;
  };

  void Show(float time) override;
  void Rewind() override;
  void Reset() override;
  void ResetSteps();
  /// Unreached: the game never runs this.
  Tween& NewMoment();

  /// By time, so that a long frame or `Complete` plays them in their order.
  std::vector<Step> m_steps;
  float m_lastAt = 0;
};
