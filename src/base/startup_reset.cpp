#include "base/startup_reset.h"

#include <utility>
#include <vector>

namespace {

// Built on first use: resets are added while namespace-scope values of other files are made.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

bool AddStartupReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void RunStartupResets() {
    for (const std::function<void()>& reset : Resets()) reset();
}
