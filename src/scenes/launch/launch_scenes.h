#pragma once

class SceneObject;

/// The first scene: the root object, with the save driver and the music, behind the title.
void BuildLaunchScene(SceneObject& scene);
/// "GameLoading", which covers every change of level.
void BuildLoadingScene(SceneObject& scene);
