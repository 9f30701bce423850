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

  /// Fills the cell from its rows by `refresh`, as `RefreshPart` does its root. A cell that fails so stays hidden for
  /// good, whoever shows its root after (`SceneObject::Withhold`), so that it never shows blank with a live button, and
  /// the list that fills it goes on to the next cell. False then, and ever after without running `refresh` again.
  bool RefreshContained(const Action& refresh) const;
  /// False once that has failed: such a cell must not sell or give anything.
  bool IsFilled() const { return !m_unfilled; }

  /// The bound entry. Throws when there is none, or it is no `T`.
  template <class T>
  T& Obj() const {
    return dynamic_cast<T&>(*m_obj);
  }

  /// Lets what it shows fly to its counter.
  virtual void PlayFlying() {}

 protected:
  virtual void OnShowed(const IEvent& /*evt*/) {}
  virtual void OnHided(const IEvent& /*evt*/) {}

 private:
  void SwitchRoot(bool shown) const;

  mutable bool m_unfilled = false;
};
