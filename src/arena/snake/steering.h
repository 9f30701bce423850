#pragma once

/// The turn, at most `step` degrees either way, that takes `heading` toward `target` the shorter way round.
/// Across the seam at 180 degrees it may pass the target by less than a step.
float TurnToward(float heading, float target, float step);

/// Brings an angle that is less than a full turn outside -180 to 180 back inside.
float WrapDegrees(float degrees);
