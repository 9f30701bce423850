#pragma once

#include "engine/app/app.h"
#include "engine/scene/scenes.h"

namespace TL {

/// Warns that no scene holds a manager of this type, and makes the kept object for one.
SceneObject& NewManagerObject(const std::type_info& type);

/// The base of a manager that is a component:  `class SnakeManager : public TL::MonoSingleton<SnakeManager>`.
///
/// One that a scene holds stays with that scene, and is found afresh when the scene is loaded again. One that no
/// scene holds is made bare on first use, and kept across scene loads.
template <class T>
class MonoSingleton : public Component {
 public:
  /// Whether a kept manager is made again after its object was destroyed. A manager may hide this with true.
  static constexpr bool kRenewable = false;

  /// None once the app has quit, once the manager was destroyed, and while its scene is being reloaded.
  static Handle<T> Instance() {
    if (App::IsQuitting()) return nullptr;
    Slot& slot = App::Get<Slot>();
    if (!slot.instance) [[unlikely]] {
      Fill(slot);
    }
    return slot.instance;
  }
  /// Unreached: the game never runs this.
  static Handle<T> CreateInstance() { return Instance(); }

 private:
  enum class Home { Unknown, Scene, Kept };

  struct Slot {
    Handle<T> instance;
    Home home = Home::Unknown;
  };

  static void Fill(Slot& slot) {
    if (slot.home == Home::Kept && !T::kRenewable) return;
    T* manager = Scenes::Find<T>();
    // A bare one made during a reload would hide the scene's own for good.
    if (!manager && slot.home == Home::Scene) return;
    if (!manager) manager = &NewManagerObject(typeid(T)).template Add<T>();
    slot = {manager, manager->Object().IsWithin(Scenes::KeptRoot()) ? Home::Kept : Home::Scene};
  }
};

}  // namespace TL
