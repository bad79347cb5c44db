// numorika-art: draws the sixteen bitmaps and the icon, checks them against the region table, and writes
// them with a labelled contact sheet. Usage: numorika-art [--assets DIR] [--sheet DIR] [id...]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bitmaps.h"
#include "fonts.h"
#include "regions.h"
#include "style.h"

namespace art {

// The ids without a case of their own, 132 to 136 in the range main accepts, are drawn by
// DrawTextBitmap.
Image DrawBitmap(int id) {
    switch (id) {
        case 122: return DrawTitle();
        case 123: return DrawBoardScreen();
        case 124: return DrawPlainWhite();
        case 125: return DrawInterfaceParts();
        case 126: return DrawTiles();
        case 127: return DrawPlayButtons();
        case 128: return DrawRowHighlight();
        case 129: return DrawColumnHighlight();
        case 130: return DrawCongratulations();
        case 131: return DrawMakerParts();
        case 137: return DrawTutorialStrips();
        default: return DrawTextBitmap(id);
    }
}

}  // namespace art

namespace {

using art::Image;
using art::Region;

// An unknown id gives 0, so main's size check rejects any bitmap with pixels that is absent from
// kBitmapSizes.
int ExpectedWidth(int id) {
    for (auto s : art::kBitmapSizes) if (s.id == id) return s.width;
    return 0;
}
int ExpectedHeight(int id) {
    for (auto s : art::kBitmapSizes) if (s.id == id) return s.height;
    return 0;
}

// Every region must lie inside its bitmap and hold no magenta; masks must be pure black and white.
int CheckRegions(const std::map<int, Image>& images) {
    int faults = 0;
    for (const Region& r : art::SourceRegions()) {
        auto it = images.find(r.bitmap);
        // Regions of bitmaps that were not asked for on the command line are passed over, not
        // counted as faults.
        if (it == images.end()) continue;
        const Image& img = it->second;
        // The right and bottom edges are exclusive, so a region may end exactly at the bitmap's
        // width or height. One that sticks out is skipped after the report, because the pixel loop
        // below would leave the image.
        if (r.x < 0 || r.y < 0 || r.x + r.w > img.Width() || r.y + r.h > img.Height()) {
            std::fprintf(stderr, "bitmap %d: (%d, %d) %d x %d lies outside the bitmap\n", r.bitmap, r.x, r.y, r.w, r.h);
            ++faults;
            continue;
        }
        // Image starts out magenta by default, so magenta left in a region shows a spot that no
        // drawing step covered. A region adds one fault however many pixels are wrong.
        int magenta = 0, grey = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                art::Rgb c = img.Get(x, y);
                if (c == art::kMagenta) ++magenta;
                if (r.paint == art::Paint::Mask && !(c == art::kBlack) && !(c == art::kWhite)) ++grey;
            }
        if (magenta || grey) {
            std::fprintf(stderr, "bitmap %d: (%d, %d) %d x %d \"%s\": %d magenta, %d not black or white\n", r.bitmap,
                         r.x, r.y, r.w, r.h, r.shows.c_str(), magenta, grey);
            ++faults;
        }
    }
    return faults;
}

// A sheet of all bitmaps at their own size, each under a caption; with outlines, every region is framed.
Image ContactSheet(const std::map<int, Image>& images, bool outlines) {
    constexpr int kMaxWidth = 1760, kGap = 16, kCaption = 22;
    struct Place { int id, x, y; };
    std::vector<Place> places;
    // Images are laid in rows from left to right in order of id; shelf is the height of the
    // tallest in the current row, caption included.
    int x = kGap, y = kGap, shelf = 0, width = 0;
    for (const auto& [id, img] : images) {
        // Widths 640, 580 and 640 move x from 16 to 672 and 1268; the third would need 1924 pixels
        // and starts a new row. The test x > kGap keeps an image wider than the sheet from opening
        // an empty row first.
        if (x + img.Width() + kGap > kMaxWidth && x > kGap) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        // The stored y is the top of the image itself; the caption goes into the kCaption rows
        // above it.
        places.push_back({id, x, y + kCaption});
        x += img.Width() + kGap;
        width = std::max(width, x);
        shelf = std::max(shelf, img.Height() + kCaption);
    }
    // The last row has not been added to y yet, hence the extra shelf.
    Image sheet(width, y + shelf + kGap, art::Rgb{96, 100, 108});
    const art::Rgb frameColours[] = {{0, 220, 255}, {255, 160, 0}, {120, 255, 80}};
    for (const Place& p : places) {
        const Image& img = images.at(p.id);
        sheet.Paste(img, {0, 0, img.Width(), img.Height()}, p.x, p.y);
        std::string caption = std::to_string(p.id) + "  " + std::to_string(img.Width()) + " x " + std::to_string(img.Height());
        art::DrawText(sheet, {art::Face::GothicBold, 14, art::kWhite}, p.x, p.y - 6, caption);
        if (!outlines) continue;
        int n = 0;
        for (const Region& r : art::SourceRegions()) {
            // A region as large as its bitmap is left out, as its frame would only trace the
            // image's edge. n counts the framed regions alone, so successive frames differ in
            // colour.
            if (r.bitmap != p.id || (r.w == img.Width() && r.h == img.Height())) continue;
            sheet.Frame({p.x + r.x, p.y + r.y, r.w, r.h}, frameColours[n++ % 3]);
        }
    }
    return sheet;
}

}  // namespace

