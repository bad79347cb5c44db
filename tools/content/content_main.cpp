// numorika-content: builds the 13 quest files and the catalogue source from the set sources, proving every
// puzzle; finds repairs for ambiguous pictures; surveys fonts for candidate pictures.
//
//   numorika-content build [--root DIR] [--sheets DIR] [--blind DIR]
//                                                        check everything, write game/quest and assets;
//                                                        --blind: sheets and keys for a blind review
//   numorika-content check [--sheets DIR] [--blind DIR] SETFILE...
//                                                        build set files on their own, report, write no data
//   numorika-content repair SETFILE...                    write repairs for entries that fail the proof
//   numorika-content survey FONT FIRST LAST DIR [opts]    render a code point range, prove it, write sheets
//   numorika-content show FONT U+XXXX [opts]              print one rendered glyph as text
//   numorika-content rebalance [--root DIR]                deal the entries of sets 0-9 out by difficulty
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "glyph_render.h"
#include "likeness.h"
#include "picture.h"
#include "set_source.h"

using namespace content;

namespace {

constexpr int kSets = 13;
// Also the bound for pins, which run from 0 to 99, and the reason two digits are enough for a
// puzzle number in ids and labels.
constexpr int kPerSet = 100;

// Bytes of the text in CP932, or -1 when it cannot be converted.
int Cp932Length(const std::string& text) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return -1;
    // iconv moves the input pointer and takes it as non-const, so it works on a copy of the
    // caller's text.
    std::string in = text;
    char out[256];
    char* inp = in.data();
    size_t inLeft = in.size();
    char* outp = out;
    size_t outLeft = sizeof out;
    const size_t rc = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1) || inLeft != 0) return -1;
    // iconv has lowered outLeft by the bytes it wrote, so the difference is the length. Four
    // full-width kana come to 8.
    return static_cast<int>(sizeof out - outLeft);
}

// Returns the end of a sentence, which the caller puts after "hint " or "answer ", or an empty
// string when the text passes. The limit counts bytes, not characters: ten full-width characters
// fill it, while ASCII letters take one byte each.
std::string CheckText(const std::string& text) {
    if (text.empty()) return "is empty";
    const int n = Cp932Length(text);
    if (n < 0) return "cannot be written in Shift-JIS";
    if (n > 20) return "is " + std::to_string(n) + " bytes in Shift-JIS (at most 20)";
    return "";
}

std::string PictureText(const Picture& p) {
    std::string s;
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 20; ++c) s += p[r * 20 + c] ? '#' : '.';
        s += '\n';
    }
    return s;
}

std::string TwoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// One puzzle as built: the entry, its final picture and proof.
struct Built {
    // Points into the entries of the SetSource that was built, so those entries must stay alive
    // and unmoved for as long as the Built is used. Null marks a place that no puzzle has taken.
    const Entry* entry = nullptr;
    Picture picture{};
    Proof proof;
    // The texts as they go into the catalogue; they can come from the set as a whole instead of
    // the entry.
    std::string hint, answer;
};

struct BuiltSet {
    SetSource source;
    std::vector<Built> puzzles;  // in puzzle order once placed
    int repairedPictures = 0, repairedPixels = 0;
};

