// Bitmap 122: the title picture, black on white: the name with a plus sign, key help and a signature.
#include "bitmaps.h"
#include "style.h"

namespace art {
namespace {

struct KeyHelp {
    const char* key;
    const char* meaning;
};

constexpr KeyHelp kKeys[] = {
    {"A キー", "×マークの色を変更します"},
    {"Enter キー", "タイトル画面に戻ります"},
    {"Esc キー", "ゲームを終了します"},
};

}  // namespace

Image DrawTitle() {
    Image img(560, 400, kWhite);
    // The name across the top; the title screen hides x 500..559, y 30..109 with the blank block at (0, 300),
    // so the plus sign after the name stays within x 501..551, y 36..96.
    TextStyle name{Face::GothicBold, 104, kInk};
    Rect ink = InkBounds(name, "ヌモリカ");
    DrawText(img, name, 482 - ink.Right(), 112, "ヌモリカ");
    img.Fill({503, 60, 47, 10}, kInk);
    img.Fill({521, 42, 11, 46}, kInk);

    DrawTextIn(img, {Face::Gothic, 17, kInk}, {0, 134, 560, 24}, "20×20 ロジックパズル", Align::Centre);
    img.HLine(110, 450, 172, kInk);

    TextStyle key{Face::GothicBold, 18, kInk};
    TextStyle meaning{Face::Gothic, 18, kInk};
    for (int i = 0; i < 3; ++i) {
        Rect row{0, 196 + 36 * i, 0, 28};
        DrawTextIn(img, key, {60, row.y, 180, row.h}, kKeys[i].key, Align::Right, 0);
        DrawTextIn(img, meaning, {262, row.y, 280, row.h}, kKeys[i].meaning, Align::Left, 0);
    }
    img.HLine(110, 450, 320, kInk);
    DrawTextIn(img, {Face::Gothic, 15, kInk}, {0, 340, 560, 24}, "制作　ヌモリカ工房", Align::Centre);
    return img;
}

}  // namespace art
