#pragma once

class SceneObject;
class UIFlyingObjects;

/// A tuned burst that fills `parent`, ready for one `Play`. Its positions count from the parent's centre.
/// Unreached: the game never runs this.
UIFlyingObjects& AddCurrencyBurst(SceneObject& parent);
