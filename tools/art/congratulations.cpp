// Bitmap 130: the word Congratulations in red on black (rows 0..79), a black band (80..159) and the word's
// mask, black letters on white (160..239). Each letter lies inside its own column range, because the clear
// animation unfolds the letters one by one from their middle line at row 40.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bitmaps.h"
#include "style.h"

namespace art {
namespace {

constexpr char kWord[] = "Congratulations";
constexpr int kWordHeight = 80;
constexpr Rgb kRedTop{255, 84, 76};
constexpr Rgb kRedBottom{192, 0, 14};
// A pale rim around every letter keeps the word readable over dark cells as well as light ones.
constexpr Rgb kRim{255, 244, 232};
constexpr int kRimRadius = 1;

int Column(int i) { return kCongratulationsColumns[i]; }

// The largest narrowed face whose letters, rim included, fit their columns and the 80 rows.
TextStyle FittingStyle() {
    TextStyle style{Face::Condensed, 74, kWhite, 64};
    for (; style.pxWidth > 30; --style.pxWidth) {
        bool fits = true;
        for (int i = 0; i < 15 && fits; ++i)
            fits = InkBounds(style, std::string(1, kWord[i])).w + 2 * (kRimRadius + 1) + 2 <= Column(i + 1) - Column(i);
        if (fits) break;
    }
    return style;
}

}  // namespace

Image DrawCongratulations() {
    Image img(580, 240);
    const int wordWidth = Column(15);
    img.Fill({0, 0, wordWidth, 160}, kBlack);
    img.Fill({0, 160, wordWidth, kWordHeight}, kWhite);

    TextStyle style = FittingStyle();
    Rect capsAndTails = InkBounds(style, "Cg");
    if (capsAndTails.h + 2 * (kRimRadius + 1) > kWordHeight) {
        std::fprintf(stderr, "numorika-art: the word does not fit its 80 rows\n");
        std::exit(1);
    }
    int baseline = (kWordHeight - capsAndTails.h) / 2 - capsAndTails.y;

    for (int i = 0; i < 15; ++i) {
        const int left = Column(i), width = Column(i + 1) - left;
        // Coverage of the letter alone, white on black, and of its rim (the coverage spread by the radius).
        Image cover(width, kWordHeight, kBlack);
        std::string letter(1, kWord[i]);
        Rect ink = InkBounds(style, letter);
        DrawText(cover, style, (width - ink.w) / 2 - ink.x, baseline, letter);
        for (int y = 0; y < kWordHeight; ++y) {
            Rgb red = Mix(kRedTop, kRedBottom, y / double(kWordHeight - 1));
            for (int x = 0; x < width; ++x) {
                double a = cover.Get(x, y).r / 255.0, rim = 0.0;
                for (int dy = -kRimRadius - 1; dy <= kRimRadius + 1; ++dy)
                    for (int dx = -kRimRadius - 1; dx <= kRimRadius + 1; ++dx) {
                        if (!cover.Contains(x + dx, y + dy)) continue;
                        int d2 = dx * dx + dy * dy;
                        double weight = d2 <= kRimRadius * kRimRadius ? 1.0
                                        : d2 <= (kRimRadius + 1) * (kRimRadius + 1) ? 0.5 : 0.0;
                        rim = std::max(rim, weight * cover.Get(x + dx, y + dy).r / 255.0);
                    }
                if (rim <= 0.0) continue;
                // The mask is black wherever the image is not, so the OR step adds nothing outside it.
                img.Set(left + x, y, Mix(Mix(kBlack, kRim, rim), red, a));
                img.Set(left + x, 160 + y, kBlack);
            }
        }
    }
    return img;
}

}  // namespace art
