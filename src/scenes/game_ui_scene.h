#pragma once

class SceneObject;

/// "GameUI": the hub, the match display and every panel.
void BuildGameUI(SceneObject& scene);
