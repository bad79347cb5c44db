// The line procedure on single lines: one worked example per rule or step, lines that contradict
// their clues (where rules overwrite marks), and the scene test of the pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/game_state.h"
#include "solver/line_rules.h"
#include "solver/line_solver.h"
#include "solver/puzzle_text.h"

namespace {

std::vector<int> Span(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A line as text: cells not named are Blank.
std::string Line(const std::vector<int>& filled, const std::vector<int>& crossed) {
    std::string s(20, '.');
    for (int i : filled) s[i] = '#';
    for (int i : crossed) s[i] = 'x';
    return s;
}

// One line through the line procedure in direction 0.
std::string Solve(const char* clueText, const std::string& cellText) {
    uint8_t clues[10], cells[20];
    std::string error;
    EXPECT_TRUE(solver::ParseClueLine(clueText, clues, error)) << error;
    EXPECT_TRUE(solver::ParseCells(cellText, cells, error)) << error;
    solver::LineProcedure(cells, clues, false);
    std::string out;
    for (uint8_t v : cells) out += solver::CellChar(v);
    return out;
}

struct LineCase {
    const char* shows;  // the rule or step the example is about
    const char* clues;
    std::vector<int> filledBefore, crossedBefore;
    std::vector<int> filledAfter, crossedAfter;
};

class LineProcedureTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameState(); }
};

// One worked single-line example per rule or step, read in direction 0 through all 52 rules.
TEST_F(LineProcedureTest, WorkedExamples) {
    const std::vector<LineCase> cases = {
        {"rule 1: exact fit of one clue", "20", {}, {}, Span(0, 19), {}},
        {"rule 1: exact fit of two clues", "5 14", {}, {}, Join(Span(0, 4), Span(6, 19)), {5}},
        {"nothing applies", "1 1", {}, {}, {}, {}},
        {"rules 4 and 5: join and reach", "5", {3, 6}, {}, Span(3, 6), Join({0, 1}, Span(8, 19))},
        {"rules 5 and 23", "6", {4}, {}, {4, 5}, Span(10, 19)},
        {"steps 3 and 8: consumed run restored", "", {0}, {1}, {0}, Span(1, 19)},
        {"rule 1 crosses marks of a line without clue", "", {0, 2, 3, 6}, {}, {}, Span(0, 19)},
        {"step 3: first run consumed with its clue", "3 2", Span(0, 2), {3}, Span(0, 2), {3}},
        {"rule 7", "1 1 1 1 1", {10}, {}, {10}, {9, 11}},
        {"rule 9", "1 3 1 1 1 1 1", {3, 4, 11}, {6, 13}, {3, 4, 11}, {6, 10, 12, 13}},
        {"rule 10", "1 1 3 2 2", {13, 15, 16}, {0, 1, 6}, {13, 15, 16}, {0, 1, 6, 14}},
        {"rule 20", "1 2 2 1 1 2", {2, 3, 6, 17}, {1, 4}, {0, 2, 3, 6, 17}, {1, 4}},
        {"rule 27", "2 3 2 1 1", {1, 2}, Join(Span(3, 5), {17, 18}), {1, 2}, Join({0}, Join(Span(3, 5), {17, 18}))},
        {"rule 40: overlap", "9 9", {}, {}, Join(Span(1, 8), Span(11, 18)), {}},
        {"rules 24 and 40", "6 3", {}, {5}, {10, 11}, Span(0, 5)},
        {"rule 34: anchoring walk", "2 5", {1}, {0}, {1, 2}, {0, 3}},
        {"rule 31", "2 5 1 2", {3, 10, 11}, {4}, {3, 10, 11}, {0, 1, 4}},
        {"rule 36: runs matched", "1 2 2 1", {4, 8, 14, 17}, {1}, {4, 8, 14, 17},
         {0, 1, 2, 3, 5, 6, 10, 11, 12, 16, 18, 19}},
        {"rule 43: no pair has its gap there", "1 1 1 2 1 1 3", {15, 17, 19}, {}, {15, 17, 18, 19}, {}},
        {"rule 44: one pair around the cross", "2 2 1 1 1 1", {7, 13, 16, 18}, {5, 9, 14, 17}, {7, 13, 16, 18},
         {5, 9, 14, 15, 17, 19}},
        {"rule 45", "2 3 2 1 1", {1, 4, 13, 14}, {7, 11}, {1, 4, 5, 13, 14}, {7, 11}},
        {"rule 49: one clue starts after the cross", "3 2 1 2 2", {5, 15, 18}, {8, 11, 12, 17}, {5, 15, 18, 19},
         {8, 11, 12, 17}},
        {"rule 50", "3 2 2 1", {1, 2, 10}, {5}, {1, 2, 10}, {4, 5}},
    };
    for (const LineCase& c : cases) {
        const std::string before = Line(c.filledBefore, c.crossedBefore);
        EXPECT_EQ(Solve(c.clues, before), Line(c.filledAfter, c.crossedAfter))
            << c.shows << "; clues \"" << c.clues << "\", cells " << before;
    }
}

