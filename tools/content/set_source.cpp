// Reading and rewriting the per-set source files, and rendering an entry's picture from its origin.
#include "set_source.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "likeness.h"

namespace content {

namespace {

// Turns a set file into a SetSource, draws single entries from it and puts new repairs back into
// the file. ReadSetSource walks the lines once: directives fill the SetSource until the first
// title, and from there each line belongs to the latest entry. It keeps the raw lines and the line
// index of each entry's picture and repair, which WriteRepairs later uses to place its changes.
// RenderEntry picks the renderer by origin and, for layered pictures, looks up the part pictures
// stored while reading. Reading must therefore come before both.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Splits on runs of whitespace, so several spaces between words count as one and no word is ever
// empty.
std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Appends to lines without clearing them, so the caller passes an empty vector. A trailing
// carriage return is dropped, which makes files with Windows line ends parse like the others.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream in(path);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return true;
}

// Reads 20 rows of 20 cells starting at lines[at]; mapping gives each character's value, -1 for invalid.
bool ReadGrid(const std::vector<std::string>& lines, size_t at, int (*mapping)(char), Picture& out) {
    // Too few lines left is an ordinary failure, not an access past the end: with 30 lines, at may
    // be 10 at most.
    if (at + 20 > lines.size()) return false;
    for (int r = 0; r < 20; ++r) {
        // Rows may be indented, since the length is checked after trimming. Blank or comment lines
        // inside a grid are not skipped; a blank one fails the length check.
        const std::string row = Trim(lines[at + r]);
        if (row.size() != 20) return false;
        for (int c = 0; c < 20; ++c) {
            const int v = mapping(row[c]);
            if (v < 0) return false;
            // Cells are written as they are read, so after a failure out may hold the rows before
            // the bad one.
            out[r * 20 + c] = static_cast<uint8_t>(v);
        }
    }
    return true;
}

int PictureCell(char ch) { return ch == '#' ? 1 : ch == '.' ? 0 : -1; }
// The values match the layering in RenderEntry: 1 inks a cell, 2 erases it and 0 leaves what lower
// layers drew.
int PartCell(char ch) { return ch == '#' ? 1 : ch == 'o' ? 2 : ch == '.' ? 0 : -1; }

// Reads "key=value" render options; returns false on an unknown one.
bool ReadOptions(const std::vector<std::string>& words, size_t from, RenderOptions& options, std::string* font) {
    for (size_t i = from; i < words.size(); ++i) {
        const std::string& w = words[i];
        const size_t eq = w.find('=');
        // For "threshold=0.4", eq is 9, the key is "threshold" and the value "0.4". A bare flag
        // such as "mirror" has no '=', so the whole word becomes the key and the value stays
        // empty.
        const std::string key = w.substr(0, eq), value = eq == std::string::npos ? "" : w.substr(eq + 1);
        if (key == "stretch" && value.empty()) options.stretch = true;
        else if (key == "mirror" && value.empty()) options.mirror = true;
        else if (key == "solid" && value.empty()) options.solid = true;
        else if (key == "thicken" && !value.empty()) options.thicken = std::strtof(value.c_str(), nullptr);
        else if (key == "threshold" && !value.empty()) options.threshold = std::strtof(value.c_str(), nullptr);
        else if (key == "size" && !value.empty()) options.size = std::strtof(value.c_str(), nullptr);
        else if (key == "font" && font && !value.empty()) *font = value;
        else return false;
    }
    return true;
}

// Fills parts by name; a name that occurs twice keeps the later picture. Blank and comment lines
// are allowed between parts, but not between a part's name and its rows.
bool ReadParts(const std::string& path, std::map<std::string, Picture>& parts, std::string& error) {
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) {
        error = path + ": cannot be read";
        return false;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Trim(lines[i]);
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> words = Words(line);
        if (words.size() != 2 || words[0] != "part") {
            error = path + ":" + std::to_string(i + 1) + ": expected 'part NAME'";
            return false;
        }
        Picture p{};
        if (!ReadGrid(lines, i + 1, PartCell, p)) {
            // The rows start one line below the name, so their first line is index i + 1, which is
            // i + 2 when counted from 1.
            error = path + ":" + std::to_string(i + 2) + ": a part needs 20 rows of 20 cells ('#', 'o', '.')";
            return false;
        }
        parts[words[1]] = p;
        // Skips the rows just read; the loop's own step then moves past the last one. Without
        // this, rows starting with '#' would pass as comments and the others as broken part lines.
        i += 20;
    }
    return true;
}

}  // namespace

