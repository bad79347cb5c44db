// Name and picture likeness for the content build.
#include "likeness.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string_view>

namespace content {

// Never fails: each byte that does not start a complete, well-formed sequence yields one U+FFFD,
// and decoding resumes at the next byte.
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = text[i];
        // The leading bits give the length: 110 for two bytes, 1110 for three, 11110 for four. A
        // stray continuation byte gets 0.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload of the lead byte, 0x0F for three bytes. E3 81 82 goes from 3
        // to 0xC1 to 0x3042, which is あ.
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const unsigned char cb = text[i + k];
            ok &= (cb >> 6) == 2;
            cp = cp << 6 | (cb & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad continuation byte only the lead byte is skipped, so a valid character right
        // behind it is not swallowed.
        i += ok ? len : 1;
    }
    return out;
}

std::u32string FoldKana(const std::string& text) {
    std::u32string s = DecodeUtf8(text);
    // Both kana blocks have the same order, so one fixed offset turns イヌ into いぬ. Characters
    // outside the range, such as the long vowel mark, stay as they are.
    for (char32_t& c : s)
        if (c >= U'ァ' && c <= U'ヶ') c -= U'ァ' - U'ぁ';
    return s;
}

namespace {

bool FoldedNamesRelated(std::u32string_view x, std::u32string_view y) {
    // From here on x is the shorter name, which the substr arithmetic below relies on.
    if (x.size() > y.size()) std::swap(x, y);
    if (x == y) return true;
    // One shared character is too weak a link, so single-character names are related only when
    // equal, which was checked above.
    if (x.size() < 2) return false;
    // Only a match at the start or end counts: いぬ is related to こいぬ, but not to a name that has it
    // in the middle.
    return y.substr(0, x.size()) == x || y.substr(y.size() - x.size()) == x;
}

}  // namespace

bool NamesRelated(const std::string& a, const std::string& b) { return FoldedNamesRelated(FoldKana(a), FoldKana(b)); }

namespace {

// A picture as 20 rows of bits, bit c for column c: a shift is a bit shift and a row offset.
using Rows = std::array<uint32_t, 20>;

Rows ToRows(const Picture& p) {
    Rows rows{};
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c)
            if (p[r * 20 + c]) rows[r] |= 1u << c;
    return rows;
}

// Tries a shifted by up to one cell in each direction and divides the fewest differing cells by
// the cells inked in either unshifted picture. As the zero shift is among the nine, the result
// stays within 0 to 1; two blank pictures give 0.
double RowsDistance(const Rows& ra, const Rows& rb) {
    int either = 0;
    for (int r = 0; r < 20; ++r) either += std::popcount(ra[r] | rb[r]);
    if (either == 0) return 0;
    constexpr uint32_t kColumns = (1u << 20) - 1;
    int best = 400;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            int differ = 0;
            for (int r = 0; r < 20; ++r) {
                const int sr = r - dr;  // the row of a that lands on row r
                uint32_t moved = sr >= 0 && sr < 20 ? ra[sr] : 0;
                // The mask drops ink pushed past column 19, as the right shift does past column 0;
                // without it those bits would count as differences.
                moved = (dc >= 0 ? moved << dc : moved >> -dc) & kColumns;
                differ += std::popcount(moved ^ rb[r]);
            }
            best = std::min(best, differ);
        }
    return static_cast<double>(best) / either;
}

// A picture's shape: its ink's bounding box centred in a square, as 10 x 10 coverage (0..1).
using Shape = std::array<float, 100>;

Shape ToShape(const Picture& p) {
    int r0 = 20, r1 = -1, c0 = 20, c1 = -1;
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c)
            if (p[r * 20 + c]) r0 = std::min(r0, r), r1 = std::max(r1, r), c0 = std::min(c0, c), c1 = std::max(c1, c);
    Shape shape{};
    if (r1 < 0) return shape;
    const int h = r1 - r0 + 1, w = c1 - c0 + 1, side = std::max(h, w);
    // The square can reach beyond the picture: ink 20 wide and 4 high in the top rows gives top =
    // -8. The range check in the loop treats such cells as paper.
    const int top = r0 - (side - h) / 2, left = c0 - (side - w) / 2;
    // Each of the side x side cells spreads over a 10 x 10 grid: cut both into side * 10 sub-steps.
    for (int y = 0; y < side * 10; ++y)
        for (int x = 0; x < side * 10; ++x) {
            // Dividing by 10 gives the picture cell and dividing by side the grid cell. Each grid
            // cell collects side * side sub-steps, so full ink adds up to 1.
            const int r = top + y / 10, c = left + x / 10;
            if (r >= 0 && r < 20 && c >= 0 && c < 20 && p[r * 20 + c])
                shape[(y / side) * 10 + x / side] += 1.0f / (side * side);
        }
    return shape;
}

