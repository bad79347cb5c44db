// The how-to-play pages: the index's topic bands and hover marker, paging with both buttons and their
// sounds, and every page's frame against one composed from its stated text points and strip places.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "shell/presentation.h"
#include "platform/text.h"
#include "shell/game_state.h"
#include "shell/menu_layout.h"
#include "support/game_fixture.h"
#include "tutorial/howtoplay_layout.h"
#include "tutorial/howtoplay_texts.h"

namespace {

using platform::Surface;

struct TextAt {
    int y;
    const char* sjis;
};
struct StripAt {
    int strip, y;
};

// Where each page's lines and strips go, written out from the page descriptions rather than taken from
// the layout header, so a wrong formula or table there shows here.
std::vector<TextAt> IndexTexts() {
    const int rulesY[] = {105, 145, 175, 205};
    const int topicsY[] = {275, 310, 345, 380, 415, 450, 485, 520, 545, 580};
    std::vector<TextAt> texts;
    for (int i = 0; i < 4; ++i) texts.push_back({rulesY[i], kHowToPlayIndexRules[i]});
    for (int i = 0; i < 10; ++i) texts.push_back({topicsY[i], kHowToPlayIndexTopics[i]});
    return texts;
}

const std::vector<StripAt> kStripsOfPage[7] = {
    {},
    {{0, 240}, {16, 270}, {1, 360}},
    {{21, 240}, {22, 300}, {23, 390}, {24, 450}},
    {{6, 240}, {7, 300}, {8, 360}, {9, 420}, {10, 510}},
    {{2, 240}, {3, 300}, {4, 390}, {5, 480}},
    {{11, 240}, {12, 300}, {13, 360}, {14, 420}, {15, 510}},
    {{17, 240}, {18, 300}, {19, 360}, {20, 420}},
};
const int kLinesOfPage[7] = {0, 11, 13, 15, 14, 15, 13};

const platform::Font& TestFont() { return *DefaultFont(); }

int Length(const char* sjis) { return static_cast<int>(std::strlen(sjis)); }

// The frame a page should show: white tiles, its texts at (150, y), then its strips at (150, y).
Surface ExpectedFrame(const std::vector<TextAt>& texts, const std::vector<StripAt>& strips) {
    Surface frame(860, 700, BitmapPixel(2, 0, 0));
    for (const TextAt& t : texts) TestFont().DrawSjis(frame, 150, t.y, t.sjis, Length(t.sjis));
    for (const StripAt& s : strips)
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 260; ++x) frame.At(150 + x, s.y + y) = BitmapPixel(15, x, 20 * s.strip + y);
    return frame;
}

int Differences(const Surface& a, const Surface& b) {
    int n = 0;
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 860; ++x) n += a.At(x, y) != b.At(x, y);
    return n;
}

class HowToPlay : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(platform::Font::Open(platform::kDefaultFamily, platform::kDefaultCellHeight))
            << "the tests need the game's Japanese font";
        CreateWindow();
        Open(0);
    }
    void Open(int page) {
        g.scene = ::HowToPlay;
        g.howToPlayPage = page;
        g.soundRequest = {};
    }
};

