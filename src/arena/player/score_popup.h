#pragma once

class SceneObject;

/// Lets a pooled "+12" spring out from the origin of `parent`, fade, and go back to its pool.
void ShowScorePopup(SceneObject& parent, int score);
