// The participant lists of a bracket: the drop-down texts of the brackets form, which the fit check and the
// seed entries count and search as well.
#pragma once

#include <string>
#include <vector>

// The first entry of both lists: choosing it empties a seed slot.
inline constexpr const char* DropOrPickText = "DROP or PICK FROM LIST";

// "DROP or PICK FROM LIST" and the names of the active teams that have a player who is no vacancy, sorted,
// joined by commas; a comma inside a name is turned into the character of code 31.
std::string BuildBracketTeamList();
// The same for the players of the active teams (and the substitutes when bracket b includes them).
std::string BuildBracketPlayerList(int b);
// The list of bracket b's type.
std::string BracketParticipantList(int b);
// The names of a list (its entries after the first).
int CountListNames(const std::string& list);
// The entries of a list, the first included.
std::vector<std::string> SplitList(const std::string& list);
// A list entry turned back into a stored name: code 31 back to commas, padded to 20 characters.
std::string ListEntryToName(const std::string& entry);
// A stored name as a list entry: trailing blanks trimmed, commas turned into code 31.
std::string NameToListEntry(const std::string& name);