// Topic t's click band is x 161..185, y 308 + 35t .. 332 + 35t, both ends included.
TEST_F(HowToPlay, IndexOpensATopicOnlyInsideItsClickBand) {
    for (int t = 0; t < 6; ++t) {
        const int top = 308 + 35 * t, bottom = 332 + 35 * t, middle = top + 12;
        struct Case {
            int x, y;
            bool opens;
        };
        const Case cases[] = {
            {161, middle, true},   {185, middle, true},  {160, middle, false},  {186, middle, false},
            {161, top, true},      {185, bottom, true},  {173, top - 1, false}, {173, bottom + 1, false},
            {173, top + 9, true},  // above the marker band, yet it opens
            {173, bottom + 10, false},  // the marker shows here, yet a press opens nothing
        };
        for (const Case& c : cases) {
            Open(0);
            platform::SendLeftClick(c.x, c.y);
            SCOPED_TRACE("topic " + std::to_string(t) + " at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
            EXPECT_EQ(g.scene, ::HowToPlay);
            EXPECT_EQ(g.howToPlayPage, c.opens ? t + 1 : 0);
            EXPECT_EQ(g.soundRequest.select, c.opens ? 1 : 0);
            EXPECT_EQ(g.soundRequest.ok, 0);
        }
    }
}

TEST_F(HowToPlay, LeftPressesOnAnExplanationPageChangeNothing) {
    for (int page = 1; page <= 6; ++page)
        for (auto [x, y] : {std::pair{173, 320}, {173, 495}, {150, 240}, {0, 0}, {859, 699}}) {
            Open(page);
            platform::SendLeftClick(x, y);
            EXPECT_EQ(g.howToPlayPage, page) << "(" << x << ", " << y << ")";
            EXPECT_EQ(g.scene, ::HowToPlay);
            EXPECT_EQ(g.soundRequest.select + g.soundRequest.ok, 0);
        }
}

// A right press steps back one level: a page to the index with `select`, the index to the menu with `ok`.
TEST_F(HowToPlay, RightPressStepsBackOneLevel) {
    for (int page = 1; page <= 6; ++page) {
        Open(page);
        platform::SendRightClick(173, 320);  // over topic 1, which must not matter
        EXPECT_EQ(g.scene, ::HowToPlay) << page;
        EXPECT_EQ(g.howToPlayPage, 0) << page;
        EXPECT_EQ(g.soundRequest.select, 1) << page;
        EXPECT_EQ(g.soundRequest.ok, 0) << page;
    }
    Open(0);
    platform::SendRightClick(173, 320);
    EXPECT_EQ(g.scene, MainMenu);
    EXPECT_EQ(g.soundRequest.ok, 1);
    EXPECT_EQ(g.soundRequest.select, 0);
}

// The whole road through the menu: a visit that ended on a page starts at the index the next time.
TEST_F(HowToPlay, TheMenuEntryAlwaysOpensTheIndex) {
    const menu_layout::MenuEntry* entry = nullptr;
    for (const menu_layout::MenuEntry& e : menu_layout::kEntries)
        if (e.action == menu_layout::MenuAction::HowToPlay) entry = &e;
    ASSERT_NE(entry, nullptr);
    const int menuX = menu_layout::kBandLeft, menuY = menu_layout::BandTop(*entry);

    g.scene = MainMenu;
    platform::SendLeftClick(menuX, menuY);
    ASSERT_EQ(g.scene, ::HowToPlay);
    EXPECT_EQ(g.howToPlayPage, 0);
    platform::SendLeftClick(170, 415 + 5);  // topic 4
    EXPECT_EQ(g.howToPlayPage, 4);
    platform::SendKey(13);  // Enter leaves for the title from the page
    ASSERT_EQ(g.scene, Title);
    platform::SendLeftClick(10, 10);
    ASSERT_EQ(g.scene, MainMenu);
    platform::SendLeftClick(menuX, menuY);
    ASSERT_EQ(g.scene, ::HowToPlay);
    EXPECT_EQ(g.howToPlayPage, 0);
}

TEST_F(HowToPlay, IndexShowsBothBlocksAndNothingElse) {
    platform::SendMove(600, 650);  // away from every topic
    const Surface& frame = PaintFrame();
    SaveFrame("tutorial-index");
    EXPECT_EQ(Differences(frame, ExpectedFrame(IndexTexts(), {})), 0);
}

// The marker "　●" covers the topic's "　〇" exactly while the pointer is in the marker band
// (y 318 + 35t .. 342 + 35t), and at most one topic is marked.
TEST_F(HowToPlay, IndexMarksTheTopicUnderThePointer) {
    const Surface plain = ExpectedFrame(IndexTexts(), {});
    for (int t = 0; t < 6; ++t) {
        std::vector<TextAt> marked = IndexTexts();
        marked.push_back({310 + 35 * t, kHowToPlayMarker[0]});
        const Surface withMarker = ExpectedFrame(marked, {});
        const int top = 318 + 35 * t, bottom = 342 + 35 * t;
        struct Case {
            int x, y;
            bool marked;
        };
        const Case cases[] = {{161, top, true},     {185, bottom, true},      {160, top + 5, false},
                              {186, top + 5, false}, {173, top - 1, false},    {173, bottom + 1, false}};
        for (const Case& c : cases) {
            platform::SendMove(c.x, c.y);
            EXPECT_EQ(Differences(PaintFrame(), c.marked ? withMarker : plain), 0)
                << "topic " << t << " at (" << c.x << ", " << c.y << ")";
        }
        platform::SendMove(173, top + 12);
        PaintFrame();
        if (t == 0) SaveFrame("tutorial-index-marker");
    }
    // The marker is as wide as what it covers, so nothing of the 〇 is left beside the ●.
    EXPECT_EQ(TestFont().MeasureSjis(kHowToPlayMarker[0], Length(kHowToPlayMarker[0])),
              TestFont().MeasureSjis(kHowToPlayIndexTopics[1], 4));
}

TEST_F(HowToPlay, EachPageShowsItsLinesAndStrips) {
    for (int page = 1; page <= 6; ++page) {
        Open(page);
        ASSERT_EQ(kPageLines[page].count, kLinesOfPage[page]);
        std::vector<TextAt> texts;
        for (int k = 0; k < kLinesOfPage[page]; ++k) texts.push_back({120 + 30 * k, kPageLines[page].lines[k]});
        const Surface& frame = PaintFrame();
        SaveFrame("tutorial-page" + std::to_string(page));
        EXPECT_EQ(Differences(frame, ExpectedFrame(texts, kStripsOfPage[page])), 0) << "page " << page;
    }
}

// The strips sit on empty lines of their page and every line fits the frame, so nothing overlaps.
TEST_F(HowToPlay, StripsSitOnEmptyLinesAndLinesFitTheFrame) {
    using namespace howtoplay_layout;
    for (int page = 1; page <= 6; ++page) {
        const TextLines& lines = kPageLines[page];
        for (int i = 0; i < kPageStrips[page].count; ++i) {
            const StripPlace& s = kPageStrips[page].places[i];
            const int k = (s.y - 120) / 30;
            ASSERT_TRUE((s.y - 120) % 30 == 0 && k >= 0 && k < lines.count) << "page " << page << " y " << s.y;
            EXPECT_STREQ(lines.lines[k], "") << "page " << page << ": strip " << s.strip << " lands on line " << k;
            EXPECT_LT(s.strip, kStripCount);
        }
        for (int k = 0; k < lines.count; ++k)
            EXPECT_LE(150 + TestFont().MeasureSjis(lines.lines[k], Length(lines.lines[k])), 860) << page << ":" << k;
    }
    std::vector<TextAt> index = IndexTexts();
    for (const TextAt& t : index) {
        EXPECT_LE(150 + TestFont().MeasureSjis(t.sjis, Length(t.sjis)), 860) << t.y;
        // Every stated line draws something, apart from the one empty line of the index.
        EXPECT_EQ(Length(t.sjis) == 0, t.y == 520) << t.y;
    }
}

// Only the menu and this scene set the page; any other value must not read past the page tables.
TEST_F(HowToPlay, APageOutsideTheTablesShowsTheBareBackground) {
    for (int page : {-1, 7, 1000}) {
        Open(page);
        EXPECT_EQ(Differences(PaintFrame(), ExpectedFrame({}, {})), 0) << page;
        platform::SendLeftClick(173, 320);
        EXPECT_EQ(g.howToPlayPage, page);
        platform::SendRightClick(173, 320);
        EXPECT_EQ(g.howToPlayPage, 0);
    }
}

}  // namespace
