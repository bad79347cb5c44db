// The shipped content: every committed quest file holds 100 pictures that the complete solver proves to
// have one solution reached by line logic alone, the catalogue source lists 2600 texts in index order
// with the fixed and sample rows in their places, and no two puzzles repeat one another. Also the likeness
// checks the content build relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "content/likeness.h"
#include "puzzle/board.h"
#include "solver/complete_solver.h"

namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string QuestPath(int set) {
    char name[32];
    std::snprintf(name, sizeof name, "/game/quest/data%03d.dat", set);
    return std::string(NUMORIKA_SOURCE_DIR) + name;
}

struct CatalogueLine {
    std::string id;
    std::string text;
};

std::vector<CatalogueLine> ReadCatalogue() {
    std::ifstream in(std::string(NUMORIKA_SOURCE_DIR) + "/assets/catalogue.txt");
    std::vector<CatalogueLine> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        lines.push_back({line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
    }
    return lines;
}

std::string EntryId(int set, int n, int k) {
    char id[16];
    std::snprintf(id, sizeof id, "%02d-%02d-%c", set, n, k == 0 ? 'h' : 'a');
    return id;
}

}  // namespace

TEST(ShippedContent, EveryPictureHasOneSolutionReachedByLineLogic) {
    std::set<std::array<uint8_t, 400>> seen;
    for (int set = 0; set < 13; ++set) {
        const std::vector<uint8_t> data = ReadFile(QuestPath(set));
        ASSERT_EQ(data.size(), 40000u) << QuestPath(set);
        for (int n = 0; n < 100; ++n) {
            SCOPED_TRACE("set " + std::to_string(set) + " puzzle " + std::to_string(n));
            std::array<uint8_t, 400> picture;
            std::copy_n(data.begin() + n * 400, 400, picture.begin());
            const auto filled = std::count(picture.begin(), picture.end(), 0);
            EXPECT_GE(filled, 60);
            EXPECT_LE(filled, 320);
            EXPECT_TRUE(seen.insert(picture).second) << "the same picture appears twice";

            uint8_t rows[20][10], cols[20][10];
            DeriveCluesInto(picture.data(), false, rows, cols);
            const solver::CheckResult result = solver::CheckPuzzle(rows, cols);
            ASSERT_EQ(result.verdict, solver::Verdict::Unique);
            EXPECT_TRUE(result.lineSolvable);
            for (int i = 0; i < 400; ++i) ASSERT_EQ(result.first[i] == 1, picture[i] == 0) << "cell " << i;
        }
    }
}

TEST(ShippedContent, CatalogueHasEveryEntryInIndexOrder) {
    const std::vector<CatalogueLine> lines = ReadCatalogue();
    ASSERT_EQ(lines.size(), 2600u);
    for (int set = 0; set < 13; ++set)
        for (int n = 0; n < 100; ++n)
            for (int k = 0; k < 2; ++k) {
                const CatalogueLine& line = lines[set * 200 + n * 2 + k];
                EXPECT_EQ(line.id, EntryId(set, n, k));
                EXPECT_FALSE(line.text.empty()) << line.id;
            }

    // The numbered hints and fixed answers of the bonus sets.
    const char* words[3] = {"デザイン", "漢字", "似顔絵"};
    for (int set = 10; set < 13; ++set)
        for (int n = 0; n < 100; ++n) {
            EXPECT_EQ(lines[set * 200 + n * 2].text, words[set - 10] + std::to_string(n));
            if (set > 10) EXPECT_EQ(lines[set * 200 + n * 2 + 1].text, "--------");
        }

    struct Sample {
        int set, n;
        const char* hint;
        const char* answer;
    };
    const Sample samples[] = {
        {0, 1, "鳥なの？獣なの？", "コウモリ"},      {0, 50, "猛毒注意", "ガラガラヘビ"},
        {2, 50, "ほとんど寝ません", "キリン"},       {5, 1, "アク抜きを忘れずに", "タケノコ"},
        {10, 1, "デザイン1", "ジグソーパズル"},      {11, 0, "漢字0", "--------"},
        {12, 99, "似顔絵99", "--------"},
    };
    for (const Sample& s : samples) {
        EXPECT_EQ(lines[s.set * 200 + s.n * 2].text, s.hint);
        EXPECT_EQ(lines[s.set * 200 + s.n * 2 + 1].text, s.answer);
    }

    // Answers of the picture sets name what is drawn, so no two are the same, and no hint gives its away.
    std::set<std::string> answers;
    for (int set = 0; set < 11; ++set)
        for (int n = 0; n < 100; ++n) {
            const std::string& hint = lines[set * 200 + n * 2].text;
            const std::string& answer = lines[set * 200 + n * 2 + 1].text;
            EXPECT_TRUE(answers.insert(answer).second) << answer;
            if (set < 10)
                EXPECT_EQ(content::FoldKana(hint).find(content::FoldKana(answer)), std::u32string::npos)
                    << hint << " / " << answer;
        }
}