// Returns 0 on success, 2 for a bad command line and 1 for any other failure: fonts, a wrong
// bitmap size, a failed write or faults found by the checks.
int main(int argc, char** argv) {
    std::string assets = NUMORIKA_ASSETS_DIR;
    std::string sheetDir = NUMORIKA_SHEET_DIR;
    std::vector<int> ids;
    for (int i = 1; i < argc; ++i) {
        // An option given last without its value falls through to atoi, which yields 0 and so
        // leads to the usage message.
        if (!std::strcmp(argv[i], "--assets") && i + 1 < argc) assets = argv[++i];
        else if (!std::strcmp(argv[i], "--sheet") && i + 1 < argc) sheetDir = argv[++i];
        else if (int id = std::atoi(argv[i]); id >= 122 && id <= 137) ids.push_back(id);
        else {
            std::fprintf(stderr, "usage: numorika-art [--assets DIR] [--sheet DIR] [id...]\n");
            return 2;
        }
    }
    if (ids.empty())
        for (int id = 122; id <= 137; ++id) ids.push_back(id);
    if (!art::InitFonts()) return 1;

    // The map sorts by id, which fixes the order on the contact sheets. An id given twice is drawn
    // twice, but emplace keeps the first image.
    std::map<int, Image> images;
    for (int id : ids) {
        Image img = art::DrawBitmap(id);
        // A wrong size ends the run before anything is written, so the existing files stay as they
        // were.
        if (img.Width() != ExpectedWidth(id) || img.Height() != ExpectedHeight(id)) {
            std::fprintf(stderr, "bitmap %d: drawn %d x %d\n", id, img.Width(), img.Height());
            return 1;
        }
        images.emplace(id, std::move(img));
    }
    int faults = CheckRegions(images);
    // Text contrast: 4.5 : 1 for text, 3 : 1 for large text (24 pixels, or 19 pixels bold).
    double lowest = 21.0;
    // This runs before the icons and contact sheets are drawn, so the sheet captions are not
    // judged. Text of 20 pixels passes at 3 : 1 in a bold face but needs 4.5 : 1 in the gothic
    // one.
    for (const art::DrawnText& t : art::DrawnTexts()) {
        bool large = t.px >= 24 || (t.bold && t.px >= 19);
        lowest = std::min(lowest, t.contrast);
        if (t.contrast < (large ? 3.0 : 4.5)) {
            std::fprintf(stderr, "text \"%s\" (%d px): contrast %.2f : 1\n", t.text.c_str(), t.px, t.contrast);
            ++faults;
        }
    }
    std::printf("numorika-art: %zu texts, lowest contrast %.2f : 1\n", art::DrawnTexts().size(), lowest);

    // The &= does not short-circuit, so after one failed write the remaining files are still
    // attempted.
    bool written = true;
    for (const auto& [id, img] : images)
        written &= img.WritePng(assets + "/bitmaps/bitmap" + std::to_string(id) + ".png");
    written &= art::DrawIcon(64).WritePng(assets + "/icon.png");
    written &= art::DrawIcon(256).WritePng(assets + "/icon256.png");
    // The desktop theme's other sizes (64 and 256 are the two above).
    for (int size : {16, 32, 48, 128})
        written &= art::DrawIcon(size).WritePng(assets + "/icons/numorika-" + std::to_string(size) + ".png");
    written &= ContactSheet(images, false).WritePng(sheetDir + "/contact.png");
    written &= ContactSheet(images, true).WritePng(sheetDir + "/contact-regions.png");
    if (!written) {
        std::fprintf(stderr, "numorika-art: could not write into %s or %s\n", assets.c_str(), sheetDir.c_str());
        return 1;
    }
    if (faults) std::fprintf(stderr, "numorika-art: %d regions do not match the table\n", faults);
    // Faults do not hold back the output: the images and both sheets are already on disk for
    // inspection when the exit status reports them.
    return faults ? 1 : 0;
}
