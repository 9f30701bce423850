#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "framework/flow/setup_game.h"

namespace TL {

/// The base of a manager that lives under the app's root object. A second one destroys itself.
/// Unreached: the game never runs this.
template <class T>
class AppObjectSingleton : public Component {
 public:
  /// Throws when it has to make the manager and there is no root object.
  static Handle<T> Instance() {
    Handle<T>& instance = App::Get<Slot>().instance;
    if (!instance) instance = Scenes::Find<T>();
    if (!instance) {
      const Handle<SceneObject> root = Scenes::FindObject(SetupGame::m_gameObjName);
      instance = root->AddChild(TypeName(typeid(T))).template Add<T>();
    }
    return instance;
  }

  void Awake() override {
    Handle<T>& instance = App::Get<Slot>().instance;
    if (!instance) instance = static_cast<T*>(this);
    if (instance.Get() != this) Object().Destroy();
  }

 private:
  struct Slot {
    Handle<T> instance;
  };
};

}  // namespace TL
