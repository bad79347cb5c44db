// The single GameState instance.
#include "shell/game_state.h"

GameState g;

void ResetGameState() { g = GameState{}; }
