// Placeholders until the title, menu and option screens land; remove each as its real definition is written.
#include "shell/scenes.h"

