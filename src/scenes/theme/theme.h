#pragma once

// The kit that every screen is built from. Colours, sizes and fonts come from here and nowhere else.

#include "engine/scene/scene_object.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/dialog.h"
#include "scenes/theme/motion.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/pictures.h"
#include "scenes/theme/resize.h"
#include "scenes/theme/texts.h"
#include "scenes/theme/widgets.h"
