// Runs of consecutive positions, which mazekit's pictures and sheets draw walls and fills by.
#pragma once

namespace mazekit {

// Calls draw(first, end) for each run [first, end) of consecutive positions
// among 0..count - 1 where `walled` holds.
template <class Walled, class Draw>
void ForEachRun(int count, Walled walled, Draw draw) {
    for (int k = 0; k < count;) {
        int end = k;
        while (end < count && walled(end))
            ++end;
        if (end > k) draw(k, end);
        k = end + 1;
    }
}

}  // namespace mazekit