// Every shipped puzzle against every other: same or related answers, names of one thing, pictures alike,
// with the judgements the content build used. Sets 0-10 have their answers as entry titles.
TEST(ShippedContent, NoTwoPuzzlesRepeatEachOther) {
    content::Likeness likeness;
    std::string error;
    ASSERT_TRUE(content::ReadLikeness(std::string(NUMORIKA_SOURCE_DIR) + "/tools/content/sets/likeness.txt",
                                      likeness, error))
        << error;
    const std::vector<CatalogueLine> lines = ReadCatalogue();
    ASSERT_EQ(lines.size(), 2600u);
    std::vector<content::Named> puzzles;
    for (int set = 0; set < 13; ++set) {
        const std::vector<uint8_t> data = ReadFile(QuestPath(set));
        ASSERT_EQ(data.size(), 40000u);
        for (int n = 0; n < 100; ++n) {
            content::Named p;
            p.id = EntryId(set, n, 1).substr(0, 5);
            p.answer = set <= 10 ? lines[set * 200 + n * 2 + 1].text : "";
            p.title = set <= 10 ? p.answer : p.id;
            p.set = set;
            for (int i = 0; i < 400; ++i) p.picture[i] = data[n * 400 + i] == 0;
            puzzles.push_back(p);
        }
    }
    for (const std::string& repeat : content::FindRepeats(puzzles, likeness)) ADD_FAILURE() << repeat;
}

