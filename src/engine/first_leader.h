// Who leads the first trick of a game.
#pragma once

#include "game_state.h"

namespace quintrick {

// The first leader of a game whose kan holders are both computers: the lower-numbered holder when
// the clock's second is even, else the higher-numbered one.
int ClockLeader(const GameState& gs, bool evenSecond);

// The first leader when the human holds a kan card and answers that it does not lead: seat 1 when
// it holds the other one, else seat 2.
int LeaderWhenHumanDeclines(const GameState& gs);

}  // namespace quintrick
