// Build tool: converts the game's UTF-8 text sources to Shift-JIS (code page 932) bytes in a C++ source.
//
//   sjis-texts catalogue IN.txt OUT.cpp    the 2600 hint and answer texts, in index order
//   sjis-texts named IN.txt OUT.cpp        named texts: each line "name<TAB>text"
//   sjis-texts lists IN.txt OUT.cpp HEADER lists of lines: "@name" starts a list, then "index<TAB>text"
//                                          per line, numbered from 0; an empty text is an empty line
//
// Source format: '#' starts a comment line, empty lines are skipped; a line holding a TAB keeps what
// follows the first TAB (the part before it is a key for people), otherwise the whole line is the text.
// Fails (exit 1, naming the line) on a text that is empty, does not convert, or is longer than its limit.
// The output is written to a temporary file and replaces the old one only when it changed.
#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string name;  // key before the TAB (named texts: the C++ name; lists: the line's index)
    std::string list;  // lists: the C++ name of the list the line belongs to
    std::string sjis;
    int line = 0;
};

bool ToSjis(const std::string& utf8, std::string& out) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    out.assign(utf8.size() * 2 + 8, '\0');
    char* src = const_cast<char*>(utf8.data());
    char* dst = out.data();
    size_t srcLeft = utf8.size(), dstLeft = out.size();
    size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1) || srcLeft) return false;
    out.resize(out.size() - dstLeft);
    return true;
}

// lists: "@name" lines start a list instead of being texts, and a text may be empty (an empty line that
// keeps its place on the page).
bool ReadEntries(const char* path, std::vector<Entry>& entries, bool lists) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "%s: cannot open\n", path);
        return false;
    }
    std::string raw;
    int line = 0;
    bool ok = true;
    std::string list;
    while (std::getline(in, raw)) {
        ++line;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (raw.empty() || raw[0] == '#') continue;
        if (lists && raw[0] == '@') {
            list = raw.substr(1);
            continue;
        }
        Entry e;
        e.line = line;
        e.list = list;
        std::string text = raw;
        if (auto tab = raw.find('\t'); tab != std::string::npos) {
            e.name = raw.substr(0, tab);
            text = raw.substr(tab + 1);
        }
        if (text.empty() && !lists) {
            std::fprintf(stderr, "%s:%d: empty text\n", path, line);
            ok = false;
        } else if (!ToSjis(text, e.sjis)) {
            std::fprintf(stderr, "%s:%d: \"%s\" has a character without a Shift-JIS form\n", path, line, text.c_str());
            ok = false;
        }
        entries.push_back(e);
    }
    return ok;
}

std::string Bytes(const std::string& s) {
    std::ostringstream out;
    out << '{';
    // char is signed here: bytes above 0x7F are written as their negative values.
    for (unsigned char c : s) out << (c > 0x7F ? int(c) - 256 : int(c)) << ',';
    out << "0}";
    return out.str();
}

bool WriteIfChanged(const char* path, const std::string& text) {
    std::ifstream old(path, std::ios::binary);
    if (old && std::string((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>()) == text) return true;
    std::string temp = std::string(path) + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) return false;
    }
    return std::rename(temp.c_str(), path) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (argc != (mode == "lists" ? 5 : 4)) {
        std::fprintf(stderr, "usage: sjis-texts catalogue|named IN.txt OUT.cpp, or sjis-texts lists IN.txt OUT.cpp HEADER\n");
        return 2;
    }
    std::vector<Entry> entries;
    bool ok = ReadEntries(argv[2], entries, mode == "lists");
    std::ostringstream out;
    out << "// Generated from " << argv[2] << " by sjis-texts; do not edit.\n";
    if (mode == "catalogue") {
        constexpr int kEntries = 2600, kMaxBytes = 20;
        for (const Entry& e : entries)
            if (e.sjis.size() > kMaxBytes) {
                std::fprintf(stderr, "%s:%d: %zu bytes in Shift-JIS, at most %d\n", argv[2], e.line, e.sjis.size(), kMaxBytes);
                ok = false;
            }
        if (entries.size() != kEntries) {
            std::fprintf(stderr, "%s: %zu texts, expected %d\n", argv[2], entries.size(), kEntries);
            ok = false;
        }
        if (!ok) return 1;
        out << "#include \"puzzle/catalogue.h\"\n\nnamespace {\nconst char kTexts[" << kEntries << "][" << kMaxBytes + 1
            << "] = {\n";
        for (const Entry& e : entries) out << "    " << Bytes(e.sjis) << ",\n";
        out << "};\n}  // namespace\n\nconst char* CatalogueText(int index) {\n"
               "    return index >= 0 && index < kCatalogueSize ? kTexts[index] : \"\";\n}\n";
    } else if (mode == "named") {
        for (const Entry& e : entries)
            if (e.name.empty()) {
                std::fprintf(stderr, "%s:%d: a named text needs \"name<TAB>text\"\n", argv[2], e.line);
                ok = false;
            }
        if (!ok) return 1;
        out << "#include \"puzzle/texts.h\"\n\n";
        for (const Entry& e : entries)
            out << "extern const char " << e.name << "[" << e.sjis.size() + 1 << "] = " << Bytes(e.sjis) << ";\n";
    } else if (mode == "lists") {
        // Each line must carry its own index, so a line lost or added (an editor dropping a trailing TAB
        // turns "3<TAB>" into the text "3") fails here instead of moving the rest of the page.
        std::vector<std::pair<std::string, int>> lists;  // name, number of lines
        for (const Entry& e : entries) {
            if (e.list.empty()) {
                std::fprintf(stderr, "%s:%d: a line before the first \"@name\"\n", argv[2], e.line);
                ok = false;
                continue;
            }
            if (lists.empty() || lists.back().first != e.list) lists.push_back({e.list, 0});
            if (e.name != std::to_string(lists.back().second)) {
                std::fprintf(stderr, "%s:%d: line %d of %s needs \"%d<TAB>text\"\n", argv[2], e.line,
                             lists.back().second, e.list.c_str(), lists.back().second);
                ok = false;
            }
            ++lists.back().second;
        }
        if (!ok) return 1;
        out << "#include \"" << argv[4] << "\"\n\nnamespace {\n";
        for (const Entry& e : entries) out << "const char " << e.list << "_" << e.name << "[] = " << Bytes(e.sjis) << ";\n";
        out << "}  // namespace\n";
        for (const auto& [name, count] : lists) {
            out << "\nextern const char* const " << name << "[" << count << "] = {\n";
            for (int i = 0; i < count; ++i) out << "    " << name << "_" << i << ",\n";
            out << "};\n";
        }
    } else {
        std::fprintf(stderr, "sjis-texts: unknown mode %s\n", argv[1]);
        return 2;
    }
    if (!WriteIfChanged(argv[3], out.str())) {
        std::fprintf(stderr, "sjis-texts: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
