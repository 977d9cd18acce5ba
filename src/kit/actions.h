// The actions of the forms and the refusals that hold them back.
//
// An action (a press of a button, a choice, a menu command, the close box or Escape) runs once the form's edits are
// settled (kit/form.h). A check that refuses a value puts the old value back, or counts the refusal
// (NoteSilentRefusal, kit/services.h); a notice about the form's state (something missing elsewhere) is no refusal.
#pragma once

namespace kit {

// How many refusals the checks have counted so far (NoteSilentRefusal).
unsigned long RefusalsNoted();

// The action a form is running, from the settling of its edits to the end of its handler: each action has its own
// number, 0 outside any action. A notice that one state of the form calls for is shown once an action, however many
// steps of it find that state.
unsigned long ActionUnderway();

// Numbers an action for as long as it lives; the action it runs inside (a form opened by a handler) is the one
// underway again afterwards.
class ActionScope {
public:
    ActionScope();
    ~ActionScope();
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;

private:
    unsigned long m_outer;
};

}  // namespace kit
