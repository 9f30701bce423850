#pragma once

class SceneObject;

/// The platform services, with the screens that stand in for an ad and a payment sheet, and the offline tip.
void BuildServicesObject(SceneObject& services);