// Renders, repairs and proves every entry of a set; returns the number of errors printed.
int BuildSet(BuiltSet& set) {
    int errors = 0;
    const SetSource& src = set.source;
    // Counts and prints but does not stop the entry, so one run can report several faults of the
    // same puzzle. Places where the entry must be dropped say so with their own continue.
    auto complain = [&](const Entry& e, const std::string& what) {
        std::fprintf(stderr, "%s:%d: [%s] %s\n", src.path.c_str(), e.line, e.title.c_str(), what.c_str());
        ++errors;
    };
    std::vector<Built> built;
    for (const Entry& e : src.entries) {
        Built b;
        b.entry = &e;
        std::string error;
        if (!RenderEntry(src, e, b.picture, error)) {
            complain(e, error);
            continue;
        }
        // The repair goes in before the cells are counted and the proof is run, so both judge the
        // picture that will be written out.
        ApplyEdits(b.picture, e.repair);
        if (!e.repair.empty()) {
            ++set.repairedPictures;
            set.repairedPixels += static_cast<int>(e.repair.size());
        }
        if (e.repair.size() > 4) complain(e, "a repair changes at most four pixels");
        // A picture has 400 cells, so a count divided by 4 is its percentage, rounded down: 130
        // filled cells print as 32 %.
        const int filled = FilledCells(b.picture);
        if (filled < kMinFilled || filled > kMaxFilled)
            complain(e, std::to_string(filled / 4) + " % filled (allowed 15 % to 80 %)");
        b.proof = ProvePicture(b.picture);
        // A single solution is not enough: the picture must also yield to line solving alone. The
        // search for a suggestion starts from the picture with the entry's repair already applied,
        // so the edits it prints come on top of that repair.
        if (!b.proof.lineSolvable) {
            std::vector<Edit> edits;
            std::string hint = FindRepair(b.picture, 4, edits) ? " (repair finds:" : " (no repair of four pixels found";
            for (const Edit& ed : edits) hint += " " + EditText(ed);
            complain(e, std::string(b.proof.unique ? "unique but not line-solvable" : "not unique") + hint + ")");
        }
        // In a set with a fixed answer every puzzle shares it, and the entry's title serves only
        // to tell the puzzles apart in messages, sheets and keys.
        b.answer = src.fixedAnswer.empty() ? e.title : src.fixedAnswer;
        b.hint = e.hint;
        // When the set has a hint word, the hint is that word plus the puzzle's number. The number
        // is known only after placing, so the hint stays as it is here and is filled in at the
        // end. Otherwise the entry's own hint must fit and must not contain the answer, both
        // compared after FoldKana.
        if (src.hintWord.empty()) {
            if (const std::string why = CheckText(b.hint); !why.empty()) complain(e, "hint " + why);
            else if (FoldKana(b.hint).find(FoldKana(b.answer)) != std::u32string::npos)
                complain(e, "the hint gives the answer away");
        } else if (!e.hint.empty()) {
            complain(e, "this set numbers its hints; the entry has its own");
        }
        if (const std::string why = CheckText(b.answer); !why.empty()) complain(e, "answer " + why);
        built.push_back(b);
    }
    // Counts the entries in the source, not those built, so an entry that could not be rendered
    // does not cause a second message here.
    if (static_cast<int>(src.entries.size()) != kPerSet) {
        std::fprintf(stderr, "%s: %zu entries (a set has %d)\n", src.path.c_str(), src.entries.size(), kPerSet);
        ++errors;
    }

    // Pinned entries take their places; the rest fill the free places from the easiest up.
    std::vector<Built> placed(kPerSet);
    std::vector<bool> taken(kPerSet, false);
    std::vector<Built> free;
    for (Built& b : built) {
        const int pin = b.entry->pin;
        if (pin >= 0) {
            // The range test must come first, as it guards the index into taken. If two entries
            // are pinned at 7, the earlier one in the file keeps the place and the later one is
            // reported and left out.
            if (pin >= kPerSet || taken[pin]) {
                complain(*b.entry, "cannot be pinned at " + std::to_string(pin));
                continue;
            }
            taken[pin] = true;
            placed[pin] = b;
        } else {
            free.push_back(b);
        }
    }
    // Fewer sweeps come first, then fewer updates: (3, 40), (2, 90), (3, 12) become (2, 90), (3,
    // 12), (3, 40). The sort is stable, so equal entries keep their file order and an unchanged
    // source gives the same numbering each time.
    std::stable_sort(free.begin(), free.end(), [](const Built& a, const Built& b) {
        return a.proof.sweeps != b.proof.sweeps ? a.proof.sweeps < b.proof.sweeps : a.proof.updates < b.proof.updates;
    });
    // The free entries flow round the pinned ones: with place 1 pinned, the two easiest go to
    // places 0 and 2. Entries can be left over only when the source has more than 100, which has
    // been counted as an error above.
    size_t next = 0;
    for (int n = 0; n < kPerSet && next < free.size(); ++n)
        if (!taken[n]) placed[n] = free[next++];
    set.puzzles.clear();
    // Empty places are skipped, so after an error the puzzles close up and an index in set.puzzles
    // can differ from the place. Without errors all 100 places are filled and the two agree, which
    // the quest files and the catalogue rely on. The numbered hint uses the place, without a
    // leading zero.
    for (int n = 0; n < kPerSet; ++n) {
        if (!placed[n].entry) continue;
        if (!src.hintWord.empty()) placed[n].hint = src.hintWord + std::to_string(n);
        set.puzzles.push_back(placed[n]);
    }
    return errors;
}

