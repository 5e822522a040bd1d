// The reference a build's cost is measured against: Kruskal as it is usually written, the
// walls shuffled (Fisher-Yates, one draw per wall) and opened through a union-find until
// one part is left. No draw-for-draw constraint binds it.
#pragma once

#include "Maze.h"
#include "RandomSource.h"
#include "StepHook.h"

bool PlainKruskal(core::Maze& grid, int W, int H, core::RandomSource& random,
                  const mazeloom::StepHook& hook = {});
