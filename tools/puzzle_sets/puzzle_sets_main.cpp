// numorika-puzzle-sets OUT [COUNT]: writes the solver bench's puzzle folders as .non files:
// OUT/random20, OUT/random25, OUT/random30 (COUNT random pictures each, default 100, every cell a picture
// cell with probability one half, from fixed seeds) and OUT/shipped (the 1300 puzzles of game/quest).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "solver/puzzle_formats.h"

namespace {

namespace fs = std::filesystem;

// Writes nonogram puzzles as text, from two sources that share one path. main builds each picture
// as a row-major vector with 1 for a picture cell and 2 for an empty one, first from random bits
// and then from the quest data. WriteNon derives the clues from the picture, formats them line by
// line through Runs and adds the picture itself as the goal.
std::string Runs(const std::vector<int>& runs) {
    // A row or column without picture cells still needs its line, or the clues after it would
    // shift; it is written as "0". Runs of 3, 1 and 2 cells give "3,1,2".
    if (runs.empty()) return "0";
    std::string s;
    for (size_t k = 0; k < runs.size(); ++k) s += (k ? "," : "") + std::to_string(runs[k]);
    return s;
}

bool WriteNon(const fs::path& path, const std::string& title, const std::vector<uint8_t>& picture, int size) {
    const solver::Clues clues = solver::CluesOfPicture(picture, size, size);
    std::string text = "title \"" + title + "\"\nwidth " + std::to_string(size) + "\nheight " + std::to_string(size) +
                       "\n\nrows\n";
    for (const auto& r : clues.rows) text += Runs(r) + "\n";
    text += "\ncolumns\n";
    for (const auto& c : clues.columns) text += Runs(c) + "\n";
    text += "\ngoal \"";
    // The goal uses a different code from the picture: 1 stays '1', while the empty value 2
    // becomes '0'.
    for (uint8_t v : picture) text += v == 1 ? '1' : '0';
    text += "\"\n";
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: numorika-puzzle-sets OUT [COUNT]\n");
        return 2;
    }
    const fs::path out = argv[1];
    const int count = argc > 2 ? std::atoi(argv[2]) : 100;
    // Text that is not a number reads as 0 and is refused here. The upper limit keeps the largest
    // index at 99999, which fits the five digits of the file names.
    if (count < 1 || count > 100000) {
        std::fprintf(stderr, "numorika-puzzle-sets: COUNT must be 1..100000\n");
        return 2;
    }
    for (int size : {20, 25, 30}) {
        const fs::path folder = out / ("random" + std::to_string(size));
        fs::create_directories(folder);
        // Each size has its own fixed seed, so its pictures do not depend on the other sizes. They
        // are drawn one after another, so a larger COUNT keeps the earlier pictures and adds more.
        std::mt19937_64 rng(0x6e756d6f72696b61ull + static_cast<unsigned>(size));
        for (int n = 0; n < count; ++n) {
            std::vector<uint8_t> picture(static_cast<size_t>(size * size));
            // Takes the top bit of each draw directly. The standard fixes this generator's output,
            // but not that of its distributions, so the pictures are the same with every library.
            for (uint8_t& v : picture) v = (rng() >> 63) ? 1 : 2;
            char name[32];
            std::snprintf(name, sizeof name, "%05d.non", n);
            if (!WriteNon(folder / name, "random " + std::to_string(size) + " #" + std::to_string(n), picture, size)) {
                std::fprintf(stderr, "numorika-puzzle-sets: cannot write %s\n", (folder / name).c_str());
                return 1;
            }
        }
    }
    const fs::path shipped = out / "shipped";
    fs::create_directories(shipped);
    for (int set = 0; set < 13; ++set) {
        char quest[64];
        std::snprintf(quest, sizeof quest, "/game/quest/data%03d.dat", set);
        std::ifstream in(std::string(NUMORIKA_SOURCE_DIR) + quest, std::ios::binary);
        std::vector<char> data(40000);
        // A quest file holds 100 pictures of 400 bytes, one byte per cell; a shorter file fails
        // the read.
        if (!in.read(data.data(), 40000)) {
            std::fprintf(stderr, "numorika-puzzle-sets: cannot read %s\n", quest);
            return 1;
        }
        for (int n = 0; n < 100; ++n) {
            std::vector<uint8_t> picture(400);
            // In the quest data 0 marks a picture cell, so it becomes 1 and any other value 2.
            // Cell 5 of puzzle 17 is byte 17 * 400 + 5 = 6805.
            for (int i = 0; i < 400; ++i) picture[static_cast<size_t>(i)] = data[static_cast<size_t>(n * 400 + i)] == 0 ? 1 : 2;
            char name[32];
            // Two digits each for set and puzzle: puzzle 17 of set 3 becomes 0317.non.
            std::snprintf(name, sizeof name, "%02d%02d.non", set, n);
            if (!WriteNon(shipped / name, "set " + std::to_string(set) + " #" + std::to_string(n), picture, 20)) return 1;
        }
    }
    std::printf("wrote %d random puzzles of each size and the 1300 shipped ones under %s\n", count, out.c_str());
    return 0;
}
