// Where the Settings, DeleteSave, Resolution and FrameRate screens put their texts and bullets, which
// bitmap rectangles they copy, and the bullet bands that answer presses.
#pragma once

#include <array>
#include <cstdint>

#include "shell/game_state.h"
#include "shell/surfaces.h"

namespace options_layout {

// A press area, both ends included.
struct Band {
    int left, top, right, bottom;
    constexpr bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Only a bullet answers: its 30 x 30 square less 4 pixels on each side.
inline constexpr int kBulletSize = 30;
inline constexpr int kBandInset = 4;
constexpr Band BulletBand(int x, int y) {
    return {x + kBandInset, y + kBandInset, x + kBulletSize - kBandInset, y + kBulletSize - kBandInset};
}

// A text copied to a fixed place.
struct PlacedText {
    BitmapRect rect;
    int x, y;
};

}  // namespace options_layout

namespace settings_layout {

using options_layout::Band;
using options_layout::PlacedText;

inline constexpr int kSlot = 10;  // bitmap 132

inline constexpr BitmapRect kHoverMark{kSlot, 0, 30, 30, 30};  // ◎
inline constexpr PlacedText kRestore{{kSlot, 100, 0, 190, 30}, 160, 80};  // ○ 初期設定に戻す
inline constexpr Band kRestoreBand = options_layout::BulletBand(kRestore.x, kRestore.y);

// The title and the three headings.
inline constexpr PlacedText kHeadings[] = {
    {{kSlot, 0, 0, 100, 30}, 150, 40},     // 設定変更
    {{kSlot, 30, 30, 200, 30}, 150, 140},  // ロジック画面
    {{kSlot, 230, 30, 210, 30}, 150, 360}, // クリック&ドラッグ処理
    {{kSlot, 31, 60, 75, 30}, 150, 540},   // 効果音 (the sound row's text without its bullet)
};

// Every row begins with its own bullet at x 160. Its main part is the source line y0 for value 0 and
// y1 for the others, w1 wide; when w2 is not 0 the value part follows, from (w1 + v * w2, y0).
inline constexpr int kRowX = 160;
struct OptionRow {
    int top;
    uint8_t OptionBlock::*option;
    int y0, y1, w1, w2;
    int states;  // a press moves the value to (v + 1) mod states
};

inline constexpr OptionRow kRows[] = {
    {180, &OptionBlock::showIllustration, 90, 90, 270, 60, 2},       // 小さなイラスト絵の表示を しない / する
    {220, &OptionBlock::showClock, 120, 120, 190, 70, 2},            // 経過時間を表示 しない / する
    {260, &OptionBlock::retryResetsClock, 180, 210, 450, 0, 2},      // やり直すを…リセットしない / する
    {300, &OptionBlock::helpTools, 150, 150, 160, 110, 3},           // HELPを使用 しない / する：黒色 / する：赤色
    {400, &OptionBlock::axisLock, 240, 240, 330, 110, 2},            // 選択した座標軸以外のマス判定 も行う / を行わない
    {440, &OptionBlock::judgeOnce, 270, 270, 170, 180, 2},           // 同じマスの判定 を毎回行う / は1度しか行わない
    {480, &OptionBlock::releaseOutsideFrame, 300, 300, 190, 170, 2}, // マスの外枠から出 ても解除されない / たら解除される
    {580, &OptionBlock::soundEffects, 60, 60, 100, 120, 2},          // 効果音 を鳴らさない / を鳴らす
    {620, &OptionBlock::soundOverlap, 360, 390, 500, 0, 2},          // 効果音が鳴っている時は…鳴らさない / でも…鳴らす
};

constexpr BitmapRect MainPart(const OptionRow& row, int v) { return {kSlot, 0, v >= 1 ? row.y1 : row.y0, row.w1, 30}; }
constexpr BitmapRect ValuePart(const OptionRow& row, int v) { return {kSlot, row.w1 + v * row.w2, row.y0, row.w2, 30}; }
constexpr Band RowBand(const OptionRow& row) { return options_layout::BulletBand(kRowX, row.top); }

}  // namespace settings_layout

namespace delete_layout {

using options_layout::Band;
using options_layout::PlacedText;

inline constexpr int kSlot = 11;  // bitmap 133

// The question and the two warnings, always shown.
inline constexpr PlacedText kTexts[] = {
    {{kSlot, 0, 0, 270, 30}, 160, 200},  // セーブデータを削除しますか？
    {{kSlot, 0, 30, 470, 30}, 180, 250}, // ・削除すると、今までプレイしたデータが全て消えます
    {{kSlot, 0, 60, 400, 30}, 180, 300}, // ・削除したデータは元に戻すことはできません
};
inline constexpr PlacedText kButton{{kSlot, 30, 90, 240, 30}, 190, 370};  // ○ セーブデータを削除する
inline constexpr BitmapRect kHoverMark{kSlot, 0, 90, 30, 30};             // ◎
inline constexpr PlacedText kDone{{kSlot, 270, 90, 250, 30}, 220, 370};   // セーブデータを削除しました (red)
inline constexpr Band kButtonBand = options_layout::BulletBand(kButton.x, kButton.y);

}  // namespace delete_layout

namespace resolution_layout {

using options_layout::Band;
using options_layout::PlacedText;

inline constexpr int kSlot = 13;     // bitmap 135: texts, bullets, black digits
inline constexpr int kRedSlot = 11;  // bitmap 133: red digits for the size in effect

inline constexpr PlacedText kTitle{{kSlot, 0, 0, 220, 30}, 160, 165};  // 解像度を変更できます
inline constexpr PlacedText kExplanations[] = {
    {{kSlot, 0, 30, 510, 30}, 160, 205},  // ・画像は 860x700 をベースに作ってあります
    {{kSlot, 0, 60, 510, 30}, 160, 245},  // ・それ以外は 860x700 のものを拡大表示しています
    {{kSlot, 0, 90, 510, 30}, 160, 285},  // ・そのため、860x700 以外の画質は粗いです
};
inline constexpr BitmapRect kBullet{kSlot, 220, 0, 30, 30};       // ○
inline constexpr BitmapRect kBulletHover{kSlot, 250, 0, 30, 30};  // ◎
inline constexpr BitmapRect kTooSmall{kSlot, 0, 150, 300, 30};    // 解像度のサイズ幅が足りません
constexpr BitmapRect Digit(int slot, int d) { return {slot, 280 + 20 * d, 0, 16, 30}; }
constexpr BitmapRect TimesSign(int slot) { return {slot, 480, 0, 20, 30}; }
constexpr BitmapRect QualityLabel(int q) { return {kSlot, 170 * q, 120, 170, 30}; }  // 普通, 悪い, かなり悪い

// Row k names the size (860 + 430k) x (700 + 350k).
inline constexpr int kSizes = 3;
constexpr int RowTop(int k) { return 340 + 40 * k; }
constexpr int SizeWidth(int k) { return 860 + 430 * k; }
constexpr int SizeHeight(int k) { return 700 + 350 * k; }
constexpr Band RowBand(int k) { return options_layout::BulletBand(180, RowTop(k)); }
inline constexpr int kBulletX = 180;
inline constexpr int kWidthX = 215, kTimesX = 277, kHeightX = 297, kDigitStep = 15;
inline constexpr int kLabelX = 370;
// The enlargement by 1.5 looks worse than the one by 2.
inline constexpr int kQualityOfRow[kSizes] = {0, 2, 1};

// Where the notice drawn with the default font goes.
inline constexpr int kNoticeX = 280, kNoticeY = 560;

}  // namespace resolution_layout

namespace framerate_layout {

using options_layout::Band;
using options_layout::PlacedText;

inline constexpr int kSlot = 14;  // bitmap 136

inline constexpr PlacedText kTexts[] = {
    {{kSlot, 0, 0, 250, 30}, 150, 185},    // フレームレートを変更できます
    {{kSlot, 0, 30, 540, 30}, 160, 240},   // ・高い解像度に変更した場合は、30にすることにより
    {{kSlot, 0, 60, 540, 30}, 160, 278},   //   操作性が良くなったり、音ズレを解消できることがあります
    {{kSlot, 0, 120, 400, 30}, 160, 425},  // ・画面右上の数字がフレームレートになります
};
inline constexpr BitmapRect kHoverMark{kSlot, 250, 0, 30, 30};  // ◎

// The two rates; red marks the one in effect.
struct RateChoice {
    int rate;
    BitmapRect black, red;
    int x, y;
};
inline constexpr RateChoice kRates[] = {
    {30, {kSlot, 0, 90, 70, 30}, {kSlot, 70, 90, 70, 30}, 180, 320},       // ○ 30
    {60, {kSlot, 140, 90, 140, 30}, {kSlot, 280, 90, 140, 30}, 180, 360},  // ○ 60 [推奨]
};
constexpr Band RateBand(const RateChoice& c) { return options_layout::BulletBand(c.x, c.y); }

// The frame counter switch: source (270 * showFps, 150).
inline constexpr int kCounterX = 180, kCounterY = 465;
constexpr BitmapRect CounterChoice(int showFps) { return {kSlot, 270 * showFps, 150, 270, 30}; }
inline constexpr Band kCounterBand = options_layout::BulletBand(kCounterX, kCounterY);

}  // namespace framerate_layout

namespace options_layout {

// Every rectangle the four screens copy, for checks against the bitmaps.
inline constexpr int kSourceRectCount = 88;
constexpr std::array<BitmapRect, kSourceRectCount> AllSourceRects() {
    std::array<BitmapRect, kSourceRectCount> all{};
    int n = 0;
    auto add = [&](BitmapRect r) { all[n++] = r; };  // one too many fails to compile
    add(settings_layout::kHoverMark), add(settings_layout::kRestore.rect);
    for (const PlacedText& t : settings_layout::kHeadings) add(t.rect);
    for (const settings_layout::OptionRow& row : settings_layout::kRows)
        for (int v = 0; v < row.states; ++v) {
            if (v < 2) add(settings_layout::MainPart(row, v));
            if (row.w2 != 0) add(settings_layout::ValuePart(row, v));
        }
    for (const PlacedText& t : delete_layout::kTexts) add(t.rect);
    add(delete_layout::kButton.rect), add(delete_layout::kHoverMark), add(delete_layout::kDone.rect);
    using namespace resolution_layout;
    add(kTitle.rect);
    for (const PlacedText& t : kExplanations) add(t.rect);
    add(kBullet), add(kBulletHover), add(kTooSmall);
    for (int slot : {kSlot, kRedSlot}) {
        for (int d = 0; d < 10; ++d) add(Digit(slot, d));
        add(TimesSign(slot));
    }
    for (int q = 0; q < 3; ++q) add(QualityLabel(q));
    for (const PlacedText& t : framerate_layout::kTexts) add(t.rect);
    add(framerate_layout::kHoverMark);
    for (const framerate_layout::RateChoice& c : framerate_layout::kRates) add(c.black), add(c.red);
    add(framerate_layout::CounterChoice(0)), add(framerate_layout::CounterChoice(1));
    return all;
}
inline constexpr std::array<BitmapRect, kSourceRectCount> kAllSourceRects = AllSourceRects();
static_assert(kAllSourceRects.back().w > 0, "every entry of the table is filled");

}  // namespace options_layout

static_assert(settings_layout::kRestoreBand.left == 164 && settings_layout::kRestoreBand.right == 186 &&
              settings_layout::kRestoreBand.top == 84 && settings_layout::kRestoreBand.bottom == 106);
static_assert(delete_layout::kButtonBand.left == 194 && delete_layout::kButtonBand.bottom == 396);
static_assert(framerate_layout::kCounterBand.top == 469 && framerate_layout::kCounterBand.bottom == 491);