bool ReadSetSource(const std::string& path, SetSource& source, std::string& error) {
    // Starts from an empty source, so nothing of an earlier read survives in it, not even when
    // this one fails.
    source = SetSource{};
    source.path = path;
    if (!ReadLines(path, source.lines)) {
        error = path + ": cannot be read";
        return false;
    }
    const std::vector<std::string>& lines = source.lines;
    Entry* entry = nullptr;
    bool hasOrigin = false;
    // Takes a 0-based index and reports it counted from 1. It returns false so that a caller can
    // set the message and leave in one statement.
    auto fail = [&](size_t i, const std::string& what) {
        error = path + ":" + std::to_string(i + 1) + ": " + what;
        return false;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Trim(lines[i]);
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3) return fail(i, "a title is written [TEXT]");
            // An entry's picture may come anywhere among its lines, so its absence shows only when
            // the next title arrives. The message points at the title of the incomplete entry; its
            // line is already counted from 1, hence the - 1 before fail adds it back.
            if (entry && !hasOrigin) return fail(entry->line - 1, "entry has no picture");
            source.entries.emplace_back();
            // Growing the vector may move the entries, so this pointer is taken anew after every
            // addition and no older one may be used.
            entry = &source.entries.back();
            entry->line = static_cast<int>(i + 1);
            entry->title = line.substr(1, line.size() - 2);
            hasOrigin = false;
            continue;
        }
        const std::vector<std::string> words = Words(line);
        const std::string& key = words[0];
        const std::string rest = Trim(line.substr(key.size()));
        // Directives are recognised only before the first title. Parts are thus loaded before any
        // face entry checks its names against them.
        if (!entry) {
            if (key == "set" && words.size() == 2) source.set = std::atoi(words[1].c_str());
            else if (key == "hints" && words.size() == 3 && words[1] == "numbered") source.hintWord = words[2];
            else if (key == "answers" && words.size() == 2) source.fixedAnswer = words[1];
            else if (key == "parts" && words.size() == 2) {
                // The parts file is sought beside the set file: for "sets/a.txt" dir is "sets/",
                // and for a bare file name it is empty, which leaves the name relative to the
                // working directory.
                const size_t slash = path.find_last_of('/');
                const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
                if (!ReadParts(dir + words[1], source.parts, error)) return false;
            } else
                return fail(i, "unknown directive '" + key + "'");
            continue;
        }
        if (key == "hint") {
            entry->hint = rest;
        } else if (key == "at" && words.size() == 2) {
            entry->pin = std::atoi(words[1].c_str());
        } else if (key == "repair") {
            // A further repair line replaces the edits of an earlier one instead of adding to
            // them, and repairLine then points at the later line.
            entry->repair.clear();
            for (size_t k = 1; k < words.size(); ++k) {
                Edit e;
                if (!ParseEdit(words[k], e)) return fail(i, "bad edit '" + words[k] + "' (write r4c5+ or r4c5-)");
                entry->repair.push_back(e);
            }
            entry->repairLine = static_cast<int>(i);
        } else if (hasOrigin && (key == "glyph" || key == "kanji" || key == "grid" || key == "face" || key == "icon")) {
            // Tested before the branches for the single kinds, so a second picture is refused here
            // and cannot overwrite the first.
            return fail(i, "entry has two pictures");
        } else if (key == "glyph") {
            if (words.size() < 3 || words[2].rfind("U+", 0) != 0) return fail(i, "write glyph FONT U+XXXX [options]");
            entry->origin = Origin::Glyph;
            entry->font = words[1];
            if (FontPath(entry->font).empty()) return fail(i, "unknown font '" + entry->font + "'");
            // Skips the two characters "U+" and reads the rest as hexadecimal: "U+2605" gives
            // 0x2605.
            entry->codepoint = static_cast<uint32_t>(std::strtoul(words[2].c_str() + 2, nullptr, 16));
            // The font's defaults go in first, so that the options on the line override them and
            // the rest keep values suited to the font.
            entry->options = DefaultOptions(entry->font);
            if (!ReadOptions(words, 3, entry->options, nullptr)) return fail(i, "unknown render option");
            hasOrigin = true;
            entry->pictureEndLine = static_cast<int>(i);
            entry->originText = line;
        } else if (key == "icon") {
            if (words.size() < 3) return fail(i, "write icon SOURCE NAME [options]");
            entry->origin = Origin::Icon;
            // For an icon, font holds the icon set's name, which IconPath later uses as a folder.
            entry->font = words[1];
            if (!IsIconSource(entry->font)) return fail(i, "unknown icon set '" + entry->font + "'");
            entry->icon = words[2];
            entry->options = RenderOptions{};
            // Icons have no font to take defaults from, so their starting values are set here;
            // options on the line still override them.
            entry->options.thicken = 0.0f;
            entry->options.threshold = 0.45f;
            if (!ReadOptions(words, 3, entry->options, nullptr)) return fail(i, "unknown render option");
            hasOrigin = true;
            entry->pictureEndLine = static_cast<int>(i);
            entry->originText = line;
        } else if (key == "kanji") {
            // The size is counted in code points, not bytes: 猫 is three bytes in UTF-8 but one
            // character here. A missing word gives an empty string and fails the same test.
            const std::u32string ch = words.size() >= 2 ? DecodeUtf8(words[1]) : U"";
            if (ch.size() != 1) return fail(i, "write kanji CHAR [options]");
            entry->origin = Origin::Glyph;
            entry->font = "notocjk";
            // The font is looked for ahead of the other options because the defaults depend on it.
            // ReadOptions meets the same word again below and stores the same value.
            for (size_t k = 2; k < words.size(); ++k)
                if (words[k].rfind("font=", 0) == 0) entry->font = words[k].substr(5);
            if (FontPath(entry->font).empty()) return fail(i, "unknown font '" + entry->font + "'");
            entry->codepoint = ch[0];
            entry->options = DefaultOptions(entry->font);
            if (!ReadOptions(words, 2, entry->options, &entry->font)) return fail(i, "unknown render option");
            hasOrigin = true;
            entry->pictureEndLine = static_cast<int>(i);
            entry->originText = line;
        } else if (key == "grid" && words.size() == 1) {
            entry->origin = Origin::Grid;
            if (!ReadGrid(lines, i + 1, PictureCell, entry->grid))
                return fail(i + 1, "a grid needs 20 rows of 20 cells ('#' picture, '.' empty)");
            // Moves to the last grid row, so the loop goes on after the grid and pictureEndLine
            // marks that row. With "grid" at index 10 the rows are 11 to 30, and a new repair line
            // goes in after 30.
            i += 20;
            hasOrigin = true;
            entry->pictureEndLine = static_cast<int>(i);
            entry->originText = "grid";
        } else if (key == "face" && words.size() >= 2) {
            entry->origin = Origin::Face;
            entry->parts.assign(words.begin() + 1, words.end());
            // Checking the names now gives a message with a line number and lets RenderEntry look
            // them up without a test of its own.
            for (const std::string& part : entry->parts)
                if (!source.parts.count(part)) return fail(i, "unknown part '" + part + "'");
            hasOrigin = true;
            entry->pictureEndLine = static_cast<int>(i);
            entry->originText = line;
        } else {
            return fail(i, "unknown line '" + key + "'");
        }
    }
    // The last entry has no following title to trigger the check above, so it is made here.
    if (entry && !hasOrigin) return fail(entry->line - 1, "entry has no picture");
    // The set number starts at -1, so a file without a set directive is refused here too.
    if (source.set < 0 || source.set > 12) {
        error = path + ": needs 'set N' with N from 0 to 12";
        return false;
    }
    return true;
}

