// The depth-first program's own notices, shared by its window and mazekit.
#pragma once

namespace delvemaze {

// Shown before a build of an odd width or height, which is built all the same.
inline constexpr const char* kOddSizeWarning = "Числа ширины и высоты должны быть чётными!";

}  // namespace delvemaze
