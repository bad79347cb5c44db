// The XML that puzzle sites export: <puzzle> with <clues type="rows"> and <clues type="columns">, each a
// list of <line> elements holding <count> numbers. A small reader of its own: elements, attributes,
// text, comments, processing instructions, a DOCTYPE and CDATA; nesting limited so no input goes deep.
#include <string>
#include <tuple>
#include <vector>

#include "solver/puzzle_formats.h"

namespace solver::formats {

namespace {

// Bounds the recursion of Parser::Element. The root is at depth 0, so 32 levels are accepted and
// the 33rd is refused.
constexpr int kMaxDepth = 32;

// One element of the parsed tree. text joins the pieces of character data directly inside the
// element, without that of its children; line and column are where its '<' stands, for error
// messages.
struct Node {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<Node> children;
    int line = 1, column = 1;

    // Returns a pointer into this node, or null when the attribute is absent; if a key is
    // repeated, the first one wins.
    const std::string* Attribute(const char* key) const {
        for (const auto& [k, v] : attributes)
            if (k == key) return &v;
        return nullptr;
    }
    const Node* Child(const char* key) const {
        for (const Node& c : children)
            if (c.name == key) return &c;
        return nullptr;
    }
};

std::string At(int line, int column) { return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": "; }

// A recursive-descent reader over a view it does not own, so the data must outlive it. After the
// start, pos_, line_ and column_ move only through Advance, which keeps error positions in step
// with the input. Methods that take an error string return false after filling it, and callers
// pass that straight up.
class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    // Accepts exactly one element, with space, comments, processing instructions and DOCTYPEs
    // before or after it. "<!--" has to be tested before "<!", which is its prefix.
    bool Document(Node& root, std::string& error) {
        // The byte order mark is skipped without Advance, so the first visible character still
        // counts as column 1.
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        bool haveRoot = false;
        for (;;) {
            SkipSpace();
            if (pos_ >= s_.size()) break;
            if (!Looking("<")) return Fail("text outside the document's element", error);
            if (Looking("<?")) {
                if (!SkipPast("?>", error)) return false;
            } else if (Looking("<!--")) {
                if (!SkipPast("-->", error)) return false;
            } else if (Looking("<!")) {
                if (!SkipDoctype(error)) return false;
            } else {
                if (haveRoot) return Fail("a second document element", error);
                if (!Element(root, 0, error)) return false;
                haveRoot = true;
            }
        }
        if (!haveRoot) return Fail("no element", error);
        return true;
    }

private:
    bool Fail(const std::string& message, std::string& error) const {
        error = At(line_, column_) + message;
        return false;
    }
    // substr clips at the end of the input, so a token cut short there compares unequal instead of
    // being read past the end.
    bool Looking(std::string_view t) const { return s_.substr(pos_, t.size()) == t; }
    // Needs pos_ below the input size. Columns count bytes, so a character of several UTF-8 bytes
    // moves the column by more than one.
    void Advance() {
        if (s_[pos_] == '\n') {
            ++line_;
            column_ = 1;
        } else {
            ++column_;
        }
        ++pos_;
    }
    void Advance(size_t n) {
        for (size_t i = 0; i < n && pos_ < s_.size(); ++i) Advance();
    }
    static bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    void SkipSpace() {
        while (pos_ < s_.size() && Space(s_[pos_])) Advance();
    }
    // Nothing is consumed until the end mark is found, so a failure is reported at the start of
    // the construct and not at the end of the input.
    bool SkipPast(std::string_view end, std::string& error) {
        const size_t at = s_.find(end, pos_);
        if (at == std::string_view::npos) return Fail("'" + std::string(end) + "' never comes", error);
        Advance(at + end.size() - pos_);
        return true;
    }
    // <!DOCTYPE ...> with an optional internal subset in brackets.
    bool SkipDoctype(std::string& error) {
        // A '>' inside the brackets closes a declaration of the subset, not the DOCTYPE: in
        // <!DOCTYPE a [<!ELEMENT b ANY>]> only the last one ends the skip.
        int brackets = 0;
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            Advance();
            if (c == '[') ++brackets;
            if (c == ']') --brackets;
            if (c == '>' && brackets <= 0) return true;
        }
        return Fail("the DOCTYPE never ends", error);
    }
    static bool NameChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == ':';
    }
    bool Name(std::string& name, std::string& error) {
        const size_t start = pos_;
        while (pos_ < s_.size() && NameChar(s_[pos_])) Advance();
        if (pos_ == start) return Fail("a name was expected", error);
        name = std::string(s_.substr(start, pos_ - start));
        return true;
    }
    // Text up to the next '<' (or the quote), entities decoded.
    bool Text(std::string& out, char stop, std::string& error) {
        // Appends to out, so Element can collect text in pieces around children. It also stops at
        // '<' and at the end of the input and still returns true; the caller must check what it
        // stopped on.
        while (pos_ < s_.size() && s_[pos_] != stop && s_[pos_] != '<') {
            if (s_[pos_] != '&') {
                out += s_[pos_];
                Advance();
                continue;
            }
            const size_t semi = s_.find(';', pos_);
            // At most nine characters may stand between '&' and ';'. The limit keeps a stray '&'
            // from pairing with a semicolon far away in the text.
            if (semi == std::string_view::npos || semi - pos_ > 10) return Fail("an '&' that starts no entity", error);
            const std::string_view entity = s_.substr(pos_ + 1, semi - pos_ - 1);
            if (entity == "lt") out += '<';
            else if (entity == "gt") out += '>';
            else if (entity == "amp") out += '&';
            else if (entity == "quot") out += '"';
            else if (entity == "apos") out += '\'';
            else if (!entity.empty() && entity[0] == '#') out += '?';  // a character reference; names only
            else return Fail("unknown entity '&" + std::string(entity) + ";'", error);
            Advance(semi + 1 - pos_);
        }
        return true;
    }
    // Called with pos_ on the '<' of a start tag; on success pos_ is just past the element's end.
    // The first loop reads attributes until the tag closes, the second reads content until the
    // matching end tag.
    bool Element(Node& node, int depth, std::string& error) {
        if (depth >= kMaxDepth) return Fail("elements nested more than " + std::to_string(kMaxDepth) + " deep", error);
        node.line = line_;
        node.column = column_;
        Advance();  // '<'
        if (!Name(node.name, error)) return false;
        for (;;) {
            SkipSpace();
            if (pos_ >= s_.size()) return Fail("the tag <" + node.name + "> never ends", error);
            // An empty element such as <line/> is complete here, with no text and no children.
            if (Looking("/>")) {
                Advance(2);
                return true;
            }
            if (s_[pos_] == '>') {
                Advance();
                break;
            }
            std::string key, value;
            if (!Name(key, error)) return false;
            SkipSpace();
            if (pos_ >= s_.size() || s_[pos_] != '=') return Fail("'=' expected after the attribute " + key, error);
            Advance();
            SkipSpace();
            if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\''))
                return Fail("the value of " + key + " must be quoted", error);
            const char quote = s_[pos_];
            Advance();
            if (!Text(value, quote, error)) return false;
            // Text may have stopped at a '<' or at the end of the input, so the closing quote has
            // to be confirmed before it is consumed.
            if (pos_ >= s_.size() || s_[pos_] != quote) return Fail("the value of " + key + " never ends", error);
            Advance();
            node.attributes.emplace_back(std::move(key), std::move(value));
        }
        for (;;) {
            // With '<' as the stop, Text returns either at markup or at the end of the input, so
            // the tests below need only tell the kinds of markup apart.
            if (!Text(node.text, '<', error)) return false;
            if (pos_ >= s_.size()) return Fail("<" + node.name + "> is never closed", error);
            if (Looking("</")) {
                Advance(2);
                std::string name;
                if (!Name(name, error)) return false;
                if (name != node.name) return Fail("</" + name + "> closes <" + node.name + ">", error);
                SkipSpace();
                if (pos_ >= s_.size() || s_[pos_] != '>') return Fail("'>' expected", error);
                Advance();
                return true;
            }
            if (Looking("<!--")) {
                if (!SkipPast("-->", error)) return false;
            } else if (Looking("<![CDATA[")) {
                // The opening mark is 9 bytes and the closing one 3. For <![CDATA[ab]]> at
                // position 0, start is 9 and pos_ ends at 14, leaving 14 - 3 - 9 = 2 bytes, taken
                // without entity decoding.
                const size_t start = pos_ + 9;
                if (!SkipPast("]]>", error)) return false;
                node.text += std::string(s_.substr(start, pos_ - 3 - start));
            } else if (Looking("<?")) {
                if (!SkipPast("?>", error)) return false;
            } else {
                // The child is built in place. The reference stays valid through the recursion
                // because that call adds only to the child's own children, never to this vector.
                node.children.emplace_back();
                if (!Element(node.children.back(), depth + 1, error)) return false;
            }
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
    int line_ = 1, column_ = 1;
};