// The summed difference over the summed maximum: 0 for equal shapes, 1 for shapes that share no
// ink, and 0 when both are blank.
double ShapesDistance(const Shape& a, const Shape& b) {
    double differ = 0, either = 0;
    for (int i = 0; i < 100; ++i) differ += std::abs(a[i] - b[i]), either += std::max(a[i], b[i]);
    return either > 0 ? differ / either : 0;
}

}  // namespace

// Ignores where the ink sits and how large it is, unlike PictureDistance, which forgives only a
// shift of one cell.
double ShapeDistance(const Picture& a, const Picture& b) { return ShapesDistance(ToShape(a), ToShape(b)); }

double PictureDistance(const Picture& a, const Picture& b) { return RowsDistance(ToRows(a), ToRows(b)); }

// Adds to what likeness already holds and stops at the first malformed line, keeping the entries
// read before it.
bool ReadLikeness(const std::string& path, Likeness& likeness, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string kind;
        std::vector<std::string> names;
        words >> kind;
        for (std::string w; words >> w;) names.push_back(w);
        if (kind == "same" && names.size() >= 2) {
            likeness.same.push_back(names);
        } else if (kind == "distinct" && names.size() == 2) {
            // Stored in both orders, so a lookup need not know which name comes first.
            likeness.distinct.insert({names[0], names[1]});
            likeness.distinct.insert({names[1], names[0]});
        } else {
            error = path + ":" + std::to_string(number) + ": expected \"same NAME NAME...\" or \"distinct NAME NAME\"";
            return false;
        }
    }
    return true;
}

std::vector<std::string> FindRepeats(const std::vector<Named>& puzzles, const Likeness& likeness) {
    std::vector<std::string> found;
    auto who = [](const Named& p) { return p.id + " [" + p.title + "]"; };
    std::map<std::string, const Named*> byAnswer;
    // emplace keeps the first puzzle for an answer; later ones with the same answer are left to
    // the pair loop below.
    for (const Named& p : puzzles)
        if (!p.answer.empty()) byAnswer.emplace(p.answer, &p);
    for (const std::vector<std::string>& group : likeness.same) {
        std::vector<const Named*> present;
        for (const std::string& name : group)
            if (auto it = byAnswer.find(name); it != byAnswer.end()) present.push_back(it->second);
        // Each later member is reported against the first one present, so three present members
        // give two lines and a single one gives none.
        for (size_t k = 1; k < present.size(); ++k)
            found.push_back(who(*present[k]) + " names the same thing as " + who(*present[0]));
    }
    // Folded names and bit rows once, so the pairs below cost a compare and a few popcounts each.
    std::vector<std::u32string> folded;
    std::vector<Rows> rows;
    std::vector<Shape> shapes;
    for (const Named& p : puzzles) {
        folded.push_back(FoldKana(p.answer));
        rows.push_back(ToRows(p.picture));
        shapes.push_back(ToShape(p.picture));
    }
    // Visits each pair once with p as the earlier puzzle; the message names the later one first.
    for (size_t i = 0; i < puzzles.size(); ++i)
        for (size_t j = i + 1; j < puzzles.size(); ++j) {
            const Named &p = puzzles[i], &q = puzzles[j];
            // Names are tested before pictures, so a pair gets at most one message. Two puzzles of
            // set 11 are compared by name only.
            const char* what = nullptr;
            if (!p.answer.empty() && !q.answer.empty() && FoldedNamesRelated(folded[i], folded[j]))
                what = folded[i] == folded[j] ? " has the same answer as " : " has an answer related to ";
            else if (!(p.set == 11 && q.set == 11) && (RowsDistance(rows[i], rows[j]) < kAlikePictures ||
                                                        ShapesDistance(shapes[i], shapes[j]) < kAlikeShapes))
                what = " looks like ";
            // Exemptions are looked up by title, whereas the same groups above match answers.
            if (what && !likeness.Distinct(p.title, q.title)) found.push_back(who(q) + what + who(p));
        }
    return found;
}

}  // namespace content
