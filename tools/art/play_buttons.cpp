// Bitmap 127: play and analyser buttons, clock digits, help-tool slots, verdicts, plus marks, explanations.
#include <string>

#include "bitmaps.h"
#include "style.h"

namespace art {
namespace {

constexpr int kButtonW = 146, kButtonH = 33;

struct Caption {
    int y;
    const char* text;
    bool plainAtLeft;  // the play screen takes the plain look at x 0, the analyser the highlighted one
};

constexpr Caption kButtons[] = {
    {0, "やり直す", true},       {40, "中断する", true},      {120, "問題を変更", true},
    {200, "解析する", false},    {240, "タイトルに戻る", false}, {280, "数埋めに戻る", false},
};

// Help-tool looks: locked and used up are dark, a usable tool is light grey, the highlighted one white with
// a blue rim, an armed one red.
constexpr ButtonLook kLocked{kPanel, {68, 71, 80}, {104, 108, 118}, {214, 217, 224}, 14};
constexpr ButtonLook kToolPlain{kPanel, {220, 222, 228}, {140, 144, 156}, kInk, 17};
constexpr ButtonLook kToolLit{kPanel, kWhite, kButtonLitBorder, kInk, 17};
constexpr ButtonLook kToolArmed{kPanel, kRed, {255, 120, 120}, kWhite, 17};
constexpr ButtonLook kUsedUp{kPanel, {68, 71, 80}, {104, 108, 118}, {150, 154, 164}, 16};
constexpr const char* kTools[] = {"CHECK", "POINT", "LINE", "COMBO", "CROSS"};

constexpr Rgb kClockInk{240, 244, 255};
constexpr Rgb kNoteGround{255, 251, 224};
constexpr Rgb kNoteBorder{168, 144, 72};

void DrawVerdict(Image& img, int y, const char* text, Rgb ink) {
    Rect r{470, y, kButtonW, kButtonH};
    img.Fill(r, kPanel);
    RoundBox(img, r, 6.0, ink, kWhite, 2.5);
    DrawTextIn(img, {Face::GothicBold, 20, ink}, r, text, Align::Centre);
}

// An explanation panel. Its text keeps to the top textRows rows: the CHECK panel's last ten rows lie under
// the plus-mark panel once CHECK can be used without limit.
void DrawNote(Image& img, Rect r, const char* line1, const char* line2, int textRows = 0) {
    img.Fill(r, kNoteBorder);
    img.Fill({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, kNoteGround);
    TextStyle style{Face::Gothic, 13, kInk};
    int rows = textRows ? textRows : r.h;
    if (!line2) {
        DrawTextIn(img, style, {r.x, r.y, r.w, rows}, line1, Align::Left, 8);
        return;
    }
    int top = r.y + (rows - 36) / 2;
    DrawTextIn(img, style, {r.x, top, r.w, 18}, line1, Align::Left, 8);
    DrawTextIn(img, style, {r.x, top + 18, r.w, 18}, line2, Align::Left, 8);
}

}  // namespace

Image DrawPlayButtons() {
    Image img(770, 450);
    for (const Caption& b : kButtons) {
        DrawButton(img, {b.plainAtLeft ? 0 : 160, b.y, kButtonW, kButtonH}, b.text, kButtonPlain);
        DrawButton(img, {b.plainAtLeft ? 160 : 0, b.y, kButtonW, kButtonH}, b.text, kButtonLit);
    }

    // Clock: digits 30 x 34 placed 29 apart, so the last column of each stays the black of the panel.
    for (int d = 0; d < 10; ++d) {
        Rect r{30 * d, 80, 30, 34};
        img.Fill(r, kPanel);
        DrawInkCentred(img, {Face::GothicBold, 34, kClockInk}, {r.x, r.y, 29, 34}, std::to_string(d));
    }
    img.Fill({300, 80, 14, 34}, kPanel);
    img.FillShape({300, 80, 14, 34}, kClockInk, CircleShape(307, 91, 2.6));
    img.FillShape({300, 80, 14, 34}, kClockInk, CircleShape(307, 104, 2.6));

    const char* locked[] = {"5min Unlock", "10min Unlock", "15min Unlock"};
    for (int i = 0; i < 3; ++i) DrawButton(img, {320, 40 * i, kButtonW, kButtonH}, locked[i], kLocked);
    for (int t = 0; t < 5; ++t) {
        DrawButton(img, {320, 120 + 40 * t, kButtonW, kButtonH}, kTools[t], kToolPlain);
        DrawButton(img, {470, 120 + 40 * t, kButtonW, kButtonH}, kTools[t], kToolLit);
        if (t > 0) DrawButton(img, {620, 120 + 40 * t, kButtonW, kButtonH}, kTools[t], kToolArmed);
    }
    DrawButton(img, {470, 0, kButtonW, kButtonH}, "", kUsedUp);
    img.FillShape({470, 0, kButtonW, kButtonH}, kUsedUp.text, SegmentShape(470 + 38, 16.5, 470 + 108, 16.5, 2.2));
    DrawVerdict(img, 40, "OK", kRed);
    DrawVerdict(img, 80, "ERROR", kBlueInk);

    // Plus marks: the right end of the CHECK face, plain and highlighted, with a divider and a red plus.
    for (int lit = 0; lit < 2; ++lit) {
        int x = 620 + 40 * lit;
        img.Paste(img, {320 + 150 * lit + kButtonW - 36, 120, 36, kButtonH}, x, 120);
        Rgb divider = lit ? kButtonLitBorder : Rgb{140, 144, 156};
        img.VLine(x + 1, 126, 146, divider);
        img.FillShape({x, 120, 36, kButtonH}, kRed, SegmentShape(x + 11.5, 136.5, x + 26.5, 136.5, 4.0));
        img.FillShape({x, 120, 36, kButtonH}, kRed, SegmentShape(x + 19.0, 129.0, x + 19.0, 144.0, 4.0));
    }

    DrawNote(img, {0, 320, 290, 50}, "塗ったマスが全て正しければ「OK」、", "1マスでも間違っていれば「ERROR」と表示", 40);
    DrawNote(img, {0, 420, 280, 30}, "選んだ1マスを調べて、正解を表示します", nullptr);
    DrawNote(img, {0, 370, 280, 50}, "選んだ1マスを調べます。×でなければ", "続けて別のマスを調べられます");
    DrawNote(img, {290, 320, 280, 50}, "選んだマスから左右に、×のマスに", "当たるまでを調べます");
    DrawNote(img, {280, 370, 290, 50}, "選んだマスから上下左右に、×のマスに", "当たるまでを調べます");
    DrawNote(img, {280, 420, 290, 30}, "回数の制限なく使えます（最後の手段）", nullptr);
    return img;
}

}  // namespace art
