// The shipped content: every committed quest file holds 100 pictures that the complete solver proves to
// have one solution reached by line logic alone, and the catalogue source lists 2600 texts in index order
// with the fixed and sample rows in their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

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

    // Answers of the picture sets name what is drawn, so no two are the same.
    std::set<std::string> answers;
    for (int set = 0; set < 11; ++set)
        for (int n = 0; n < 100; ++n)
            EXPECT_TRUE(answers.insert(lines[set * 200 + n * 2 + 1].text).second) << lines[set * 200 + n * 2 + 1].text;
}
