// Rounding of the statistics: a real value stored into a whole number is rounded half to even,
// floor takes the whole part toward minus infinity.
#pragma once

#include <cmath>
#include <cstdint>

// Nearest whole number, halves to the even neighbour.
inline int32_t RoundToWhole(double value) {
    return static_cast<int32_t>(std::nearbyint(value));
}
// Whole part toward minus infinity.
inline int32_t FloorToWhole(double value) {
    return static_cast<int32_t>(std::floor(value));
}
