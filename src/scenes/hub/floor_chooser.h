#pragma once

class SceneObject;

/// A button on `page` that opens a choice of all the arena floors. The game's own scene leaves it out, since it would
/// give away the floors that the closet unlocks for videos.
/// Unreached: the game never runs this.
void BuildFloorChooser(SceneObject& page);
