// The customised special awards without their form: the grid's texts, the correction of one award row and
// the storing of the grid's awards into rows 1.. of AwardThresholdTable.
#pragma once

#include <array>
#include <string>
#include <vector>

inline constexpr int CustomAwardRows = 20;

// The texts of one grid row: type ("Game", the series word or "None"), maximum average, minimum and maximum
// pins.
struct CustomAwardRowTexts {
    std::string Type;
    std::string MaxAverage;
    std::string MinPins;
    std::string MaxPins;
};

// "Game", the sport's series word, "None": a stored award type indexes it.
std::array<std::string, 3> BuildCustomAwardTypeList();
// The grid's header of column 1..4: "Award Type", "Max Avg", "Min Pins", "Max Pins" with the sport's pin word.
std::string CustomAwardHeader(int column);
// The instructions shown under the grid, with the sport's words.
std::string CustomAwardsNoteText();
// What grid row 1..20 shows at opening: the stored award, or "None" and zeros past CustomAwardCount.
CustomAwardRowTexts CustomAwardRowAtOpening(int row);
// Corrects the row's numbers in place: a maximum average above the maximum score, or any on a "None" row, beeps
// and becomes 0; pins above the type's limit become 0; a maximum below the minimum becomes the minimum.
void ValidateCustomAwardRow(CustomAwardRowTexts& row);
// What a number cell shows of a text typed into it when no limit corrects it: the whole part of its magnitude.
std::string CustomAwardNumberText(const std::string& typed);
// Packs the rows that are not "None" into table rows 1.. in grid order and sets CustomAwardCount; the other
// rows become 0.
void StoreCustomAwards(const std::vector<CustomAwardRowTexts>& rows);
