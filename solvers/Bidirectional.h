// Bidirectional breadth first: two waves, from the start and from the goal, until they meet.
#pragma once

#include "Solution.h"
#include "StepObserver.h"

namespace solvers {

// Spreads a wave from each end a whole level at a time, the start's first, then the goal's,
// and so on; each level's cells are taken in the order they were reached, each reaching its
// open neighbours east, north, west, south. It stops at the first cell reached from both ends.
// Every cell where the waves meet on that level has the same sum of distances, the shortest
// distance (the two waves had not met before), so this one, the first found, is the meeting with
// the smallest sum; the path is read back from it to each end as breadth-first's is, and is a
// shortest one. When either wave runs out first, there is no way. It draws nothing.
//
// Work: the cells taken from either queue. Visited: the cells either wave reached.
// Observer: Reach as a cell is first reached, Enter as it is taken.
template <class Observer = core::NoObserver>
Solution Bidirectional(const Task& task, Observer observer = {});

}  // namespace solvers