std::string Trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\n' || s[a] == '\r')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\n' || s[b - 1] == '\r')) --b;
    return s.substr(a, std::min<size_t>(b - a, 400));
}

// Looks at the root and its direct children only, and takes the first match; a <puzzle> nested
// deeper is not found.
const Node* FindPuzzle(const Node& root) {
    if (root.name == "puzzle") return &root;
    for (const Node& c : root.children)
        if (c.name == "puzzle") return &c;
    return nullptr;
}

}  // namespace

// Works in stages: parse the whole text into a tree, check type and colours, find the two clue
// lists, size the grid from them, then convert the numbers. out is cleared first and filled along
// the way, so after a false return it may hold part of a puzzle and should not be used.
bool ReadXml(std::string_view data, PuzzleFile& out, std::string& error) {
    out = PuzzleFile{};
    out.format = "xml";
    // Owns the whole tree; puzzle, rows and columns below point into it, so it must stay unchanged
    // while they are in use.
    Node root;
    Parser parser(data);
    if (!parser.Document(root, error)) return false;
    const Node* puzzle = FindPuzzle(root);
    if (!puzzle) {
        error = At(root.line, root.column) + "no <puzzle> element in <" + root.name + ">";
        return false;
    }
    // A puzzle without a type attribute is accepted as a grid.
    if (const std::string* type = puzzle->Attribute("type"); type && *type != "grid") {
        error = At(puzzle->line, puzzle->column) + "a puzzle of type '" + type->substr(0, 40) + "'; only grids are read";
        return false;
    }
    // Black and white only: at most one colour besides the background.
    const std::string background = puzzle->Attribute("defaultcolor") ? *puzzle->Attribute("defaultcolor") : "white";
    // The name of the one colour besides the background, or empty when the file declares none.
    // Colours are compared by name, so declaring the same one twice is no error.
    std::string ink;
    for (const Node& c : puzzle->children) {
        if (c.name != "color") continue;
        const std::string* name = c.Attribute("name");
        if (!name || *name == background) continue;
        if (!ink.empty() && *name != ink) {
            error = At(c.line, c.column) + "a second colour '" + name->substr(0, 40) + "'; only black-and-white puzzles are read";
            return false;
        }
        ink = *name;
    }
    const Node* rows = nullptr;
    const Node* columns = nullptr;
    for (const Node& c : puzzle->children) {
        if (c.name == "title") out.title = Trimmed(c.text);
        if (c.name == "author") out.author = Trimmed(c.text);
        if (c.name == "copyright") out.copyright = Trimmed(c.text);
        if (c.name != "clues") continue;
        const std::string* type = c.Attribute("type");
        // slot is a reference to one of the two pointers, so setting it below records the list. A
        // missing or unknown type also selects columns here, but is refused before slot is used.
        const Node*& slot = type && *type == "rows" ? rows : columns;
        if (!type || (*type != "rows" && *type != "columns")) {
            error = At(c.line, c.column) + "<clues> needs type=\"rows\" or type=\"columns\"";
            return false;
        }
        if (slot) {
            error = At(c.line, c.column) + "a second <clues type=\"" + *type + "\">";
            return false;
        }
        slot = &c;
    }
    if (!rows || !columns) {
        error = At(puzzle->line, puzzle->column) + "the puzzle has no <clues type=\"" + (rows ? "columns" : "rows") + "\">";
        return false;
    }
    // Counts <line> children only, since other elements may stand between them; the conversion
    // loop skips the same ones.
    auto lineCount = [](const Node& clues) {
        int n = 0;
        for (const Node& c : clues.children) n += c.name == "line";
        return n;
    };
    // The grid's size is not read from an attribute: each row clue stands for one row, so the row
    // list gives the height and the column list the width.
    const int height = lineCount(*rows), width = lineCount(*columns);
    for (auto [node, n, what] : {std::tuple{rows, height, "rows"}, std::tuple{columns, width, "columns"}})
        if (n < 1 || n > kMaxSide) {
            error = At(node->line, node->column) + std::to_string(n) + " " + what + "; a puzzle has 1 to " +
                    std::to_string(kMaxSide);
            return false;
        }
    for (int pass = 0; pass < 2; ++pass) {
        const Node& clues = pass == 0 ? *rows : *columns;
        // A row is as long as the grid is wide, and a column as long as it is high. With 10 row
        // lines and 20 column lines, row runs must fit 20 cells and column runs 10.
        const int length = pass == 0 ? width : height;
        std::vector<std::vector<int>>& lines = pass == 0 ? out.clues.rows : out.clues.columns;
        for (const Node& line : clues.children) {
            if (line.name != "line") continue;
            // Built before the new line is appended, so size() + 1 is the number of this line
            // counted from 1.
            const std::string what = (pass == 0 ? "row " : "column ") + std::to_string(lines.size() + 1) + ": ";
            std::string numbers;
            for (const Node& count : line.children) {
                if (count.name != "count") continue;
                const std::string* colour = count.Attribute("color");
                // A count may omit its colour or name the ink. "black" is also accepted when no
                // ink was declared, so files without <color> elements can still be read.
                if (colour && *colour != ink && !(ink.empty() && *colour == "black")) {
                    error = At(count.line, count.column) + what + "a count in colour '" + colour->substr(0, 40) +
                            "'; only black-and-white puzzles are read";
                    return false;
                }
                const std::string value = Trimmed(count.text);
                // Digits only, which also refuses inner space: "1 2" in one <count> would
                // otherwise become two runs once the numbers are joined.
                if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value == "0") {
                    error = At(count.line, count.column) + what + "<count> must hold a number from 1, not '" +
                            value.substr(0, 20) + "'";
                    return false;
                }
                // The counts are joined in document order into one list, so 3 and 1 become "3 1 ",
                // and ParseRunList handles them together with the line's length.
                numbers += value + " ";
            }
            // The entry is added first so that ParseRunList can write straight into it; it also
            // keeps each line's index equal to its place in the file.
            lines.emplace_back();
            std::string message;
            if (!ParseRunList(numbers, length, lines.back(), message)) {
                error = At(line.line, line.column) + what + message;
                return false;
            }
        }
    }
    out.clues.width = width;
    out.clues.height = height;
    return true;
}

}  // namespace solver::formats
