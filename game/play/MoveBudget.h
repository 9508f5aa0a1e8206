#pragma once
// The moves a level starts with: its boxes plus extra moves that depend on the level number.
//   level 1 to 5: 100 extra; 6 to 11: boxes / 10 + 4; 12 to 30: 70; 31 and later: 25.
// The game controller sets it at every fresh level start; the level tools report it.
int MoveBudget(int level, int boxCount);
