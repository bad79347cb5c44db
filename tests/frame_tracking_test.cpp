// What a tracked surface says was written: every pixel a drawing call changes lies in a marked part, and
// the board background, copied again only where the BackBuffer was written, comes out whole.
#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "platform/surface.h"
#include "platform/text.h"
#include "shell/presentation.h"
#include "support/frame_checks.h"
#include "shell/surfaces.h"

namespace {

using platform::Pixel;
using platform::Surface;

bool Marked(const std::vector<uint32_t>& marks, int x, int y) {
    return (marks[static_cast<size_t>(y)] & platform::TouchChunks(x, x + 1)) != 0;
}

// One drawing call of a random kind at a random place, partly off the surface now and then.
void RandomDraw(Surface& dst, const Surface& art, const platform::Font* font, std::mt19937& random) {
    auto coord = [&](int size) { return static_cast<int>(random() % (size + 80)) - 40; };
    const int x = coord(dst.width), y = coord(dst.height);
    const int w = static_cast<int>(random() % 200), h = static_cast<int>(random() % 120);
    switch (random() % 6) {
    case 0: platform::Blit(dst, x, y, w, h, art, coord(art.width), coord(art.height)); break;
    case 1: platform::Blit(dst, x, y, w, h, art, 0, 0, platform::Rop::And); break;
    case 2: platform::Blit(dst, x, y, w, h, art, 0, 0, platform::Rop::Or); break;
    case 3: platform::FillRect(dst, x, y, w, h, random() & 0xFFFFFF); break;
    case 4: platform::StretchBlit(dst, x, y, w + 1, h + 1, art, 3, 5, w / 2 + 1, h / 3 + 1); break;
    case 5:
        if (font) font->DrawText(dst, x, y, U"Ag\u30cc\u30e2", random() & 0xFFFFFF, random() & 0xFFFFFF);
        break;
    }
}

// Every pixel that differs from `before` lies in a part marked in both lists.
void ExpectChangesMarked(const Surface& s, const std::vector<Pixel>& before) {
    int unmarked = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (s.At(x, y) != before[static_cast<size_t>(y) * s.width + x] &&
                !(Marked(s.touched, x, y) && Marked(s.unpresented, x, y)))
                ++unmarked;
    EXPECT_EQ(unmarked, 0);
}

TEST(SurfaceTracking, EveryDrawingCallMarksWhatItChanges) {
    const auto font = platform::Font::Open(platform::kDefaultFamily, platform::kDefaultCellHeight);
    const Surface art = Patterned(300, 200, 7);
    std::mt19937 random(11);
    // Wide enough that the last chunk bit stands for several chunks.
    for (int width : {130, 2300}) {
        Surface s = Patterned(width, 90, 3);
        EXPECT_TRUE(s.touched.empty());
        s.Track();
        for (int k = 0; k < 150; ++k) {
            std::fill(s.touched.begin(), s.touched.end(), 0u);
            std::fill(s.unpresented.begin(), s.unpresented.end(), 0u);
            const std::vector<Pixel> before = s.pixels;
            RandomDraw(s, art, font.get(), random);
            ExpectChangesMarked(s, before);
        }
    }
    // A copy marks the chunks of its clipped rectangle and nothing else.
    Surface s(200, 10);
    s.Track();
    std::fill(s.touched.begin(), s.touched.end(), 0u);
    platform::Blit(s, 60, -3, 10, 5, art, 0, 0);
    EXPECT_EQ(s.touched[0], 0b11u);
    EXPECT_EQ(s.touched[1], 0b11u);
    EXPECT_EQ(s.touched[2], 0u);
    platform::FillRect(s, 190, 9, 50, 50, 0);  // columns 190 .. 199: chunks 2 and 3
    EXPECT_EQ(s.touched[9], 0b1100u);
    s.Resize(200, 12);  // a tracked surface stays tracked, all of it written
    ASSERT_EQ(s.touched.size(), 12u);
    EXPECT_EQ(s.touched[11], ~0u);
}

TEST(SurfaceTracking, BoardBackgroundIsWholeAfterEveryFrame) {
    const auto font = platform::Font::Open(platform::kDefaultFamily, platform::kDefaultCellHeight);
    Surface savedBack = std::move(BackBuffer), savedArt = std::move(BitmapSlot[1]);
    BitmapSlot[1] = Patterned(kLogicalWidth, kLogicalHeight, 5);
    const Surface art = Patterned(300, 200, 9);
    BackBuffer.Resize(kLogicalWidth, kLogicalHeight, 0);
    BackBuffer.Track();
    std::mt19937 random(13);
    for (int frame = 0; frame < 25; ++frame) {
        // A frame: the background, then drawing; what differs from the last presented frame is marked.
        std::fill(BackBuffer.unpresented.begin(), BackBuffer.unpresented.end(), 0u);
        const std::vector<Pixel> presented = BackBuffer.pixels;
        DrawBoardBackground();
        const int calls = static_cast<int>(random() % 12);
        for (int k = 0; k < calls; ++k) RandomDraw(BackBuffer, art, font.get(), random);
        int unmarked = 0;
        for (int y = 0; y < BackBuffer.height; ++y)
            for (int x = 0; x < BackBuffer.width; ++x)
                if (BackBuffer.At(x, y) != presented[static_cast<size_t>(y) * BackBuffer.width + x] &&
                    !Marked(BackBuffer.unpresented, x, y))
                    ++unmarked;
        EXPECT_EQ(unmarked, 0) << "frame " << frame;
        // The background drawn again leaves nothing of the frame.
        Surface frameCopy = BackBuffer;
        DrawBoardBackground();
        EXPECT_TRUE(BackBuffer.pixels == BitmapSlot[1].pixels) << "frame " << frame;
        BackBuffer = std::move(frameCopy);
    }
    BackBuffer = std::move(savedBack);
    BitmapSlot[1] = std::move(savedArt);
}

}  // namespace
