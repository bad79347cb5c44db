// The how-to-play scene: an index of the rules and six techniques, and one explanation page per technique.
#include <cstring>
#include <memory>

#include "platform/text.h"
#include "shell/game_state.h"
#include "shell/presentation.h"
#include "shell/scenes.h"
#include "tutorial/howtoplay_layout.h"
#include "tutorial/howtoplay_texts.h"

namespace {

using namespace howtoplay_layout;


void DrawLine(const platform::Font& font, int y, const char* sjis) {
    font.DrawSjis(BackBuffer, kTextX, y, sjis, static_cast<int>(std::strlen(sjis)));
}

void DrawIndex(const platform::Font* font) {
    if (!font) return;
    for (int i = 0; i < static_cast<int>(std::size(kHowToPlayIndexRules)); ++i)
        DrawLine(*font, RulesLineY(i), kHowToPlayIndexRules[i]);
    for (int i = 0; i < static_cast<int>(std::size(kHowToPlayIndexTopics)); ++i)
        DrawLine(*font, TopicsLineY(i), kHowToPlayIndexTopics[i]);
    for (int t = 0; t < kTopics; ++t)
        if (kMarkerBands[t].Contains(g.mouseX, g.mouseY)) {
            DrawLine(*font, MarkerY(t), kHowToPlayMarker[0]);
            return;
        }
}

void DrawExplanation(const platform::Font* font, int page) {
    if (font)
        for (int k = 0; k < kPageLines[page].count; ++k) DrawLine(*font, PageLineY(k), kPageLines[page].lines[k]);
    for (int i = 0; i < kPageStrips[page].count; ++i)
        CopyFromBitmap(Strip(kPageStrips[page].places[i].strip), kTextX, kPageStrips[page].places[i].y);
}

}  // namespace

void HowToPlayDraw() {
    DrawCommonBackground();
    // Only the menu and this scene set the page; a value outside 0..6 shows the bare background.
    if (g.howToPlayPage == 0)
        DrawIndex(DefaultFont());
    else if (g.howToPlayPage >= 1 && g.howToPlayPage <= kLastPage)
        DrawExplanation(DefaultFont(), g.howToPlayPage);
}

// On the index, a press on a topic's 〇 opens its page; the explanation pages ignore the left button.
void HowToPlayLeftPress() {
    if (g.howToPlayPage != 0) return;
    for (int t = 0; t < kTopics; ++t)
        if (kClickBands[t].Contains(g.mouseX, g.mouseY)) {
            g.howToPlayPage = t + 1;
            g.soundRequest.select = 1;
            return;
        }
}

// The right button steps back: from a page to the index, from the index to the main menu.
void HowToPlayRightPress() {
    if (g.howToPlayPage == 0) {
        g.scene = MainMenu;
        g.soundRequest.ok = 1;
    } else {
        g.howToPlayPage = 0;
        g.soundRequest.select = 1;
    }
}
