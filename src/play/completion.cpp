// The completion test: the board matches the picture exactly, and the game moves on to the clear screen.
#include "play/completion.h"

#include <cstring>

#include "shell/game_state.h"

bool CompletionTest() {
    // Every picture cell filled and every other cell crossed: a Blank cell never passes.
    for (int i = 0; i < 400; ++i)
        if (g.board[i] != (g.answer[i] == 0 ? Filled : Crossed)) return false;
    g.scene = Clear;
    g.clearCounter = 0;
    std::memset(g.letterHeight, 0, sizeof g.letterHeight);
    g.showCongratulations = 1;
    return true;
}