// Lines that contradict their clues: the rules that overwrite turn marks over, which is what the probe
// step detects. Each result follows the rules' text step by step.
TEST_F(LineProcedureTest, ContradictionsOverwriteMarks) {
    const std::vector<LineCase> cases = {
        // Rule 2 crosses the blanks (two filled cells for a clue sum of 2), rule 4 fills 0..10 over those
        // crosses, rule 5 crosses from cell 2 on: the marked cell 10 ends Crossed.
        {"rules 4 and 5 cross a filled cell", "2", {0, 10}, {}, {0, 1}, Span(2, 19)},
        // Rule 4 fills 0..4 over the cross at 2; rule 5 crosses from cell 3 on: both marks turn over.
        {"rule 4 fills a cross, rule 5 crosses a filled cell", "3", {0, 4}, {2}, {0, 1, 2}, Span(3, 19)},
        // Runs 0 and 2 are closed by crosses and consumed though only one clue is left: the clue list
        // is then empty, rule 1 crosses the line, and step 8 brings both runs back.
        {"more closed runs than clues", "1", {0, 2}, {1, 3}, {0, 2}, Join({1}, Span(3, 19))},
    };
    for (const LineCase& c : cases) {
        const std::string before = Line(c.filledBefore, c.crossedBefore);
        EXPECT_EQ(Solve(c.clues, before), Line(c.filledAfter, c.crossedAfter))
            << c.shows << "; clues \"" << c.clues << "\", cells " << before;
    }
}

// Directions 1 and 3 hold their clue numbers at the back of the slots. They are packed before the run
// closed at the start is consumed, so that the run takes the first clue (2) with it and the 14 is left.
TEST_F(LineProcedureTest, ReversedCluesArePackedBeforeConsuming) {
    const uint8_t backSlots[10] = {0, 0, 0, 0, 0, 0, 0, 0, 2, 14};
    uint8_t reversed[20], unpacked[20];
    std::string error;
    ASSERT_TRUE(solver::ParseCells("##x.................", reversed, error));
    std::memcpy(unpacked, reversed, sizeof unpacked);
    solver::LineProcedure(reversed, backSlots, true);
    std::string out;
    for (uint8_t v : reversed) out += solver::CellChar(v);
    // The 14 overlaps itself on cells 6..16 of the open part 3..19.
    EXPECT_EQ(out, Solve("2 14", "##x................."));
    EXPECT_EQ(out, "##x...###########...");
    // Read unpacked, consumption would clear the empty slot 0 and leave both clues for the open part.
    solver::LineProcedure(unpacked, backSlots, false);
    EXPECT_NE(std::memcmp(reversed, unpacked, sizeof unpacked), 0);
}

