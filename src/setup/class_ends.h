// The classification ends as the classifications form edits them, without the form: the form's working values
// EditValues, EditMinimums and EditMaximums (entries 0..11 for classes A to L) and the class count in
// FormState[0].
#pragma once

#include <string>

#include "kit/form_values.h"

inline constexpr int ClassLetterCount = 12;

// Fills the scratch arrays from ClassEnds: every end's limits 0..the sport's maximum score.
void LoadClassEndScratch(kit::FormValues& ends);
// Makes the ends strictly falling (an end not below the previous one drops to one below it, or to 0), sets each
// end's maximum to one below the previous end and counts the classes into FormState[0].
void NormalizeClassEndScratch(kit::FormValues& ends);
// The end that entry i takes from its edit's text: the number the text begins with, or the former end when
// that number is outside the entry's limits (outOfLimits then tells the caller to beep).
int CheckedClassEnd(const kit::FormValues& ends, int i, const std::string& text, bool& outOfLimits);
// Stores the scratch ends and count in ClassEnds and ClassCount.
void CommitClassEnds(const kit::FormValues& ends);
// "Classes: n".
std::string ClassCountText(const kit::FormValues& ends);
// The reclassify question's text and caption, in the sport's word for its players.
std::string ReclassifyQuestionText();
std::string ReclassifyQuestionCaption();
