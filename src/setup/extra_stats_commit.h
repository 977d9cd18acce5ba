// The extra statistics form's working copies without the form: the slots' abbreviations and descriptions, the
// count and the selection, their deletion, the fee texts and the commit to the league.
#pragma once

#include <array>
#include <string>

inline constexpr int MaxExtraStats = 10;
inline constexpr std::size_t ExtraStatAbbrevWidth = 5;
inline constexpr std::size_t ExtraStatNameWidth = 20;
inline constexpr const char* DefaultExtraStatAbbrev = "XSTAT";
inline constexpr const char* DefaultExtraStatName = "New Extra Stat";

struct ExtraStatsWorking {
    std::array<std::string, MaxExtraStats + 1> Abbrevs;  // fixed text 5
    std::array<std::string, MaxExtraStats + 1> Names;    // fixed text 20
    int Count = 0;
    // 1-based position of the selected statistic.
    int Selected = 1;
};

// Working copies of the league's extra statistics; unused slots hold the defaults.
ExtraStatsWorking LoadExtraStatsWorking();
// Stores a description (cut or padded to 20) and an abbreviation (upper case, cut or padded to 5) in a slot.
void SetExtraStatName(ExtraStatsWorking& working, int slot, const std::string& name);
void SetExtraStatAbbrev(ExtraStatsWorking& working, int slot, const std::string& abbrev);
// Deletes the selected statistic: the later ones move up a slot, the freed last slot takes the defaults.
void DeleteSelectedExtraStat(ExtraStatsWorking& working);
// Stores the working copies and the fee entry's text in the league; every double quote becomes "_".
void CommitExtraStats(ExtraStatsWorking& working, const std::string& feeText);
// "3 of 10 Defined".
std::string ExtraStatCountText(int count);
// The weekly fee as the fee entry shows it when the form opens: a plain decimal of up to 7 significant digits.
std::string WeeklyFeeText(float fee);
// The fee entry's text after it lost the focus: the positive amount through the picture "###.##".
std::string FeeEntryPictureText(const std::string& text);
// True when the notice about changing statistics that already hold results is due.
bool ExtraStatsNoticeDue(int workingCount);
