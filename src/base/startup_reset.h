// Program state kept outside the league and the program's settings (a form's working state, the report engine's
// run, a test's stand-in for a form) says here how it returns to its start-up value. ResetToStartupDefaults runs
// every such reset, so that opening another league, and every test, starts from one known state.
#pragma once

#include <functional>

// Adds a reset; a namespace-scope `static const bool` beside the state's definition calls it once.
bool AddStartupReset(std::function<void()> reset);
// Runs every reset added, in the order they were added.
void RunStartupResets();

// The usual reset: the state becomes a freshly made value of its type.
template <typename State>
bool AddStartupResetOf(State& state) {
    return AddStartupReset([&state] { state = State{}; });
}
