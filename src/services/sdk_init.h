#pragma once

#include <memory>

#include "engine/app/app.h"

class CheckInternet;
class SceneObject;

/// The app's `StandIn` for `Interface`, installed when it has none. It is found under its own type as well: its screen
/// and the tests reach it that way. One installed before the launch, as a test does to set the world outside, is kept.
template <class Interface, class StandIn>
StandIn& InstallStandIn() {
  if (StandIn* installed = App::Find<StandIn>()) return *installed;
  const auto standIn = std::make_shared<StandIn>();
  App::Install<Interface>(standIn);
  return App::Install<StandIn>(standIn);
}

/// Fills every interface to the outside with its local stand-in, and lets the save driver report. Call it once, before
/// anything uses a service.
void InstallServices();

/// Adds the services' components to the "SDKInit" template's object. The network check is returned, so that the
/// builder can give it its tip.
CheckInternet& AddServiceComponents(SceneObject& object);

/// Starts the services.
struct SDKInit {
  static constexpr auto kTemplateName = "SDKInit";

  /// The hook that runs before the first scene: makes the services object and reports the launch, which loads the
  /// save. Without the template it does nothing.
  static void RuntimeInit();
};