// Names must match exactly, including case, because the same text becomes part of the path in
// IconPath.
bool IsIconSource(const std::string& source) {
    static const char* const kSources[] = {"game-icons", "fluent-emoji-high-contrast", "ph", "tabler",
                                           "healthicons", "pixelarticons", "mdi"};
    for (const char* s : kSources)
        if (source == s) return true;
    return false;
}

std::string IconPath(const std::string& source, const std::string& name) {
    const char* dir = std::getenv("NUMORIKA_CONTENT_ICONS");
    // An empty environment variable counts as unset and gives the build folder.
    const std::string root = dir && *dir ? dir : std::string(NUMORIKA_SOURCE_DIR) + "/build/content-icons";
    return root + "/" + source + "/" + name + ".png";
}

bool RenderEntry(const SetSource& source, const Entry& entry, Picture& picture, std::string& error) {
    switch (entry.origin) {
        case Origin::Icon:
            return RenderIcon(IconPath(entry.font, entry.icon), entry.options, picture, error);
        case Origin::Grid:
            picture = entry.grid;
            return true;
        case Origin::Glyph:
            return RenderGlyph(entry.font, entry.codepoint, entry.options, picture, error);
        case Origin::Face:
            // Layers are drawn in the order written, each over the result so far. If the first
            // part inks a cell and the second has 'o' there, the cell ends empty; with '.' it
            // stays inked.
            picture.fill(0);
            for (const std::string& name : entry.parts) {
                const Picture& part = source.parts.at(name);
                for (int i = 0; i < 400; ++i)
                    if (part[i] == 1) picture[i] = 1;
                    else if (part[i] == 2) picture[i] = 0;
            }
            return true;
    }
    return false;
}

