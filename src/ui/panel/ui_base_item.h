#pragma once

#include "engine/core/signal.h"
#include "state/obj_base.h"
#include "ui/panel/controls.h"

/// A list cell or small widget: a root that is shown and hidden without any event, and the entry it shows.
class UIBaseItem : public Component {
 public:
  Handle<SceneObject> m_uiItemRoot;
  /// The entry of the player record that the owning list has bound to it, if any.
  Handle<ObjBase> m_obj;

  /// A cell that could not be filled stays hidden.
  void Show(const IEvent& evt = NoEvent());
  void Hide(const IEvent& evt = NoEvent());
  bool IsShow() const { return m_uiItemRoot->IsActive(); }

  /// Fills the cell from its rows by `refresh`, as `RefreshPart` does its root. A cell that lacks a row so stays
  /// hidden for good, whoever shows its root after (`SceneObject::Withhold`), so that it never shows blank with a live
  /// button, and the list that fills it goes on to the next cell. False then, and ever after without running `refresh`
  /// again.
  bool RefreshContained(const Action& refresh) const;
  /// False once that has failed.
  bool IsFilled() const { return !m_unfilled; }

  /// The bound entry. Throws when there is none, or it is no `T`.
  template <class T>
  T& Obj() const {
    return dynamic_cast<T&>(*m_obj);
  }

  /// Lets what it shows fly to its counter.
  virtual void PlayFlying() {}

 protected:
  /// A cell wires its taps through this one, which hides the free `OnTap` within every cell: a tap runs `action` only
  /// while the cell is filled, so that one that lacks its row neither sells nor gives anything, however it is reached.
  /// Its events and the answers to what it asks for, such as a video, come the same way.
  template <class Owner, class Callback>
  void OnTap(const Handle<Button>& button, Owner* owner, Callback action, std::string_view sound = kTapSound) const {
    ::OnTap(button, owner, WhileFilled(owner, std::move(action)), sound);
  }
  /// The same for an event that the cell listens for.
  template <class Owner, class Callback>
  void Listen(EventKey key, Owner* owner, Callback callback) const {
    ::Listen(key, owner, WhileFilled(owner, std::move(callback)));
  }
  /// `callback` (a function, or a method of `owner`) as a function that does nothing once the cell is unfilled or
  /// gone: for what a cell's video, purchase or event gives when it comes back.
  template <class Owner, class Callback>
  auto WhileFilled(Owner* owner, Callback callback) const {
    return [this, lifetime = GetLifetime(), act = WhileAlive(owner, std::move(callback))](auto&&... args) {
      if (lifetime.IsAlive() && IsFilled()) act(args...);
    };
  }

  virtual void OnShowed(const IEvent& /*evt*/) {}
  virtual void OnHided(const IEvent& /*evt*/) {}

 private:
  void SwitchRoot(bool shown) const;

  mutable bool m_unfilled = false;
};
