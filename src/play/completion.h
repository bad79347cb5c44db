// The completion test of the play board.
#pragma once

// True, and the scene switched to Clear, when every picture cell is Filled and every other cell Crossed.
bool CompletionTest();
