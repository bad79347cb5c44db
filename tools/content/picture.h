// The 20 x 20 pictures the content tool works on, with their edits, proof and difficulty.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace content {

// 1 = picture cell, 0 = empty; row-major. The quest files store the opposite (AnswerGrid encoding).
using Picture = std::array<uint8_t, 400>;

// One pixel change of a repair: "r4c5+" fills row 4, column 5; "r4c5-" empties it (0-based).
struct Edit {
    int row = 0;
    int col = 0;
    bool fill = false;
};

std::string EditText(const Edit& edit);
bool ParseEdit(const std::string& text, Edit& edit);
void ApplyEdits(Picture& picture, const std::vector<Edit>& edits);

int FilledCells(const Picture& picture);
std::array<uint8_t, 400> ToAnswerGrid(const Picture& picture);

// What the complete solver says of a picture's clues.
struct Proof {
    bool unique = false;
    bool lineSolvable = false;
    int sweeps = 0;     // line-logic sweeps to the solution: the difficulty figure
    int updates = 0;    // line solves that decided a cell: breaks ties between equal sweeps
    int decided = 0;    // cells line logic decides
};
Proof ProvePicture(const Picture& picture);

// Looks for at most maxEdits changes of pixels at the shape's edge (cells with a 4-neighbour of the other
// colour) that make the picture line-solvable, keeping its fill within the allowed range. Returns false
// when none is found; edits then holds nothing.
bool FindRepair(const Picture& picture, int maxEdits, std::vector<Edit>& edits);

// Fill limits of a shipped picture, in cells of 400.
constexpr int kMinFilled = 60;   // 15 %
constexpr int kMaxFilled = 320;  // 80 %

}  // namespace content