TEST(ContentLikeness, NamesRelateWhenOneSpellsOrNarrowsTheOther) {
    struct Case {
        const char* a;
        const char* b;
        bool related;
    };
    const Case cases[] = {
        {"ネコ", "ねこ", true},               // the same word in the other kana
        {"トラック", "軽トラック", true},     // a kind of it, ending in its name
        {"ボウリング", "ボウリング球", true}, // beginning with its name
        {"ヘルメット", "アメフトのヘルメット", true},
        {"花", "花火", false},                // one letter is too little to relate names
        {"風", "台風", false},
        {"ベル", "ショベルカー", false},      // inside the other, neither beginning nor end
        {"徳利", "とっくり", false},          // spellings that only the judgement file relates
        {"リンゴ", "リンゴ", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(content::NamesRelated(c.a, c.b), c.related) << c.a << " / " << c.b;
        EXPECT_EQ(content::NamesRelated(c.b, c.a), c.related) << c.b << " / " << c.a;
    }
}

TEST(ContentLikeness, PicturesAlikeAtTheBestShift) {
    content::Picture square{}, shifted{}, bigger{};
    for (int r = 5; r < 15; ++r)
        for (int c = 5; c < 15; ++c) square[r * 20 + c] = 1;
    for (int r = 6; r < 16; ++r)
        for (int c = 4; c < 14; ++c) shifted[r * 20 + c] = 1;
    for (int r = 4; r < 16; ++r)
        for (int c = 4; c < 16; ++c) bigger[r * 20 + c] = 1;
    EXPECT_EQ(content::PictureDistance(square, shifted), 0.0);
    // 144 cells in either, 44 of them only in the bigger square; a shift cannot do better.
    EXPECT_NEAR(content::PictureDistance(square, bigger), 44.0 / 144.0, 1e-9);
    EXPECT_EQ(content::PictureDistance(square, bigger), content::PictureDistance(bigger, square));
    content::Picture notched = square;
    notched[5 * 20 + 5] = notched[5 * 20 + 6] = 0;  // two cells of a hundred
    EXPECT_LT(content::PictureDistance(square, notched), content::kAlikePictures);
}

TEST(ContentLikeness, ShapesAlikeWhateverTheirSizeAndPlace) {
    // A plus sign drawn small in a corner and large in the middle is one picture to a player; a ring is not.
    auto plus = [](int top, int left, int arm) {
        content::Picture p{};
        for (int k = 0; k < 3 * arm; ++k)
            for (int t = arm; t < 2 * arm; ++t) p[(top + k) * 20 + left + t] = p[(top + t) * 20 + left + k] = 1;
        return p;
    };
    content::Picture ring{};
    for (int r = 2; r < 18; ++r)
        for (int c = 2; c < 18; ++c) ring[r * 20 + c] = r < 5 || r > 14 || c < 5 || c > 14;
    const content::Picture small = plus(0, 0, 2), large = plus(1, 1, 6);
    EXPECT_GT(content::PictureDistance(small, large), content::kAlikePictures);  // cell by cell they differ
    EXPECT_LT(content::ShapeDistance(small, large), content::kAlikeShapes);
    EXPECT_EQ(content::ShapeDistance(small, large), content::ShapeDistance(large, small));
    EXPECT_GT(content::ShapeDistance(large, ring), 0.5);
    EXPECT_EQ(content::ShapeDistance(ring, ring), 0.0);
}

TEST(ContentLikeness, RepeatsAreFoundUnlessJudgedDistinct) {
    const std::string path = std::string(NUMORIKA_BINARY_DIR) + "/likeness_fixture.txt";
    {
        std::ofstream out(path);
        out << "# fixture\nsame 徳利 とっくり\ndistinct タコ タコス\n";
    }
    content::Likeness likeness;
    std::string error;
    ASSERT_TRUE(content::ReadLikeness(path, likeness, error)) << error;

    // Six pictures that share no cell and differ in shape, so only the names relate them: bands of 1 to 5
    // rows, and a block half as wide; タコ and タコス share one picture.
    std::array<content::Picture, 6> band{};
    for (int k = 0, top = 0; k < 5; top += ++k)
        for (int i = top * 20; i < (top + k + 1) * 20; ++i) band[k][i] = 1;
    for (int r = 15; r < 20; ++r)
        for (int c = 0; c < 10; ++c) band[5][r * 20 + c] = 1;
    const auto named = [](const char* id, const char* answer, int set, const content::Picture& p) {
        return content::Named{id, answer, answer, set, p};
    };
    const std::vector<content::Named> puzzles = {
        named("00-00", "徳利", 0, band[0]), named("01-00", "とっくり", 1, band[1]),  // one thing, two spellings
        named("00-01", "タコ", 0, band[2]), named("00-02", "タコス", 0, band[2]),    // judged distinct
        named("02-00", "ネコ", 2, band[3]), named("03-00", "ねこ", 3, band[4]),      // kana fold
        named("04-00", "リンゴ", 4, band[5]),
    };
    const std::vector<std::string> found = content::FindRepeats(puzzles, likeness);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0].find("names the same thing"), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("the same answer"), std::string::npos) << found[1];

    // Alike pictures are a repeat, except between two kanji.
    const content::Picture& a = band[0];
    content::Named k1{"11-00", "日", "", 11, a}, k2{"11-01", "目", "", 11, a}, face{"12-00", "顔", "", 12, a};
    EXPECT_TRUE(content::FindRepeats({k1, k2}, likeness).empty());
    ASSERT_EQ(content::FindRepeats({k1, face}, likeness).size(), 1u);

    std::ofstream(path) << "similar A B\n";
    EXPECT_FALSE(content::ReadLikeness(path, likeness, error));
    EXPECT_NE(error.find(":1:"), std::string::npos) << error;
}
