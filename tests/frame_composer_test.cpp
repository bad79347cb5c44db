// A composed frame, drawn again only where its operations changed, is pixel for pixel the frame drawn
// whole: for random lists of copies and texts changing from frame to frame, and for the play screen
// over random sequences of play (fills, crosses, drags, clue strips, help tools, the clock, options,
// repaints after an expose, leaving and starting again).
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "play_support.h"
#include "platform/frame_composer.h"
#include "platform/text.h"
#include "shell/presentation.h"
#include "support/frame_checks.h"

namespace {

using platform::FrameComposer;
using platform::Pixel;
using platform::Rop;
using platform::Surface;

// One operation of a random frame: a copy with one of the three raster operations, or a text.
struct RandomOp {
    bool text;
    int sx, sy, w, h, dx, dy;
    Rop rop;
    std::u32string chars;
    Pixel colour;
};

const platform::Font* TestFont() {
    static const auto font = platform::Font::Open(platform::kDefaultFamily, platform::kDefaultCellHeight);
    return font.get();
}

// A text key: place, colours, then the characters.
struct TextKey {
    int x, y;
    Pixel colour;
};

void DrawTextKey(Surface& target, const uint8_t* key, size_t bytes) {
    TextKey head;
    std::memcpy(&head, key, sizeof head);
    std::u32string chars((bytes - sizeof head) / sizeof(char32_t), U' ');
    std::memcpy(chars.data(), key + sizeof head, chars.size() * sizeof(char32_t));
    TestFont()->DrawText(target, head.x, head.y, chars, head.colour, head.colour ^ 0xFFFFFF);
}

RandomOp MakeOp(std::mt19937& random, const Surface& art, int width, int height) {
    auto coord = [&](int size) { return static_cast<int>(random() % (size + 60)) - 30; };
    RandomOp op{};
    op.text = TestFont() && random() % 8 == 0;
    op.dx = coord(width), op.dy = coord(height);
    op.w = static_cast<int>(random() % 90), op.h = static_cast<int>(random() % 70);
    op.sx = coord(art.width), op.sy = coord(art.height);
    const int r = static_cast<int>(random() % 6);
    op.rop = r == 4 ? Rop::And : r == 5 ? Rop::Or : Rop::Copy;
    const char32_t letters[] = U"Ag\u30cc\u30e2\u30ea\u30ab|j";
    for (int k = 1 + static_cast<int>(random() % 5); k > 0; --k) op.chars += letters[random() % 8];
    op.colour = random() & 0xFFFFFF;
    return op;
}

// The frame drawn straight into a surface: the background, then every operation.
void DrawDirect(Surface& s, const Surface& background, const Surface& art, const std::vector<RandomOp>& ops) {
    platform::Blit(s, 0, 0, s.width, s.height, background, 0, 0);
    for (const RandomOp& op : ops) {
        if (op.text)
            TestFont()->DrawText(s, op.dx, op.dy, op.chars, op.colour, op.colour ^ 0xFFFFFF);
        else
            platform::Blit(s, op.dx, op.dy, op.w, op.h, art, op.sx, op.sy, op.rop);
    }
}

void Record(FrameComposer& composer, const Surface& art, const std::vector<RandomOp>& ops) {
    for (const RandomOp& op : ops) {
        if (!op.text) {
            composer.Copy(art, op.sx, op.sy, op.w, op.h, op.dx, op.dy, op.rop);
            continue;
        }
        std::vector<uint8_t> key(sizeof(TextKey) + op.chars.size() * sizeof(char32_t));
        const TextKey head{op.dx, op.dy, op.colour};
        std::memcpy(key.data(), &head, sizeof head);
        std::memcpy(key.data() + sizeof head, op.chars.data(), op.chars.size() * sizeof(char32_t));
        composer.Draw(&DrawTextKey, key.data(), key.size());
    }
}

TEST(FrameComposer, FramesDrawnAgainInPartsEqualFramesDrawnWhole) {
    const Surface art = Patterned(240, 180, 21);
    std::mt19937 random(17);
    int partial = 0;
    // A width that is not a whole number of tiles, and one wider than 32 tiles.
    for (int width : {301, 2100}) {
        const int height = 203;
        const Surface background = Patterned(width + 5, height + 9, 23);
        Surface target = Patterned(width, height, 29);
        target.Track();
        FrameComposer composer;
        std::vector<RandomOp> ops;
        for (int k = 0; k < 60; ++k) ops.push_back(MakeOp(random, art, width, height));
        for (int frame = 0; frame < 120; ++frame) {
            // Change a few operations: replace, insert, remove, move to another place in the order, or
            // change one of its values by a little.
            for (int changes = static_cast<int>(random() % 5); changes > 0; --changes) {
                const size_t at = random() % (ops.size() + 1);
                switch (random() % 5) {
                case 0:
                    if (at < ops.size()) ops[at] = MakeOp(random, art, width, height);
                    break;
                case 1: ops.insert(ops.begin() + static_cast<long>(at), MakeOp(random, art, width, height)); break;
                case 2:
                    if (at < ops.size()) ops.erase(ops.begin() + static_cast<long>(at));
                    break;
                case 3:
                    if (at + 1 < ops.size()) std::swap(ops[at], ops[at + 1]);
                    break;
                case 4:
                    if (at < ops.size()) {
                        RandomOp& op = ops[at];
                        const int by = static_cast<int>(random() % 3) - 1;
                        int* fields[] = {&op.sx, &op.sy, &op.w, &op.h, &op.dx, &op.dy};
                        if (random() % 7 == 0)
                            op.rop = op.rop == Rop::Copy ? Rop::Or : Rop::Copy;
                        else if (op.text && random() % 2 == 0)
                            op.chars.back() = op.chars.back() == U'A' ? U'g' : U'A';
                        else
                            *fields[random() % 6] += by;
                    }
                    break;
                }
            }
            // Now and then something else draws into the target, and the composer is told so.
            if (frame % 37 == 36) {
                platform::FillRect(target, 10, 10, 100, 50, 0x123456);
                composer.Forget();
            }
            composer.Begin(background, width, height);
            Record(composer, art, ops);
            composer.Finish(target);
            if (composer.TilesDrawn() > 0 && composer.TilesDrawn() < composer.TileCount()) ++partial;
            Surface whole(width, height, 0);
            DrawDirect(whole, background, art, ops);
            ASSERT_TRUE(target.pixels == whole.pixels) << "width " << width << ", frame " << frame;
        }
    }
    EXPECT_GT(partial, 100);  // most frames were drawn again only in part
}

TEST(FrameComposer, AnUnchangedFrameDrawsNothingAndOneCopyDrawsItsTiles) {
    const Surface art = Patterned(64, 64, 3), background = Patterned(640, 480, 5);
    Surface target(640, 480, 0);
    FrameComposer composer;
    auto frame = [&](int x) {
        composer.Begin(background, 640, 480);
        composer.Copy(art, 0, 0, 20, 20, 100, 100);
        composer.Copy(art, 0, 0, 20, 20, x, 300);
        composer.Finish(target);
    };
    frame(10);
    EXPECT_EQ(composer.TilesDrawn(), composer.TileCount());  // the first frame is drawn whole
    constexpr int kTh = FrameComposer::kTileHeight;
    static_assert(FrameComposer::kTileWidth == 64);
    EXPECT_EQ(composer.TileCount(), 10 * ((480 + kTh - 1) / kTh));
    frame(10);
    EXPECT_EQ(composer.TilesDrawn(), 0);
    frame(70);  // the copy leaves tile column 0 for column 1, in the tile rows of rows 300..319
    EXPECT_EQ(composer.TilesDrawn(), 2 * (319 / kTh - 300 / kTh + 1));
    composer.Forget();
    frame(70);
    EXPECT_EQ(composer.TilesDrawn(), composer.TileCount());
}

// The play screen: every frame the game presents is the frame drawn whole from the same state.
class ComposedPlayFrame : public PlayTest {
protected:
    void StartRandomPuzzle(std::mt19937& random) {
        std::vector<std::string> picture(20, std::string(20, '.'));
        for (auto& row : picture)
            for (char& c : row) c = random() % 2 ? '#' : '.';
        Start(picture);
    }
};

TEST_F(ComposedPlayFrame, EveryFrameEqualsTheFrameDrawnWhole) {
    std::mt19937 random(31);
    StartRandomPuzzle(random);
    PaintFrame();
    int compared = 0, partial = 0;
    bool leftHeld = false, rightHeld = false;
    for (int step = 0; step < 1500; ++step) {
        const int kind = static_cast<int>(random() % 100);
        if (kind < 30) {
            // The pointer onto a cell.
            MoveTo(CellX(static_cast<int>(random() % 20)), CellY(static_cast<int>(random() % 20)));
        } else if (kind < 45) {
            MoveTo(static_cast<int>(random() % 860), static_cast<int>(random() % 700));  // clue strips, slots, buttons
        } else if (kind < 55) {
            const bool left = random() % 3 != 0;
            bool& held = left ? leftHeld : rightHeld;
            platform::Send(held ? (left ? Msg::LButtonUp : Msg::RButtonUp) : (left ? Msg::LButtonDown : Msg::RButtonDown), 0,
                           MakePointParam(g.mouseX, g.mouseY));
            held = !held;
        } else if (kind < 62) {
            platform_.tick += static_cast<uint32_t>(random() % 90000);  // up to a minute and a half
        } else if (kind < 66) {
            switch (random() % 6) {
            case 0: g.options.showIllustration ^= 1; break;
            case 1: g.options.showClock ^= 1; break;
            case 2: g.options.crossColour = static_cast<uint8_t>(random() % 3); break;
            case 3: g.options.highlightCursorCell ^= 1; break;
            case 4: g.options.helpTools = static_cast<uint8_t>(random() % 3); break;
            case 5: g.showFps ^= 1; break;
            }
        } else if (kind < 68) {
            platform::Send(Msg::NcMouseMove);
        } else if (kind < 72) {
            PaintFrame();  // a repaint after an expose
        }
        platform::Send(Msg::Timer);
        platform::Send(Msg::Paint, kPaintIfChanged);
        if (g.scene != Play) {
            // The puzzle was left or solved: start another, as the selection screen would.
            leftHeld = rightHeld = false;
            platform::Send(Msg::LButtonUp, 0, MakePointParam(g.mouseX, g.mouseY));
            platform::Send(Msg::RButtonUp, 0, MakePointParam(g.mouseX, g.mouseY));
            StartRandomPuzzle(random);
            PaintFrame();
        }
        const Surface whole = PlayFrameDrawnWhole();
        ASSERT_TRUE(platform_.presented.pixels == whole.pixels) << "step " << step;
        ++compared;
        if (ComposedTilesDrawn() > 0 && ComposedTilesDrawn() < ComposedTileCount()) ++partial;
        if (step == 1499) SaveFrame("composed-play-random");
    }
    EXPECT_EQ(compared, 1500);
    EXPECT_GT(partial, 500);  // most frames were drawn again only in part
    EXPECT_GT(g.clockMinutes + 0, 0);
}


// Something that writes into the BackBuffer between two play frames (it leaves marks, as every drawing
// call does) makes the next frame drawn whole, so nothing of that write stays on screen.
TEST_F(ComposedPlayFrame, AWriteBetweenFramesMakesTheNextFrameWhole) {
    std::mt19937 random(37);
    StartRandomPuzzle(random);
    PaintFrame();
    PaintFrame();
    EXPECT_EQ(ComposedTilesDrawn(), 0);  // nothing changed
    platform::FillRect(BackBuffer, 400, 300, 50, 50, 0x123456);
    PaintFrame();
    EXPECT_EQ(ComposedTilesDrawn(), ComposedTileCount());
    EXPECT_TRUE(platform_.presented.pixels == PlayFrameDrawnWhole().pixels);
}

}  // namespace
