#pragma once

#include "engine/scene/component.h"

/// Nothing on or below its object is drawn or hit outside the upright box around the object's rectangle.
class ClipRect final : public Component {};
