// The hint sentences that end the tooltips of the setup and scoring forms.
#pragma once

#include <string>

inline const std::string ConsultOfficersHint = "Consult with your league officers on this option";
inline const std::string PressF1Hint = "Press F1 to see the help file for more information.";
