/*
 * Seeds a new generator for every number drawn, so no state is carried between draws.
 */
#include "state/fresh_draw.h"

#include "engine/core/random.h"
#include "framework/text/time_helper.h"

int FreshDraw(int min, int max) { return RandomGenerator(TL::TimeHelper::GetRandomSeed()).Range(min, max); }

float FreshDraw(float min, float max) { return RandomGenerator(TL::TimeHelper::GetRandomSeed()).Range(min, max); }
