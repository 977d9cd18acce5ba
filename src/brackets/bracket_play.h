// Weekly bracket play: the scores of a processed week posted into the brackets in progress, their rounds
// decided, winners moved on and finished brackets announced.
#pragma once

// Posts the week's series (or game) scores of every active team and its lineup into bracket b and decides
// its round (a game bracket one round per game).
void PostSeriesScores(int week, int b);
void PostGameScores(int week, int b);
// Stores one participant's result in its open slot of the current round when the bracket is in progress and
// the type (0 team, 1 individual) and length (0 game, 1 series) are the bracket's; writes the grid.
void PostBracketScore(int b, int participant, int zeroFlag, int type, int length, int scratch, int handicap);
// The open slot of the participant in bracket b's current round (the loaded grid): 1 and its match (from 1)
// and side, or 0.
int FindOpenMatchSlot(int b, int participant, int& match, int& side);
// Decides every match of bracket b's current round and moves the bracket on.
void ResolveBracketRound(int b);
// Plays the week into every bracket in progress, in bracket order; true when any bracket played.
bool PlayWeekIntoBrackets(int week);