// The keys are indices into source.entries, and entries not named keep their repair lines. The
// positions come from the last read, so the file must not have changed since then. The source is
// not updated here: read it again before another rewrite.
bool WriteRepairs(const SetSource& source, const std::map<int, std::vector<Edit>>& repairs, std::string& error) {
    // Line index -> replacement text; a repair line that is new goes after the picture's last line.
    std::map<int, std::string> replace;
    std::map<int, std::string> insertAfter;
    for (const auto& [index, edits] : repairs) {
        const Entry& e = source.entries[index];
        // Two edits give a line such as "repair r4c5+ r6c7-". No edits give an empty text, which
        // below removes an existing repair line or, where there is none, adds nothing.
        std::string text = edits.empty() ? "" : "repair";
        for (const Edit& edit : edits) text += " " + EditText(edit);
        if (e.repairLine >= 0) replace[e.repairLine] = text;
        else if (!text.empty()) insertAfter[e.pictureEndLine] = text;
    }
    // The new text goes to a file beside the old one, which stays whole until the rename puts the
    // finished copy in its place.
    std::ofstream out(source.path + ".new");
    for (int i = 0; i < static_cast<int>(source.lines.size()); ++i) {
        auto r = replace.find(i);
        if (r == replace.end()) out << source.lines[i] << "\n";
        else if (!r->second.empty()) out << r->second << "\n";
        auto a = insertAfter.find(i);
        if (a != insertAfter.end()) out << a->second << "\n";
    }
    // Closing flushes the buffered text, so a write that fails late still shows in the stream
    // state tested next and stops the rename.
    out.close();
    if (!out || std::rename((source.path + ".new").c_str(), source.path.c_str()) != 0) {
        error = source.path + ": cannot be rewritten";
        return false;
    }
    return true;
}

}  // namespace content
