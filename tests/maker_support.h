// Shared steps of the maker tests: a window, the maker entered, pointer places and grids from rows of text.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "maker/maker.h"
#include "maker/maker_layout.h"
#include "platform/headless/headless_platform.h"
#include "shell/game_state.h"
#include "support/game_fixture.h"

class MakerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CreateWindow();
        EnterMaker();
        g.soundRequest = {};
    }

    static int CellX(int c) { return 371 + 24 * c; }
    static int CellY(int r) { return 211 + 24 * r; }
    static void ClickCell(int c, int r) { platform::SendLeftClick(CellX(c), CellY(r)); }
    static void ClickPalette(int p, int q) {
        maker_layout::Point at = maker_layout::PaletteAt(p, q);
        platform::SendLeftClick(at.x + 15, at.y + 15);
    }
    static void ClickButton(int k) { platform::SendLeftClick(90, 222 + 43 * k + 16); }
    static void Press(int x, int y) {
        platform::SendMove(x, y);
        platform::Send(Msg::LButtonDown, 0, static_cast<uint32_t>(x) | (static_cast<uint32_t>(y) << 16));
    }
    static void Release() { platform::Send(Msg::LButtonUp); }
    // Picks a tool from the palette by its number.
    static void ChooseTool(int tool) {
        for (const maker_layout::PalettePlace& t : maker_layout::kToolPlaces)
            if (!(t.p == 6 && t.q == 2) && maker_layout::ToolOfPlace(t.p, t.q) == tool) return ClickPalette(t.p, t.q);
    }

    // Rows of '#' (Filled) and '.' into the board; missing rows and columns are Blank.
    static void SetBoard(const std::vector<std::string>& rows) {
        std::memset(g.board, 0, sizeof g.board);
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) g.board[r * 20 + c] = rows[r][c] == '#' ? 1 : 0;
    }
    // The top-left w x h of a 400-byte grid as rows of '#' (value 1) and '.'.
    static std::vector<std::string> Rows(const uint8_t* grid, int w = 20, int h = 20) {
        std::vector<std::string> out;
        for (int r = 0; r < h; ++r) {
            std::string line;
            for (int c = 0; c < w; ++c) line += grid[r * 20 + c] == 1 ? '#' : '.';
            out.push_back(line);
        }
        return out;
    }
};
