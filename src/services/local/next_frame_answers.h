#pragma once

#include "engine/core/signal.h"

/// Runs `answer` in the next frame, even a suspended one, as an outside service never answers inside the call.
/// Answers keep their order.
void AnswerNextFrame(Action answer);