void WriteSheets(const std::vector<BuiltSet>& sets, const std::string& dir) {
    std::filesystem::create_directories(dir);
    for (const BuiltSet& set : sets) {
        std::vector<SheetTile> tiles;
        for (size_t n = 0; n < set.puzzles.size(); ++n) {
            const Built& b = set.puzzles[n];
            // Where all answers are the same the title is shown instead, since the answer would
            // not say which picture is meant.
            const std::string name = set.source.fixedAnswer.empty() ? b.answer : b.entry->title;
            tiles.push_back({b.picture, TwoDigits(static_cast<int>(n)) + " " + name, b.hint});
        }
        const std::string path = dir + "/set" + TwoDigits(set.source.set) + ".png";
        // A sheet that cannot be written only gives a message. It is not counted as an error, so
        // it does not hold back the quest files.
        if (!WriteContactSheet(path, tiles)) std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
    }
}

// Blind review: per set, sheets of 25 pictures with numbers only (DIR/sheets/setSS-K.png) and, in another
// folder that reviewers are not shown, the key (DIR/keys/setSS.tsv: number, answer, hint), plus an empty
// tally form for the reviewer's names (DIR/forms/setSS.tsv).
void WriteBlindReview(const std::vector<BuiltSet>& sets, const std::string& dir, const std::string& name = "") {
    std::filesystem::create_directories(dir + "/sheets");
    std::filesystem::create_directories(dir + "/keys");
    std::filesystem::create_directories(dir + "/forms");
    for (const BuiltSet& set : sets) {
        // A name from the caller takes the place of the set number in all three kinds of file, so
        // Check can name its output after the source file.
        const std::string id = name.empty() ? "set" + TwoDigits(set.source.set) : name;
        std::ofstream key(dir + "/keys/" + id + ".tsv"), form(dir + "/forms/" + id + ".tsv");
        key << "number\tanswer\thint\n";
        form << "number\tname\n";
        // A full set of 100 gives first = 0, 25, 50, 75 and the sheets -1 to -4. With 60 puzzles
        // the inner limit cuts the third sheet to ten pictures.
        for (size_t first = 0; first < set.puzzles.size(); first += 25) {
            std::vector<Picture> pictures;
            for (size_t n = first; n < std::min(set.puzzles.size(), first + 25); ++n) {
                pictures.push_back(set.puzzles[n].picture);
                const Built& b = set.puzzles[n];
                key << TwoDigits(static_cast<int>(n)) << "\t"
                    << (set.source.fixedAnswer.empty() ? b.answer : b.entry->title) << "\t" << b.hint << "\n";
                // The row ends in a tab, which leaves an empty second column to be filled in by
                // hand.
                form << TwoDigits(static_cast<int>(n)) << "\t\n";
            }
            const std::string path = dir + "/sheets/" + id + "-" + std::to_string(first / 25 + 1) + ".png";
            // Passing first keeps the numbers on the picture equal to those in the key and the
            // form: the second sheet starts at 25.
            if (!WriteBlindSheet(path, pictures, static_cast<int>(first)))
                std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
        }
    }
}

