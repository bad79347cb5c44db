// The play clock and the five help tools it unlocks.
#pragma once

void PlayClock();              // once per Play frame: the clock fields and the unlocks
bool HelpToolsLeftPress();     // the help-tool branch of the left button; true when a tool button fired
