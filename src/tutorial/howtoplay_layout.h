// Where the how-to-play pages put their lines and picture strips, and the index page's topic bands.
#pragma once

#include <array>

#include "shell/surfaces.h"

namespace howtoplay_layout {

inline constexpr int kTopics = 6;
inline constexpr int kLastPage = kTopics;  // pages 1..6 explain topic 1..6; page 0 is the index

// Every line and every strip starts at this x.
inline constexpr int kTextX = 150;

// Index page, first block (the rules): 30 pixels apart, with 10 more below the heading.
inline constexpr int RulesLineY(int i) { return 105 + 30 * i + (i > 0 ? 10 : 0); }
// Index page, second block: the heading, the six topics on lines 1..6, an empty line and two closing lines
// drawn 10 pixels higher than the 35-pixel spacing would put them.
inline constexpr int TopicsLineY(int i) { return 275 + 35 * i - (i >= 8 ? 10 : 0); }
// Explanation pages: 30 pixels apart from the top line.
inline constexpr int PageLineY(int k) { return 120 + 30 * k; }

// Strip n of bitmap 137: one 10-cell line with its clue box.
inline constexpr int kStripCount = 25;
inline constexpr BitmapRect Strip(int n) { return {15, 0, 20 * n, 260, 20}; }

struct StripPlace {
    int strip;
    int y;  // the y of one of the page's empty lines
};
struct PageStrips {
    int count;
    StripPlace places[5];
};

// The strips of explanation page p at index p, drawn after the page's lines.
inline constexpr PageStrips kPageStrips[kLastPage + 1] = {
    {0, {}},
    {3, {{0, 240}, {16, 270}, {1, 360}}},
    {4, {{21, 240}, {22, 300}, {23, 390}, {24, 450}}},
    {5, {{6, 240}, {7, 300}, {8, 360}, {9, 420}, {10, 510}}},
    {4, {{2, 240}, {3, 300}, {4, 390}, {5, 480}}},
    {5, {{11, 240}, {12, 300}, {13, 360}, {14, 420}, {15, 510}}},
    {4, {{17, 240}, {18, 300}, {19, 360}, {20, 420}}},
};

// A band both of whose ends belong to it.
struct Band {
    int left, right, top, bottom;
    constexpr bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Topic t (0..5) sits on line t + 1 of the second block. Its click band lies 10 pixels higher than the
// band that shows the marker; both cover the topic's 〇.
inline constexpr auto kClickBands = [] {
    std::array<Band, kTopics> bands{};
    for (int t = 0; t < kTopics; ++t) bands[t] = {161, 185, 308 + 35 * t, 332 + 35 * t};
    return bands;
}();
inline constexpr auto kMarkerBands = [] {
    std::array<Band, kTopics> bands{};
    for (int t = 0; t < kTopics; ++t) bands[t] = {161, 185, 318 + 35 * t, 342 + 35 * t};
    return bands;
}();
// The marker is drawn at the start of the topic's own line.
inline constexpr int MarkerY(int t) { return TopicsLineY(t + 1); }

}  // namespace howtoplay_layout

static_assert(howtoplay_layout::RulesLineY(1) == 145 && howtoplay_layout::RulesLineY(3) == 205);
static_assert(howtoplay_layout::TopicsLineY(7) == 520 && howtoplay_layout::TopicsLineY(8) == 545 &&
              howtoplay_layout::TopicsLineY(9) == 580);
static_assert(howtoplay_layout::MarkerY(0) == 310 && howtoplay_layout::MarkerY(5) == 485);
static_assert(howtoplay_layout::kClickBands[5].top == 483 && howtoplay_layout::kClickBands[5].bottom == 507);
static_assert(howtoplay_layout::kMarkerBands[5].top == 493 && howtoplay_layout::kMarkerBands[5].bottom == 517);
