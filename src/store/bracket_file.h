// The bracket file (.DT8): the match grids of the league's elimination brackets, one bracket at a time.
#pragma once

// Reads the first MatchCount matches of the bracket into BracketMatchGrid ("(E32) DT8 read").
void ReadBracketMatches(int bracket);
// Reads the bracket like ReadBracketMatches and returns the number of the failure instead of showing it.
int TryReadBracketMatches(int bracket);
// Writes the first MatchCount matches of BracketMatchGrid as the bracket's block ("(E31) DT8 write").
void WriteBracketMatches(int bracket);
// BracketCount := 0 and matches 0..2104 of the grid zeroed; the file is not touched.
void ClearBrackets();
// BracketCount := 0 and every cell of the grid zeroed; the file is not touched.
void ClearBracketTable();
