// Placeholders until the select, play and clear screens land; remove each as its real definition is written.
#include "shell/scenes.h"


#include "play/completion.h"
#include "play/help_tools.h"
#include "play/play_flow.h"

