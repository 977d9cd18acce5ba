// The New Season command: the open league's setup copied into the files of a new league under a name the
// user chooses, with every accumulated result started again; the open league is opened again afterwards.
#pragma once

void StartNewSeason();
