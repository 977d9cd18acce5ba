// Text pieces of report lines.
#include "reports/report_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "store/league_helpers.h"

// Overwrites parts of a report line in place and formats the numbers that go there. The line never
// grows: characters past its end are cut, and a field that would start before it is dropped whole.
// Columns count from 1, so offset 10 and column 3 start at index 12; PlaceFieldRight puts a
// three-character field ending at column 8 at column 6.
void PlaceField(std::string& line, int offset, int column, const std::string& field) {
    const long start = static_cast<long>(offset) + column - 1;
    if (start < 0) return;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(start) + i;
        if (at >= line.size()) break;
        line[at] = field[i];
    }
}

void PlaceFieldRight(std::string& line, int offset, int endColumn, const std::string& field) {
    PlaceField(line, offset, endColumn - static_cast<int>(field.size()) + 1, field);
}

std::string FormatDecimals(float value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    // The single's seven significant digits are the value meant; rounding works on that decimal form.
    char normal[64];
    std::snprintf(normal, sizeof normal, "%.7g", static_cast<double>(value));
    const double exact = std::strtod(normal, nullptr);
    const double scale = std::pow(10.0, decimals);
    double scaled = exact * scale;
    // Pushes halves that binary arithmetic left slightly low back over the edge: 1.005 with two
    // decimals scales to just under 100.5, and the nudge makes it round to 101, giving "1.01".
    scaled += std::copysign(std::fabs(scaled) * 1e-12, scaled);
    const double rounded = std::round(scaled) / scale;
    char text[64];
    // A rounded negative zero is replaced, so -0.001 with two decimals prints "0.00" without a
    // minus sign.
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded == 0 ? 0.0 : rounded);
    return text;
}

std::string NumberTextWithBlank(int value) {
    return value >= 0 ? " " + NumberToText(value) : NumberToText(value);
}

std::string SingleTextWithBlank(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    std::string result = text;
    if (result == "-0") result = "0";
    return value >= 0 || result == "0" ? " " + result : result;
}