// Prints every repeat FindRepeats sees among the sets; returns their number (a missing judgement file is one).
int ReportRepeats(const std::vector<BuiltSet>& sets, const std::string& likenessPath) {
    Likeness likeness;
    std::string error;
    if (!ReadLikeness(likenessPath, likeness, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        // Counts as one error, so a build cannot pass with the comparison left out.
        return 1;
    }
    std::vector<Named> puzzles;
    for (const BuiltSet& set : sets)
        for (size_t n = 0; n < set.puzzles.size(); ++n) {
            const Built& b = set.puzzles[n];
            // Puzzles of a set with a fixed answer are handed over without one, because otherwise
            // all of them would share the same answer. Their titles and pictures are still passed
            // for comparison.
            puzzles.push_back({TwoDigits(set.source.set) + "-" + TwoDigits(static_cast<int>(n)), b.entry->title,
                               set.source.fixedAnswer.empty() ? b.answer : "", set.source.set, b.picture});
        }
    const std::vector<std::string> repeats = FindRepeats(puzzles, likeness);
    for (const std::string& r : repeats) std::fprintf(stderr, "%s\n", r.c_str());
    return static_cast<int>(repeats.size());
}

int Build(int argc, char** argv) {
    std::string root = NUMORIKA_SOURCE_DIR, sheets, blind;
    // Options come in pairs, the name at i and its value at i + 1, hence the step of two from
    // argv[2]. An unknown name ends the run with 2 before any file is read.
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--root") == 0) root = argv[i + 1];
        else if (std::strcmp(argv[i], "--sheets") == 0) sheets = argv[i + 1];
        else if (std::strcmp(argv[i], "--blind") == 0) blind = argv[i + 1];
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    int errors = 0;
    std::vector<BuiltSet> sets(kSets);
    for (int s = 0; s < kSets; ++s) {
        const std::string path = root + "/tools/content/sets/set" + TwoDigits(s) + ".txt";
        std::string error;
        // A set that cannot be read is counted and stays in the vector without puzzles, so the
        // remaining sets are still checked and the loops below simply pass over it.
        if (!ReadSetSource(path, sets[s].source, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ++errors;
            continue;
        }
        // The output names and ids are made from the number inside the file. If it differed from
        // the file's name, two sets could write to the same quest file.
        if (sets[s].source.set != s) {
            std::fprintf(stderr, "%s: says set %d\n", path.c_str(), sets[s].source.set);
            ++errors;
        }
        errors += BuildSet(sets[s]);
    }

    // No two puzzles alike, across all sets: the same picture, the same or a related answer, names of one
    // thing, pictures that differ in a few cells; each unless recorded as different things.
    std::map<Picture, std::string> seen;
    for (const BuiltSet& set : sets)
        for (size_t n = 0; n < set.puzzles.size(); ++n) {
            const std::string name = TwoDigits(set.source.set) + "-" + TwoDigits(static_cast<int>(n)) + " [" +
                                     set.puzzles[n].entry->title + "]";
            // emplace does not replace a picture already in the map, so the first puzzle to use it
            // stays on record. Three equal pictures give two errors, both naming that first one.
            auto [it, fresh] = seen.emplace(set.puzzles[n].picture, name);
            if (!fresh) {
                std::fprintf(stderr, "%s has the same picture as %s\n", name.c_str(), it->second.c_str());
                ++errors;
            }
        }
    errors += ReportRepeats(sets, root + "/tools/content/sets/likeness.txt");

    // The report.
    for (const BuiltSet& set : sets) {
        int good = 0;
        for (const Built& b : set.puzzles) good += b.proof.lineSolvable;
        std::printf("set %02d: %zu puzzles, %d unique and line-solvable, %d repaired (%d pixels)\n", set.source.set,
                    set.puzzles.size(), good, set.repairedPictures, set.repairedPixels);
        for (size_t n = 0; n < set.puzzles.size(); ++n) {
            const Built& b = set.puzzles[n];
            // Sweeps and updates are joined like a decimal number: 3 sweeps and 45 updates print
            // as 3.045. The zero padding makes these read in the same order as the puzzles are
            // placed, as long as updates stay below 1000.
            std::printf("  %02zu difficulty %2d.%03d fill %2d%% repair %zu  %s / %s\n", n, b.proof.sweeps,
                        b.proof.updates, FilledCells(b.picture) / 4, b.entry->repair.size(), b.entry->title.c_str(),
                        b.hint.c_str());
        }
    }
    // Sheets are drawn before the errors end the run, so a set that fails can still be looked at.
    // The message about nothing being written concerns the quest files and the catalogue.
    if (!sheets.empty()) WriteSheets(sets, sheets);
    if (!blind.empty()) WriteBlindReview(sets, blind);
    if (errors) {
        std::fprintf(stderr, "%d errors: nothing written\n", errors);
        return 1;
    }

    // Quest files in AnswerGrid encoding, and the catalogue source.
    for (const BuiltSet& set : sets) {
        // The pictures are joined end to end in puzzle order, with no header and no count.
        // Reaching this point without errors means 100 of them in each set, so position alone
        // identifies a puzzle.
        std::vector<uint8_t> data;
        for (const Built& b : set.puzzles) {
            const auto grid = ToAnswerGrid(b.picture);
            data.insert(data.end(), grid.begin(), grid.end());
        }
        // The set number is padded to three digits: set 7 goes to data007.dat and set 12 to
        // data012.dat.
        const std::string path = root + "/game/quest/data" + std::string(set.source.set < 10 ? "00" : "0") +
                                 std::to_string(set.source.set) + ".dat";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!out) {
            std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
            return 1;
        }
    }
    const std::string catalogue = root + "/assets/catalogue.txt";
    std::ofstream out(catalogue);
    out << "# Catalogue source: the hint and answer of every puzzle, UTF-8, written by numorika-content from\n"
           "# tools/content/sets/ (edit those, not this file). One line per entry in index order\n"
           "# (set x 200 + puzzle x 2 + k): \"SS-NN-h<TAB>hint\" (k = 0) then \"SS-NN-a<TAB>answer\" (k = 1),\n"
           "# SS the set 00-12, NN the puzzle 00-99. Lines starting with '#' are comments.\n";
    // The order of the lines carries the index. Set 3, puzzle 7 has 3 x 200 + 7 x 2 = 614 for its
    // hint and 615 for its answer. This holds because the sets are visited in number order and
    // none has a gap.
    for (const BuiltSet& set : sets)
        for (size_t n = 0; n < set.puzzles.size(); ++n) {
            const std::string id = TwoDigits(set.source.set) + "-" + TwoDigits(static_cast<int>(n));
            out << id << "-h\t" << set.puzzles[n].hint << "\n" << id << "-a\t" << set.puzzles[n].answer << "\n";
        }
    if (!out) {
        std::fprintf(stderr, "%s: cannot be written\n", catalogue.c_str());
        return 1;
    }
    std::printf("wrote 13 quest files and %s\n", catalogue.c_str());
    return 0;
}

// Sets 0-9 climb in difficulty through the game: every entry that is not pinned is dealt out, easiest first,
// to set 0 until it is full, then set 1, and so on. Pinned entries stay in their sets at their places. The
// set files are rewritten with their header, then their pinned entries, then the entries dealt to them,
// each entry's lines as written.
int Rebalance(int argc, char** argv) {
    std::string root = NUMORIKA_SOURCE_DIR;
    // Takes either no arguments or exactly --root DIR; anything else returns 2 before a file is
    // touched.
    if (argc == 4 && std::strcmp(argv[2], "--root") == 0) root = argv[3];
    else if (argc != 2) return 2;
    // Sets 10 to 12 are neither read nor rewritten here.
    constexpr int kGeneralSets = 10;
    // One entry as a piece of source text, with what is needed to decide where it goes. The set it
    // came from matters only when it is pinned.
    struct Block {
        int set;
        bool pinned;
        Proof proof;
        std::vector<std::string> lines;
    };
    std::vector<BuiltSet> sets(kGeneralSets);
    std::vector<std::vector<std::string>> headers(kGeneralSets);
    std::vector<Block> blocks;
    int errors = 0;
    for (int s = 0; s < kGeneralSets; ++s) {
        std::string error;
        const std::string path = root + "/tools/content/sets/set" + TwoDigits(s) + ".txt";
        if (!ReadSetSource(path, sets[s].source, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        // Runs the whole build of the set, both to get the proofs for sorting and to make sure
        // that the set is sound before its text is moved.
        errors += BuildSet(sets[s]);
        const SetSource& src = sets[s].source;
        if (src.entries.empty()) continue;
        headers[s].assign(src.lines.begin(), src.lines.begin() + (src.entries.front().line - 1));
        // The built puzzles are in puzzle order and the entries in file order, so the proofs are
        // looked up by the entry's address.
        std::map<const Entry*, Proof> proofs;
        for (const Built& b : sets[s].puzzles) proofs[b.entry] = b.proof;
        for (size_t k = 0; k < src.entries.size(); ++k) {
            const Entry& e = src.entries[k];
            const size_t begin = e.line - 1;
            const size_t end = k + 1 < src.entries.size() ? src.entries[k + 1].line - 1 : src.lines.size();
            Block b{s, e.pin >= 0, proofs[&e], {src.lines.begin() + begin, src.lines.begin() + end}};
            while (!b.lines.empty() && b.lines.back().find_first_not_of(" \t\r") == std::string::npos) b.lines.pop_back();
            // Blank lines at the end of the block are gone by now. One is written back after each
            // block, so repeated runs do not pile them up.
            blocks.push_back(std::move(b));
        }
    }
    // Past this test each set has exactly 100 entries with distinct pins. The loose blocks then
    // fit the free places exactly, and no entry is lost or left over.
    if (errors) {
        std::fprintf(stderr, "%d errors: the sets must build before they are dealt out\n", errors);
        return 1;
    }
    std::vector<int> room(kGeneralSets, kPerSet);
    // These pointers refer to elements of blocks, which must not grow or be reordered from here
    // on.
    std::vector<const Block*> loose;
    for (const Block& b : blocks)
        if (b.pinned) --room[b.set];
        else loose.push_back(&b);
    // The same order as in BuildSet, now across all ten sets. Ties keep the order of the sets and
    // of the entries within them.
    std::stable_sort(loose.begin(), loose.end(), [](const Block* a, const Block* b) {
        return a->proof.sweeps != b->proof.sweeps ? a->proof.sweeps < b->proof.sweeps
                                                  : a->proof.updates < b->proof.updates;
    });
    size_t next = 0;
    for (int s = 0; s < kGeneralSets; ++s) {
        const std::string path = root + "/tools/content/sets/set" + TwoDigits(s) + ".txt";
        // The new text goes to a file beside the old one and takes its name only once it is
        // complete, so a failed write leaves that set's source whole. All blocks are already in
        // memory, so replacing one set does not disturb those still to be written.
        std::ofstream out(path + ".new");
        for (const std::string& line : headers[s]) out << line << "\n";
        std::vector<const Block*> mine;
        for (const Block& b : blocks)
            if (b.pinned && b.set == s) mine.push_back(&b);
        // If set 0 has 3 pinned entries, it takes the 97 easiest loose ones, and set 1 goes on
        // from number 97 of the sorted list. The order inside the file does not decide the puzzle
        // numbers; BuildSet works those out again.
        for (int n = 0; n < room[s] && next < loose.size(); ++n) mine.push_back(loose[next++]);
        std::vector<int> sweeps;
        for (const Block* b : mine) {
            for (const std::string& line : b->lines) out << line << "\n";
            out << "\n";
            sweeps.push_back(b->proof.sweeps);
        }
        // Buffered text may reach the disk only on closing, so the stream is closed before it is
        // tested and before the rename.
        out.close();
        if (!out || std::rename((path + ".new").c_str(), path.c_str()) != 0) {
            std::fprintf(stderr, "%s: cannot be rewritten\n", path.c_str());
            return 1;
        }
        std::sort(sweeps.begin(), sweeps.end());
        // With 100 entries the median printed is the element at index 50, the upper of the two
        // middle values.
        if (!sweeps.empty())
            std::printf("set %02d: %zu entries, sweeps %d..%d, median %d\n", s, sweeps.size(), sweeps.front(),
                        sweeps.back(), sweeps[sweeps.size() / 2]);
    }
    return 0;
}

// Builds one set file on its own and prints its errors and report, writing nothing.
int Check(int argc, char** argv) {
    int errors = 0;
    std::string sheetDir, blindDir;
    for (int i = 2; i < argc; ++i) {
        // Options and files are read in one pass, so a folder applies only to the files named
        // after it: in "A --sheets D B" only B gets sheets.
        if (std::strcmp(argv[i], "--sheets") == 0 && i + 1 < argc) {
            sheetDir = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--blind") == 0 && i + 1 < argc) {
            blindDir = argv[++i];
            continue;
        }
        BuiltSet set;
        std::string error;
        if (!ReadSetSource(argv[i], set.source, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        errors += BuildSet(set);
        // The judgements are read from the folder of the set file itself, so each file is compared
        // under the likeness.txt beside it. The braces copy the set, and the entry pointers in the
        // copy still refer to the original, which outlives the call.
        errors += ReportRepeats({set}, std::filesystem::path(argv[i]).parent_path() / "likeness.txt");
        if (!sheetDir.empty()) WriteSheets({set}, sheetDir);
        // The stem drops folder and extension: sets/extra.txt gives the name extra.
        if (!blindDir.empty()) WriteBlindReview({set}, blindDir, std::filesystem::path(argv[i]).stem().string());
        int good = 0;
        for (const Built& b : set.puzzles) good += b.proof.lineSolvable;
        std::printf("%s: %zu puzzles, %d unique and line-solvable, %d repaired (%d pixels), %d errors\n", argv[i],
                    set.puzzles.size(), good, set.repairedPictures, set.repairedPixels, errors);
    }
    return errors ? 1 : 0;
}

int Repair(int argc, char** argv) {
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        SetSource src;
        std::string error;
        if (!ReadSetSource(argv[i], src, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        // Keyed by the position of the entry in src.entries, and collected for the whole file so
        // that it is written at most once.
        std::map<int, std::vector<Edit>> repairs;
        for (size_t k = 0; k < src.entries.size(); ++k) {
            const Entry& e = src.entries[k];
            Picture p;
            // An entry that cannot be rendered has no picture to repair and is passed over without
            // a message; Check and Build report it.
            if (!RenderEntry(src, e, p, error)) continue;
            // Two pictures are kept: this one tests the repair the entry already has, while p
            // stays bare. A new search starts from p, so what it finds is a complete repair by
            // itself, within four pixels, and not an addition to the old one.
            Picture repaired = p;
            ApplyEdits(repaired, e.repair);
            if (ProvePicture(repaired).lineSolvable) continue;
            std::vector<Edit> edits;
            if (FindRepair(p, 4, edits)) {
                repairs[static_cast<int>(k)] = edits;
                std::printf("%s:%d [%s] repaired with %zu pixels\n", argv[i], e.line, e.title.c_str(), edits.size());
            } else {
                std::printf("%s:%d [%s] no repair of four pixels: replace it\n", argv[i], e.line, e.title.c_str());
                ++failures;
            }
        }
        // The repairs found are written even if other entries of the file had none; those still
        // make the command return 1.
        if (!repairs.empty() && !WriteRepairs(src, repairs, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    return failures ? 1 : 0;
}

bool ParseSurveyOptions(int argc, char** argv, int from, RenderOptions& options) {
    for (int i = from; i < argc; ++i) {
        // rfind with position 0 tests whether the word starts with the prefix, and the number is
        // read just behind the equals sign. Only the options named are changed, so the caller must
        // have put the font's defaults in first. Any other word makes the parse fail.
        const std::string w = argv[i];
        if (w == "stretch") options.stretch = true;
        else if (w.rfind("thicken=", 0) == 0) options.thicken = std::strtof(w.c_str() + 8, nullptr);
        else if (w.rfind("threshold=", 0) == 0) options.threshold = std::strtof(w.c_str() + 10, nullptr);
        else if (w.rfind("size=", 0) == 0) options.size = std::strtof(w.c_str() + 5, nullptr);
        else return false;
    }
    return true;
}

int Survey(int argc, char** argv) {
    if (argc < 6) return 2;
    const std::string font = argv[2], dir = argv[5];
    // Both ends are hexadecimal without the U+ prefix, and the last code point is included.
    const uint32_t first = std::strtoul(argv[3], nullptr, 16), last = std::strtoul(argv[4], nullptr, 16);
    RenderOptions options = DefaultOptions(font);
    if (!ParseSurveyOptions(argc, argv, 6, options)) return 2;
    std::filesystem::create_directories(dir);
    std::vector<SheetTile> tiles;
    // Writes the tiles gathered so far and empties the list. The file is named after the font and
    // the code point of its first tile, taken from the label up to the space: "2603 r" gives 2603.
    // An empty list writes nothing, so the call after the loop does no harm when the last sheet
    // was just full.
    auto flush = [&] {
        if (tiles.empty()) return;
        WriteContactSheet(dir + "/" + font + "-" + tiles.front().label.substr(0, tiles.front().label.find(' ')) + ".png", tiles);
        tiles.clear();
    };
    for (uint32_t cp = first; cp <= last; ++cp) {
        if (!HasGlyph(font, cp)) continue;
        Picture p;
        std::string error;
        if (!RenderGlyph(font, cp, options, p, error)) continue;
        const Proof proof = ProvePicture(p);
        std::vector<Edit> edits;
        // A repair is sought only when the bare glyph fails, so edits stays empty for a glyph that
        // is good as it is. The verdicts below tell "ok" from "repair" by that.
        const bool ok = proof.lineSolvable || FindRepair(p, 4, edits);
        std::string editText;
        for (const Edit& e : edits) editText += " " + EditText(e);
        Picture shown = p;
        ApplyEdits(shown, edits);
        const int fill = FilledCells(shown);
        // Tab-separated columns: code point, percentage filled, verdict, sweeps, edits. The
        // percentage is that of the picture with the edits in, but the sweeps come from the proof
        // of the bare glyph.
        std::printf("U+%04X\t%d\t%s\t%d\t%s\n", cp, fill / 4, ok ? (edits.empty() ? "ok" : "repair") : "fail",
                    proof.sweeps, editText.c_str());
        char label[32];
        // The space after the digits is there even when no mark follows, because the file name is
        // cut at it.
        std::snprintf(label, sizeof label, "%04X %s", cp, ok ? (edits.empty() ? "" : "r") : "X");
        tiles.push_back({shown, label, std::to_string(fill / 4) + "%"});
        if (tiles.size() == 100) flush();
    }
    flush();
    return 0;
}

int Show(int argc, char** argv) {
    if (argc < 4) return 2;
    RenderOptions options = DefaultOptions(argv[2]);
    if (!ParseSurveyOptions(argc, argv, 4, options)) return 2;
    Picture p;
    std::string error;
    // The code point may be given as U+2603 or as 2603: a leading U skips two characters, and the
    // rest is read as hexadecimal.
    if (!RenderGlyph(argv[2], std::strtoul(argv[3] + (argv[3][0] == 'U' ? 2 : 0), nullptr, 16), options, p, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Judges the glyph exactly as rendered, without looking for a repair, so the outcome reflects
    // the font and the options alone.
    const Proof proof = ProvePicture(p);
    // PictureText ends in a line break, so the summary starts on a line of its own.
    std::printf("%sfill %d%% %s\n", PictureText(p).c_str(), FilledCells(p) / 4,
                proof.lineSolvable ? "line-solvable" : proof.unique ? "unique, needs search" : "not unique");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Each command gets the whole argument list and reads its own from argv[2] on. Without a
    // command the name is empty, matches nothing and leads to the usage text.
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "build") return Build(argc, argv);
    if (command == "repair") return Repair(argc, argv);
    if (command == "check") return Check(argc, argv);
    if (command == "survey") return Survey(argc, argv);
    if (command == "show") return Show(argc, argv);
    if (command == "rebalance") return Rebalance(argc, argv);
    std::fprintf(stderr,
                 "usage: numorika-content build [--root DIR] [--sheets DIR] [--blind DIR]\n"
                 "       numorika-content check [--sheets DIR] [--blind DIR] SETFILE...\n"
                 "       numorika-content repair SETFILE...\n"
                 "       numorika-content survey FONT FIRST LAST DIR [thicken=PCT threshold=F size=F stretch]\n"
                 "       numorika-content show FONT U+XXXX [options]\n"
                 "       numorika-content rebalance [--root DIR]\n");
    // The exit codes are shared by the commands: 2 for a wrong call, 1 for errors in the content
    // or files, 0 for success.
    return 2;
}
