// Name and picture likeness for the content build.
#include "likeness.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace content {

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = text[i];
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const unsigned char cb = text[i + k];
            ok &= (cb >> 6) == 2;
            cp = cp << 6 | (cb & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        i += ok ? len : 1;
    }
    return out;
}

std::u32string FoldKana(const std::string& text) {
    std::u32string s = DecodeUtf8(text);
    for (char32_t& c : s)
        if (c >= U'ァ' && c <= U'ヶ') c -= U'ァ' - U'ぁ';
    return s;
}

bool NamesRelated(const std::string& a, const std::string& b) {
    std::u32string x = FoldKana(a), y = FoldKana(b);
    if (x.size() > y.size()) std::swap(x, y);
    if (x == y) return true;
    if (x.size() < 2) return false;
    return y.compare(0, x.size(), x) == 0 || y.compare(y.size() - x.size(), x.size(), x) == 0;
}

double PictureDistance(const Picture& a, const Picture& b) {
    int either = 0;
    for (int i = 0; i < 400; ++i) either += a[i] || b[i];
    if (either == 0) return 0;
    int best = 400;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            int differ = 0;
            for (int r = 0; r < 20; ++r)
                for (int c = 0; c < 20; ++c) {
                    const int sr = r - dr, sc = c - dc;
                    const bool inA = sr >= 0 && sr < 20 && sc >= 0 && sc < 20 && a[sr * 20 + sc];
                    differ += inA != (b[r * 20 + c] != 0);
                }
            best = std::min(best, differ);
        }
    return static_cast<double>(best) / either;
}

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
    for (const Named& p : puzzles)
        if (!p.answer.empty()) byAnswer.emplace(p.answer, &p);
    for (const std::vector<std::string>& group : likeness.same) {
        std::vector<const Named*> present;
        for (const std::string& name : group)
            if (auto it = byAnswer.find(name); it != byAnswer.end()) present.push_back(it->second);
        for (size_t k = 1; k < present.size(); ++k)
            found.push_back(who(*present[k]) + " names the same thing as " + who(*present[0]));
    }
    for (size_t i = 0; i < puzzles.size(); ++i)
        for (size_t j = i + 1; j < puzzles.size(); ++j) {
            const Named &p = puzzles[i], &q = puzzles[j];
            if (likeness.Distinct(p.title, q.title)) continue;
            if (!p.answer.empty() && !q.answer.empty() && NamesRelated(p.answer, q.answer))
                found.push_back(who(q) + (FoldKana(p.answer) == FoldKana(q.answer) ? " has the same answer as "
                                                                                     : " has an answer related to ") +
                                who(p));
            else if (!(p.set == 11 && q.set == 11) && PictureDistance(p.picture, q.picture) < kAlikePictures)
                found.push_back(who(q) + " looks like " + who(p));
        }
    return found;
}

}  // namespace content
