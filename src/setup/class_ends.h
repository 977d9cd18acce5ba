// The classification ends as the classifications form edits them, without the form: the scratch arrays
// EditValues, EditMinimums and EditMaximums (entries 0..11 for classes A to L) and the class count in
// FormState[0].
#pragma once

#include <string>

inline constexpr int ClassLetterCount = 12;

// Fills the scratch arrays from ClassEnds: every end's limits 0..the sport's maximum score.
void LoadClassEndScratch();
// Makes the ends strictly falling (an end not below the previous one drops to one below it, or to 0), sets each
// end's maximum to one below the previous end and counts the classes into FormState[0].
void NormalizeClassEndScratch();
// The end that entry i takes from its edit's text: the number the text begins with, or the former end when
// that number is outside the entry's limits (outOfLimits then tells the caller to beep).
int CheckedClassEnd(int i, const std::string& text, bool& outOfLimits);
// Stores the scratch ends and count in ClassEnds and ClassCount.
void CommitClassEnds();
// "Classes: n".
std::string ClassCountText();
// The reclassify question's text and caption, in the sport's word for its players.
std::string ReclassifyQuestionText();
std::string ReclassifyQuestionCaption();
