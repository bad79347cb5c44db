// Start-up decisions taken before the window exists (desktop, position and scale files).
#pragma once

struct WindowPlan {
    int x, y;                       // outer top-left corner
    int clientWidth, clientHeight;  // fixed client size at the chosen scale
};

// Tests which scales fit the desktop, reads and clamps the window position and scale.
WindowPlan PlanWindow();
