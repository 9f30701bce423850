#pragma once

class CheckInternet;
class SceneObject;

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
