// The league and officer names without their form: the names the officers' lists offer, the league name as
// stored, the default titles and the commit of the officers.
#pragma once

#include <array>
#include <string>
#include <vector>

inline constexpr int OfficerCount = 4;
inline constexpr std::size_t LeagueNameWidth = 20;
inline constexpr const char* NotUsedTitle = "* NOT USED *";

// The title an office has by default: "President", "Vice Pres", "Secretary", "Treasurer".
std::string DefaultOfficerTitle(int officer);
// The name indices behind the officers' list items, in list order: the players of every active team, then the
// substitutes. Team names are not listed.
std::vector<int> OfficerNameChoices();
// The league name edit's text after it lost the focus: its first 20 characters.
std::string CutLeagueNameText(const std::string& text);
// The league name as stored: trimmed, "TBD" when empty, otherwise padded or cut to 20 characters, every double
// quote made "_".
std::string StoredLeagueName(const std::string& text);
// Stores the officers: each takes its chosen name index (and, unless -1, that name's 20 characters) and its
// trimmed title unless that is empty.
void CommitOfficers(const std::array<int, OfficerCount>& choices, const std::array<std::string, OfficerCount>& titles);
