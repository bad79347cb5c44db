// Shared by the play tests: a puzzle started through the real start path from a small quest file,
// mouse input as the window delivers it, the board as text, and the art a frame region shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "play/play_flow.h"
#include "play/play_layout.h"
#include "puzzle/puzzle_sets.h"
#include "shell/game_state.h"
#include "support/game_fixture.h"

class PlayTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CreateWindow();
    }

    // Starts puzzle n of set `set` (through LoadPuzzleSet and StartPuzzle, as the selection screen
    // does) with a picture given row by row, '#' for a picture cell; rows not given are empty.
    void Start(const std::vector<std::string>& picture, int set = 0, int n = 0) {
        std::vector<uint8_t> quest(40000, 1);
        for (size_t r = 0; r < picture.size() && r < 20; ++r)
            for (size_t c = 0; c < picture[r].size() && c < 20; ++c)
                if (picture[r][c] == '#') quest[n * 400 + r * 20 + c] = 0;
        char name[32];
        std::snprintf(name, sizeof name, "quest/data%03d.dat", set);
        WriteFile(name, quest);
        LoadPuzzleSet(set);
        g.scene = Play;
        g.puzzleNumber = static_cast<uint8_t>(n + 1);
        StartPuzzle(true);
    }

    // Sets the board from rows of text: '.' Blank, '#' Filled, 'x' Crossed.
    static void SetBoard(const std::vector<std::string>& rows) {
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                g.board[r * 20 + c] = rows[r][c] == '#' ? Filled : rows[r][c] == 'x' ? Crossed : Blank;
    }
    // The first `width` cells of board row r as text.
    static std::string BoardRow(int r, int width = 20) {
        std::string s;
        for (int c = 0; c < width; ++c) s += ".#x?"[std::min<int>(g.board[r * 20 + c], 3)];
        return s;
    }

    // The middle of board cell (c, r), 0-based.
    static int CellX(int c) { return 359 + 24 * c + 12; }
    static int CellY(int r) { return 199 + 24 * r + 12; }

    // Input through the window procedure. A press runs its handler at the last move's position, so a
    // press always follows a move to the same place, as a real pointer's does.
    static void MoveTo(int x, int y) { platform::SendMove(x, y); }
    static void Press(int x, int y, bool left = true) {
        platform::SendMove(x, y);
        platform::Send(left ? Msg::LButtonDown : Msg::RButtonDown, 0, MakePointParam(x, y));
    }
    static void Release(bool left = true) { platform::Send(left ? Msg::LButtonUp : Msg::RButtonUp); }
    static void Click(int x, int y, bool left = true) {
        Press(x, y, left);
        Release(left);
    }
    static void ClickCell(int c, int r, bool left = true) { Click(CellX(c), CellY(r), left); }
    // A drag step: the pointer reaches a cell and one frame runs the held-button repeat.
    void DragToCell(int c, int r) {
        MoveTo(CellX(c), CellY(r));
        PaintFrame();
    }

    // True when the frame's w x h region at (dx, dy) is exactly the bitmap rectangle r.
    bool RegionShows(int dx, int dy, const BitmapRect& r) const {
        const platform::Surface& f = platform_.presented;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
                if (!f.Contains(dx + x, dy + y) || f.At(dx + x, dy + y) != BitmapPixel(r.slot, r.x + x, r.y + y))
                    return false;
        return true;
    }
    bool RegionShows(play_layout::Point at, const BitmapRect& r) const { return RegionShows(at.x, at.y, r); }
};

// The named cell tiles of the art, for saying which one a frame shows.
inline std::vector<std::pair<std::string, BitmapRect>> CellTiles() {
    using namespace play_layout;
    const char* values[3] = {"blank", "filled", "crossed"};
    std::vector<std::pair<std::string, BitmapRect>> tiles;
    for (int v = 0; v < 3; ++v) {
        tiles.push_back({values[v], CellTile(v, 0)});
        tiles.push_back({std::string("line ") + values[v], CellTile(v, kLineHighlight)});
        tiles.push_back({std::string("cursor ") + values[v], CellTile(v, kCursorHighlight)});
    }
    for (int v = 1; v < 3; ++v) {
        tiles.push_back({std::string("revealed ") + values[v], CellTile(v, kRevealedOffset)});
        tiles.push_back({std::string("red revealed ") + values[v], CellTile(v, kRevealedOffset, kRevealedRedTop)});
    }
    tiles.push_back({"blue cross", ColouredCrossTile(1)});
    tiles.push_back({"red cross", ColouredCrossTile(2)});
    return tiles;
}
