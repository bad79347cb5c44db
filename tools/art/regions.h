// Every source rectangle the screens copy out of the sixteen bitmaps, with what it shows and who copies it.
// The generator draws from this table (the text bitmaps entirely, the others by their own code) and checks
// its output against it; tests/art_test.cpp checks the committed PNGs against it.
#pragma once

#include <string>
#include <vector>

namespace art {

// Decides who draws a region and how its string is read. For the three kinds IsText accepts,
// Region::shows is the text to draw; for Art and Mask it only describes the pixels. A new text
// kind must be added to IsText too, or its regions count as drawn by the bitmap's own code.
enum class Paint {
    Art,      // drawn by the bitmap's own code
    Text,     // black text; a leading "○ " is drawn as a bullet in the first 30 pixels
    RedText,  // the same in red
    Heading,  // a screen's title, black bold text
    // Greys are not allowed here: an AND with a half-tone would leave a fringe around the pasted
    // shape. The two Mask rows, in bitmaps 130 and 131, each pair with an Art region of the same
    // size.
    Mask,     // pure black and white, for the AND step of a masked copy
};

// Text regions are drawn by the shared text painter; the rest by each bitmap's own code.
constexpr bool IsText(Paint p) { return p == Paint::Text || p == Paint::RedText || p == Paint::Heading; }

struct Region {
    int bitmap = 0;
    int x = 0, y = 0, w = 0, h = 0;
    Paint paint = Paint::Art;
    std::string shows;   // the text itself for text regions, else what the pixels show
    std::string screen;  // the screens that copy it
    int pad = 2;         // left margin of a text region
    bool flush = false;  // glyphs spaced out so the text ends flush with the region's right edge
    // A value text that continues a flush main text (that text, the width of its region): it takes the same
    // spacing, as far as it fits, and leaves that much space before its first glyph too.
    std::string follows;
    int followsWidth = 0;
};

struct BitmapSize {
    int id, width, height;
};

// A region must satisfy x + w <= width and y + h <= height for its bitmap. Several rows end
// exactly on the edge, such as the lit icons of 131 at 420 + 30 = 450, so shrinking a size cuts
// into them.
inline constexpr BitmapSize kBitmapSizes[] = {
    {122, 560, 400}, {123, 860, 700}, {124, 640, 480}, {125, 640, 160}, {126, 360, 210}, {127, 770, 450},
    {128, 180, 30},  {129, 30, 180},  {130, 580, 240}, {131, 450, 220}, {132, 560, 420}, {133, 520, 150},
    {134, 210, 300}, {135, 510, 180}, {136, 540, 180}, {137, 260, 500},
};

// The first column of each letter of the word in bitmap 130, and the column where the word ends.
inline constexpr int kCongratulationsColumns[16] = {0,   40,  81,  122, 165, 202, 242, 285,
                                                    328, 348, 390, 430, 450, 490, 531, 574};

// Clue-number grounds of bitmap 126: the top row of numbers 1..10 (11..20 lie 20 pixels lower).
inline constexpr int kClueGroundWhite = 20, kClueGroundBlue = 60, kClueGroundGrey = 130, kClueGroundYellow = 170;

inline std::vector<Region> SourceRegions() {
    std::vector<Region> r;
    auto add = [&r](int b, int x, int y, int w, int h, Paint p, std::string shows, std::string screen, int pad = 2) {
        Region region;
        region.bitmap = b, region.x = x, region.y = y, region.w = w, region.h = h, region.paint = p;
        region.shows = std::move(shows), region.screen = std::move(screen), region.pad = pad;
        r.push_back(std::move(region));
    };
    const Paint A = Paint::Art, T = Paint::Text, R = Paint::RedText, H = Paint::Heading, M = Paint::Mask;

    // 122: the title picture.
    add(122, 0, 0, 560, 400, A, "title: the name, a plus sign, key help, signature", "Title");
    add(122, 0, 300, 60, 80, A, "blank white block that covers the plus sign", "Title");

    // 123: the board screen.
    add(123, 0, 0, 860, 700, A, "board screen background", "Play Clear AnalyserEntry AnalyserSolve MakerEdit");
    add(123, 350, 20, 510, 20, A, "top edge of the column clue area", "Play Clear AnalyserEntry AnalyserSolve MakerEdit");
    add(123, 17, 340, 120, 120, A, "plain black side bar", "Play Clear");
    // The screens ask for 146 x 50 here, which runs two rows past the bitmap; the blit clips those rows.
    add(123, 17, 652, 146, 48, A, "plain black side bar under the clock", "Play Clear AnalyserEntry AnalyserSolve MakerEdit");
    add(123, 17, 59, 341, 20, A, "blank inside rows of the info box", "AnalyserEntry AnalyserSolve MakerEdit");
    add(123, 80, 80, 30, 80, A, "blank inside of the info box right of its captions", "AnalyserEntry AnalyserSolve MakerEdit");
    add(123, 20, 180, 120, 120, A, "plain black side bar", "AnalyserEntry");

    // 124: plain white.
    add(124, 0, 0, 640, 480, A, "plain white", "all screens");

    // 125: interface parts.
    add(125, 0, 0, 46, 46, A, "white rounded thumbnail frame", "PuzzleSelect MakerSave MakerLoad");
    add(125, 0, 10, 46, 20, A, "white middle band of the frame", "PuzzleSelect");
    add(125, 100, 0, 46, 46, A, "frame with the red caption LOAD", "PuzzleSelect");
    add(125, 150, 0, 50, 4, A, "blue outline, top", "PuzzleSelect MakerSave MakerLoad");
    add(125, 150, 46, 50, 4, A, "blue outline, bottom", "PuzzleSelect MakerSave MakerLoad");
    add(125, 150, 0, 4, 50, A, "blue outline, left", "PuzzleSelect MakerSave MakerLoad");
    add(125, 196, 0, 4, 50, A, "blue outline, right", "PuzzleSelect MakerSave MakerLoad");
    add(125, 200, 0, 10, 30, A, "exclamation mark: set complete", "PuzzleSelect");
    add(125, 210, 0, 30, 30, A, "◎ radio under the pointer", "PuzzleSelect MakerSave MakerLoad");
    add(125, 210, 30, 30, 30, A, "● radio of the current set", "PuzzleSelect MakerSave MakerLoad");
    for (int k = 0; k < 10; ++k)
        add(125, 240 + 150 * (k / 5), 30 * (k % 5), 150, 30, T,
            "○ No:" + std::to_string(k) + "00-" + std::to_string(k) + "99", "PuzzleSelect MakerSave MakerLoad");
    const char* bonus[] = {"○ デザイン", "○ 漢字", "○ 似顔絵"};
    for (int j = 0; j < 3; ++j) add(125, 540, 30 * j, 100, 30, T, bonus[j], "PuzzleSelect MakerSave MakerLoad");
    for (int d = 0; d < 10; ++d)
        add(125, 20 * d, 50, 13, 16, A, "small digit " + std::to_string(d), "PuzzleSelect, frame counter");
    add(125, 197, 50, 11, 16, A, "small letter A", "PuzzleSelect");
    add(125, 221, 70, 11, 16, A, "small letter b", "PuzzleSelect");
    add(125, 221, 90, 11, 16, A, "small letter C", "PuzzleSelect");
    add(125, 0, 68, 2, 2, A, "black 2 x 2 swatch", "thumbnails");
    add(125, 2, 68, 2, 2, A, "white 2 x 2 swatch", "thumbnails");
    add(125, 0, 70, 215, 30, A, "hint box captioned Q:", "PuzzleSelect");
    add(125, 0, 100, 215, 30, A, "answer box captioned A:", "PuzzleSelect");
    add(125, 0, 130, 58, 30, A, "number box captioned No:", "PuzzleSelect");
    add(125, 60, 130, 58, 30, A, "empty number box", "PuzzleSelect");

    // 126: cell tiles and clue numbers.
    add(126, 0, 0, 16, 14, A, "empty clue slot", "AnalyserEntry");
    add(126, 20, 0, 16, 14, A, "empty clue slot, highlighted", "AnalyserEntry");
    add(126, 40, 0, 20, 20, A, "palette highlight square", "AnalyserEntry");
    add(126, 185, 0, 5, 5, A, "black dot", "Play AnalyserSolve MakerEdit PuzzleSelect MakerSave MakerLoad");
    add(126, 200, 0, 86, 86, A, "white preview frame with a black border", "PuzzleSelect MakerSave MakerLoad");
    const std::pair<int, const char*> grounds[] = {{kClueGroundWhite, "white"},
                                                   {kClueGroundBlue, "light blue"},
                                                   {kClueGroundGrey, "grey slot"},
                                                   {kClueGroundYellow, "yellow slot"}};
    for (auto [top, name] : grounds)
        for (int v = 1; v <= 20; ++v)
            add(126, 20 * ((v - 1) % 10), top + 20 * ((v - 1) / 10), 16, 14, A,
                "clue number " + std::to_string(v) + " on " + name, "Play Clear AnalyserEntry AnalyserSolve MakerEdit");
    const char* cells[] = {"Blank", "Filled", "Crossed", "Blank, line highlight", "Filled, line highlight",
                           "Crossed, line highlight", "Blank, cursor", "Filled, cursor", "Crossed, cursor"};
    for (int k = 0; k < 9; ++k) add(126, 1 + 30 * k, 101, 23, 23, A, std::string("cell ") + cells[k], "Play Clear AnalyserSolve MakerEdit");
    add(126, 301, 101, 23, 23, A, "revealed Filled, dark grey", "Play");
    add(126, 331, 101, 23, 23, A, "revealed Crossed, grey with a dark cross", "Play");
    add(126, 301, 131, 23, 23, A, "revealed Filled, red", "Play");
    add(126, 331, 131, 23, 23, A, "revealed Crossed, pink with a red cross", "Play");
    add(126, 211, 131, 23, 23, A, "Crossed in blue", "Play");
    add(126, 241, 131, 23, 23, A, "Crossed in red", "Play");

    // 127: play and analyser buttons, clock, help tools.
    const std::pair<int, const char*> playButtons[] = {{0, "やり直す"}, {40, "中断する"}, {120, "問題を変更"}};
    for (auto [y, text] : playButtons) {
        add(127, 0, y, 146, 33, A, std::string("button ") + text + ", plain", "Play Clear AnalyserSolve");
        add(127, 160, y, 146, 33, A, std::string("button ") + text + ", highlighted", "Play");
    }
    const std::pair<int, const char*> analyserButtons[] = {{200, "解析する"}, {240, "タイトルに戻る"}, {280, "数埋めに戻る"}};
    for (auto [y, text] : analyserButtons) {
        add(127, 0, y, 146, 33, A, std::string("button ") + text + ", highlighted", "AnalyserEntry AnalyserSolve");
        add(127, 160, y, 146, 33, A, std::string("button ") + text + ", plain", "AnalyserEntry AnalyserSolve");
    }
    for (int d = 0; d < 10; ++d) add(127, 30 * d, 80, 30, 34, A, "clock digit " + std::to_string(d), "Play Clear");
    add(127, 300, 80, 14, 34, A, "clock colon", "Play Clear");
    const char* locked[] = {"5min Unlock", "10min Unlock", "15min Unlock"};
    for (int i = 0; i < 3; ++i) add(127, 320, 40 * i, 146, 33, A, std::string("locked slot ") + locked[i], "Play Clear");
    const char* tools[] = {"CHECK", "POINT", "LINE", "COMBO", "CROSS"};
    for (int t = 0; t < 5; ++t) {
        add(127, 320, 120 + 40 * t, 146, 33, A, std::string("tool ") + tools[t], "Play Clear");
        add(127, 470, 120 + 40 * t, 146, 33, A, std::string("tool ") + tools[t] + ", highlighted", "Play");
        if (t > 0) add(127, 620, 120 + 40 * t, 146, 33, A, std::string("tool ") + tools[t] + ", armed (red)", "Play");
    }
    add(127, 470, 0, 146, 33, A, "used-up bar", "Play Clear");
    add(127, 470, 40, 146, 33, A, "verdict OK (red)", "Play MakerEdit");
    add(127, 470, 80, 146, 33, A, "verdict ERROR", "Play");
    add(127, 620, 120, 36, 33, A, "plus mark", "Play Clear");
    add(127, 660, 120, 36, 33, A, "plus mark, highlighted", "Play");
    add(127, 0, 320, 290, 50, A, "explanation of CHECK", "Play");
    add(127, 0, 420, 280, 30, A, "explanation of POINT", "Play");
    add(127, 0, 370, 280, 50, A, "explanation of COMBO", "Play");
    add(127, 290, 320, 280, 50, A, "explanation of LINE", "Play");
    add(127, 280, 370, 290, 50, A, "explanation of CROSS", "Play");
    add(127, 280, 420, 290, 30, A, "explanation of the plus mark", "Play");

    // 128, 129: line highlights.
    add(128, 1, 1, 177, 23, A, "light-blue row highlight", "Play MakerEdit");
    add(129, 1, 1, 23, 176, A, "light-blue column highlight", "Play MakerEdit");
    add(129, 1, 1, 23, 30, A, "light-blue column highlight extension", "Play MakerEdit");

    // 130: Congratulations.
    add(130, 0, 0, 574, 80, A, "Congratulations in red on black", "Clear");
    add(130, 0, 80, 574, 80, A, "black band", "Clear");
    add(130, 0, 160, 574, 80, M, "mask of the word: black letters on white", "Clear");

    // 131: the maker.
    add(131, 0, 0, 30, 30, A, "white colour swatch", "MakerEdit");
    add(131, 0, 30, 30, 30, A, "black colour swatch", "MakerEdit");
    struct Icon {
        int x, y;
        const char* shows;
    };
    const Icon icons[] = {{30, 0, "invert"},         {60, 0, "rotate left"},      {90, 0, "flip upside down"},
                          {120, 0, "mirror"},        {60, 30, "shift up"},        {90, 30, "shift left"},
                          {30, 30, "shift down"},    {120, 30, "shift right"},    {150, 0, "filled ellipse"},
                          {180, 0, "filled rectangle"}, {210, 0, "fill"},         {150, 30, "ellipse"},
                          {180, 30, "rectangle"},    {210, 30, "line"}};
    for (const Icon& i : icons) {
        add(131, i.x, i.y, 30, 30, A, std::string("tool icon ") + i.shows + ", grey", "MakerEdit");
        add(131, i.x + 210, i.y, 30, 30, A, std::string("tool icon ") + i.shows + ", lit", "MakerEdit");
    }
    add(131, 420, 120, 30, 30, A, "tool icon thick pen, grey", "MakerEdit");
    add(131, 420, 150, 30, 30, A, "tool icon thick pen, lit", "MakerEdit");
    add(131, 420, 60, 30, 30, A, "tool icon pen, grey", "MakerEdit");
    add(131, 420, 90, 30, 30, A, "tool icon pen, lit", "MakerEdit");
    const char* makerButtons[] = {"やり直す", "解析する", "セーブする", "ロードする"};
    for (int k = 0; k < 4; ++k) {
        add(131, 0, 60 + 40 * k, 146, 33, A, std::string("button ") + makerButtons[k] + ", grey", "MakerEdit");
        add(131, 150, 60 + 40 * k, 146, 33, A, std::string("button ") + makerButtons[k] + ", white", "MakerEdit");
    }
    add(131, 400, 60, 18, 18, A, "red pushpin on black", "MakerEdit");
    add(131, 400, 80, 18, 18, M, "pushpin mask: black pin on white", "MakerEdit");
    for (int s = 0; s < 9; ++s)
        add(131, 300 + 20 * (s % 5), 160 + 20 * (s / 5), 20, 20, A, "slot digit " + std::to_string(s), "MakerSave MakerLoad");
    add(131, 300, 200, 40, 20, A, "slot 9 caption 解析", "MakerSave MakerLoad");
    add(131, 300, 60, 96, 46, A, "screen caption セーブ", "MakerSave MakerLoad");
    add(131, 300, 110, 96, 46, A, "screen caption ロード", "MakerLoad");

    // 132: Settings.
    const char* S = "Settings";
    add(132, 0, 0, 100, 30, H, "設定変更", S);
    add(132, 100, 0, 190, 30, T, "○ 初期設定に戻す", S);
    add(132, 0, 30, 30, 30, T, "◎", S);
    add(132, 30, 30, 200, 30, T, "ロジック画面", S);
    add(132, 230, 30, 210, 30, T, "クリック&ドラッグ処理", S);
    // The sound heading is the text of the sound row below, taken without its bullet.
    struct Row {
        int y0, y1, w1;
        const char* main0;
        const char* main1;
        int w2;
        std::vector<const char*> values;
    };
    const Row rows[] = {
        {90, 90, 270, "○ 小さなイラスト絵の表示を", nullptr, 60, {"しない", "する"}},
        {120, 120, 190, "○ 経過時間を表示", nullptr, 70, {"しない", "する"}},
        {180, 210, 450, "○ やり直すを選んでも経過時間をリセットしない", "○ やり直すを選んだ際に経過時間をリセットする", 0, {}},
        {150, 150, 160, "○ HELPを使用", nullptr, 110, {"しない", "する：黒色", "する：赤色"}},
        {240, 240, 330, "○ 選択した座標軸以外のマス判定", nullptr, 110, {"も行う", "を行わない"}},
        {270, 270, 170, "○ 同じマスの判定", nullptr, 180, {"を毎回行う", "は1度しか行わない"}},
        {300, 300, 190, "○ マスの外枠から出", nullptr, 170, {"ても解除されない", "たら解除される"}},
        {60, 60, 100, "○ 効果音", nullptr, 120, {"を鳴らさない", "を鳴らす"}},
        {360, 390, 500, "○ 効果音が鳴っている時は他の効果音を鳴らさない", "○ 効果音が鳴っている時でも他の効果音を鳴らす", 0, {}},
    };
    // A row with a value part reads as one sentence at the fixed widths: its main text is spaced out evenly
    // to end flush with w1, and the value text follows in the same spacing. The sound row keeps its first
    // six value columns blank, since the sound heading copies them.
    for (const Row& row : rows) {
        add(132, 0, row.y0, row.w1, 30, T, row.main0, S);
        r.back().flush = row.w2 != 0;
        if (row.main1) add(132, 0, row.y1, row.w1, 30, T, row.main1, S);
        for (size_t v = 0; v < row.values.size(); ++v) {
            add(132, row.w1 + static_cast<int>(v) * row.w2, row.y0, row.w2, 30, T, row.values[v], S, row.y0 == 60 ? 6 : 0);
            r.back().follows = row.main0;
            r.back().followsWidth = row.w1;
        }
    }
    add(132, 31, 60, 75, 30, A, "heading 効果音 (the sound row's text)", S);

    // 133: DeleteSave, and the red digits of Resolution.
    add(133, 0, 0, 270, 30, H, "セーブデータを削除しますか？", "DeleteSave");
    add(133, 0, 30, 470, 30, T, "・削除すると、今までプレイしたデータが全て消えます", "DeleteSave");
    add(133, 0, 60, 400, 30, T, "・削除したデータは元に戻すことはできません", "DeleteSave");
    add(133, 0, 90, 30, 30, T, "◎", "DeleteSave");
    add(133, 30, 90, 240, 30, T, "○ セーブデータを削除する", "DeleteSave");
    add(133, 270, 90, 250, 30, R, "セーブデータを削除しました", "DeleteSave");
    for (int d = 0; d < 10; ++d) add(133, 280 + 20 * d, 0, 16, 30, A, "red digit " + std::to_string(d), "Resolution");
    add(133, 480, 0, 20, 30, A, "red multiplication sign", "Resolution");

    // 134: the main menu.
    const std::pair<int, const char*> menu[] = {{160, "問題を選択する"},       {160, "設定を変更する"},
                                                {180, "解像度を変更する"},     {210, "フレームレートを変更する"},
                                                {160, "問題を解析する"},       {80, "遊び方"},
                                                {210, "セーブデータを削除する"}, {160, "問題を作成する"},
                                                {180, "おまけ（ボツ問題）"}};
    for (int i = 0; i < 9; ++i) add(134, 0, 30 * i, menu[i].first, 30, T, menu[i].second, "MainMenu", 4);
    add(134, 180, 0, 30, 30, T, "○", "MainMenu");
    add(134, 180, 30, 30, 30, T, "◎", "MainMenu");

    // 135: Resolution.
    const char* Z = "Resolution";
    add(135, 0, 0, 220, 30, H, "解像度を変更できます", Z);
    add(135, 220, 0, 30, 30, T, "○", Z);
    add(135, 250, 0, 30, 30, T, "◎", Z);
    for (int d = 0; d < 10; ++d) add(135, 280 + 20 * d, 0, 16, 30, A, "black digit " + std::to_string(d), Z);
    add(135, 480, 0, 20, 30, A, "black multiplication sign", Z);
    add(135, 0, 30, 510, 30, T, "・画像は 860x700 をベースに作ってあります", Z);
    add(135, 0, 60, 510, 30, T, "・それ以外は 860x700 のものを拡大表示しています", Z);
    add(135, 0, 90, 510, 30, T, "・そのため、860x700 以外の画質は粗いです", Z);
    add(135, 0, 120, 170, 30, T, "画質：普通", Z);
    add(135, 170, 120, 170, 30, T, "画質：悪い", Z);
    add(135, 340, 120, 170, 30, T, "画質：かなり悪い", Z);
    add(135, 0, 150, 300, 30, T, "解像度のサイズ幅が足りません", Z);

    // 136: FrameRate.
    const char* F = "FrameRate";
    add(136, 0, 0, 250, 30, H, "フレームレートを変更できます", F);
    add(136, 250, 0, 30, 30, T, "◎", F);
    add(136, 0, 30, 540, 30, T, "・高い解像度に変更した場合は、30にすることにより", F);
    add(136, 0, 60, 540, 30, A, "　操作性が良くなったり、音ズレを解消できることがあります", F);
    add(136, 0, 90, 70, 30, T, "○ 30", F);
    add(136, 70, 90, 70, 30, R, "○ 30", F);
    add(136, 140, 90, 140, 30, T, "○ 60 [推奨]", F);
    add(136, 280, 90, 140, 30, R, "○ 60 [推奨]", F);
    add(136, 0, 120, 400, 30, T, "・画面右上の数字がフレームレートになります", F);
    add(136, 0, 150, 270, 30, T, "○ フレームレートを表示しない", F);
    add(136, 270, 150, 270, 30, T, "○ フレームレートを表示する", F);

    // 137: the tutorial strips.
    for (int n = 0; n < 25; ++n) add(137, 0, 20 * n, 260, 20, A, "tutorial strip " + std::to_string(n), "HowToPlay");
    return r;
}

}  // namespace art
