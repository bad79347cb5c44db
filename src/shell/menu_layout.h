// Where the title picture and the main menu entries sit, and which bitmap rectangles they copy.
#pragma once

#include "shell/surfaces.h"

#ifndef NUMORIKA_EXTRA_MENU_ENTRIES
#define NUMORIKA_EXTRA_MENU_ENTRIES 0
#endif

// True in builds with the bonus set, progress deletion and maker entries.
inline constexpr bool kExtraMenuEntries = NUMORIKA_EXTRA_MENU_ENTRIES != 0;

namespace title_layout {

inline constexpr BitmapRect kPicture = {0, 0, 0, 560, 400};
inline constexpr int kPictureX = 150, kPictureY = 170;
// A blank corner of the picture, laid over the plus sign after the game's name.
inline constexpr BitmapRect kBlank = {0, 0, 300, 60, 80};
inline constexpr int kBlankX = 650, kBlankY = 200;

}  // namespace title_layout

namespace menu_layout {

inline constexpr BitmapRect kBullet = {12, 180, 0, 30, 30};       // ○
inline constexpr BitmapRect kBulletHover = {12, 180, 30, 30, 30}; // ◎ under the pointer
inline constexpr int kBulletX = 300;
inline constexpr int kTextX = 330;
// Only the bullet is a button: its square less 4 pixels on each side, both ends included
// (x 304..326 and y top + 4 .. top + 26).
inline constexpr int kBandInset = 4;
inline constexpr int kBandLeft = kBulletX + kBandInset;
inline constexpr int kBandRight = kBulletX + kBullet.w - kBandInset;

enum class MenuAction { ChoosePuzzle, BonusSet, Settings, Resolution, FrameRate, Analyser, HowToPlay, DeleteSave, Maker };

struct MenuEntry {
    MenuAction action;
    BitmapRect text;  // the entry's row of bitmap 134
    int top;          // y of the bullet and the text; the hit band is top + 4 .. top + 26
    bool extra;       // only in builds with the extra entries
};

// In the order presses are tested; the bands do not overlap.
inline constexpr MenuEntry kEntries[] = {
    {MenuAction::ChoosePuzzle, {12, 0, 0, 160, 30}, 160, false},  // 問題を選択する
    {MenuAction::Settings, {12, 0, 30, 160, 30}, 210, false},     // 設定を変更する
    {MenuAction::Resolution, {12, 0, 60, 180, 30}, 260, false},   // 解像度を変更する
    {MenuAction::FrameRate, {12, 0, 90, 210, 30}, 310, false},    // フレームレートを変更する
    {MenuAction::Analyser, {12, 0, 120, 160, 30}, 380, false},    // 問題を解析する
    {MenuAction::HowToPlay, {12, 0, 150, 80, 30}, 430, false},    // 遊び方
    {MenuAction::BonusSet, {12, 0, 240, 180, 30}, 500, true},     // おまけ（ボツ問題）
    {MenuAction::DeleteSave, {12, 0, 180, 210, 30}, 550, true},   // セーブデータを削除する
    {MenuAction::Maker, {12, 0, 210, 160, 30}, 600, true},        // 問題を作成する
};

inline constexpr int BandTop(const MenuEntry& e) { return e.top + kBandInset; }
inline constexpr int BandBottom(const MenuEntry& e) { return e.top + kBullet.h - kBandInset; }

}  // namespace menu_layout

static_assert(menu_layout::kBandLeft == 304 && menu_layout::kBandRight == 326);
static_assert(menu_layout::BandTop(menu_layout::kEntries[0]) == 164 && menu_layout::BandBottom(menu_layout::kEntries[0]) == 186);
static_assert(menu_layout::BandTop(menu_layout::kEntries[6]) == 504 && menu_layout::BandBottom(menu_layout::kEntries[6]) == 526);