// Rule 40 on its own, for the parts of the placement that no worked example reaches.
solver::WorkLine PlacementLine(const std::string& cells, std::initializer_list<uint8_t> clues) {
    solver::WorkLine w;
    std::string error;
    uint8_t L[20];
    EXPECT_TRUE(solver::ParseCells(cells, L, error)) << error;
    w.Load(L);
    int k = 0;
    for (uint8_t c : clues) w.C[k++] = c;
    w.Measure();
    return w;
}

std::string Cells(const solver::WorkLine& w) {
    uint8_t L[20] = {};
    w.Store(L);
    std::string out;
    for (uint8_t v : L) out += solver::CellChar(v);
    return out;
}

TEST_F(LineProcedureTest, PlacementAbsorbsATouchingRun) {
    // Clues 2, 2 in the open cells 0..6 with cell 2 Filled. Leftmost: the first clue at 0..1 touches the
    // run at 2 and moves on by its length to 1..2; the second then lies at 4..5. Rightmost: 5..6 and
    // 2..3. The second clue's placements share cell 5.
    solver::WorkLine w = PlacementLine("..#....xxxxxxxxxxxxx", {2, 2});
    solver::Rule40(w);
    EXPECT_EQ(Cells(w), "..#..#.xxxxxxxxxxxxx");
    EXPECT_EQ(w.leftmost[0], 0b0000110u);
    EXPECT_EQ(w.leftmost[1], 0b0110000u);
    EXPECT_EQ(w.rightmost[0], 0b0001100u);
    EXPECT_EQ(w.rightmost[1], 0b1100000u);
    // The mirror image: the rightmost placement of the second clue, 18..19, touches the run at 17 and
    // moves back to 17..18; the first clue's placements 13..14 and 14..15 share cell 14.
    w = PlacementLine("xxxxxxxxxxxxx....#..", {2, 2});
    solver::Rule40(w);
    EXPECT_EQ(Cells(w), "xxxxxxxxxxxxx.#..#..");
}

TEST_F(LineProcedureTest, PlacementJumpsToTheUniqueLongestRun) {
    // Clues 1, 3 with the run 10..12: both placements of the 3 jump onto it, so they coincide with free
    // cells on both sides, which are crossed.
    solver::WorkLine w = PlacementLine("..........###.......", {1, 3});
    solver::Rule40(w);
    EXPECT_EQ(Cells(w), ".........x###x......");
    // The leftmost jump searches starts below 20 - 3 only: a run at 17..19 is not found from the left,
    // the placements do not coincide, and the cell before the run stays Blank.
    w = PlacementLine(".................###", {1, 3});
    solver::Rule40(w);
    EXPECT_EQ(Cells(w), ".................###");
}

TEST_F(LineProcedureTest, PassRunsOnlyInTheEngineScenes) {
    // Row 0 has the clue 20: any pass fills it.
    g.rowClues[0][0] = 20;
    for (int c = 0; c < 20; ++c) g.columnClues[c][0] = 1;
    for (int16_t scene : std::initializer_list<int16_t>{Title, MainMenu, PuzzleSelect, Clear, AnalyserEntry, MakerSave, MakerLoad, Settings,
                          DeleteSave, Resolution, FrameRate, HowToPlay, int16_t{599}, int16_t{-1}}) {
        g.scene = scene;
        std::memset(g.board, Blank, sizeof g.board);
        g.board[45] = Crossed;
        g.board[50] = Filled;
        uint8_t before[400];
        std::memcpy(before, g.board, sizeof before);
        LineSolver();
        EXPECT_EQ(std::memcmp(before, g.board, sizeof before), 0) << "scene " << scene;
    }
    for (int16_t scene : std::initializer_list<int16_t>{Play, AnalyserSolve, MakerEdit}) {
        g.scene = scene;
        std::memset(g.board, Blank, sizeof g.board);
        LineSolver();
        for (int c = 0; c < 20; ++c) EXPECT_EQ(g.board[c], Filled) << "scene " << scene << ", column " << c;
        EXPECT_EQ(g.board[20], Crossed) << "scene " << scene;
    }
}

}  // namespace
