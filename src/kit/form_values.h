// A form's working values, by field index: each number field's value, lower and upper limit and default, the
// form's state cells and its field labels. A form (or the rows code that works for it) keeps one in its own
// state; 29 entries cover the widest form, the statistics editor's columns 0..28.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kit {

struct FormValues {
    static constexpr int Size = 29;
    std::array<int32_t, Size> EditValues{};
    std::array<int32_t, Size> EditMinimums{};
    std::array<int32_t, Size> EditMaximums{};
    std::array<int32_t, Size> EditDefaults{};
    std::array<int32_t, Size> FormState{};
    std::array<std::string, Size> EditLabels;
};

}  // namespace kit
