// The readable per-set source files: one entry per puzzle with its picture's origin, repair and texts.
//
// A set file holds directives, then entries. Lines starting with '#' are comments.
//   set N                    the set number (0..12)
//   hints numbered WORD      hints are WORD followed by the puzzle number (sets 10-12)
//   answers TEXT             every answer is TEXT (sets 11, 12); the entry titles are then only names
//   parts FILE               part pictures for face entries, relative to the set file
// An entry starts with a title line "[TEXT]" (the answer, or a name for sets with fixed answers), then:
//   hint TEXT                the hint (sets without numbered hints)
//   glyph FONT U+XXXX [thicken=PCT] [threshold=F] [size=F] [stretch] [mirror]
//   kanji CHAR [font=KEY] [thicken=PCT] [threshold=F] [size=F]
//   icon SOURCE NAME [options]  a vector icon of an icon set (tools/content/icons.sh rasterises it)
//   grid                     followed by 20 lines of 20 cells, '#' picture, '.' empty
//   face PART PART ...       layers of the parts file drawn in order
//   repair EDIT ...          pixel changes after rendering, e.g. r4c5+ r6c7- (row, column from 0)
//   at N                     pins the entry to puzzle N; the others fill the free places by difficulty
#pragma once

#include <map>
#include <string>
#include <vector>

#include "glyph_render.h"
#include "picture.h"

namespace content {

enum class Origin { Glyph, Grid, Face, Icon };

struct Entry {
    int line = 0;             // 1-based line of the title, for messages
    std::string title;
    std::string hint;
    Origin origin = Origin::Grid;
    std::string font;
    uint32_t codepoint = 0;
    std::string icon;         // Origin::Icon: the icon's name in the icon set named by font
    RenderOptions options;
    Picture grid{};
    std::vector<std::string> parts;
    std::vector<Edit> repair;
    int pin = -1;
    int pictureEndLine = 0;   // 0-based index of the last line of the picture's origin
    int repairLine = -1;      // 0-based index of the repair line, -1 when there is none
    std::string originText;   // the origin as written, for the report
};

struct SetSource {
    std::string path;
    int set = -1;
    std::string hintWord;     // non-empty: hints are numbered
    std::string fixedAnswer;  // non-empty: every answer is this
    std::map<std::string, Picture> parts;  // a part's cells: 1 ink, 2 erase, 0 leave
    std::vector<Entry> entries;
    std::vector<std::string> lines;  // the file as read, for rewriting repairs
};

bool ReadSetSource(const std::string& path, SetSource& source, std::string& error);

// The icon sets an `icon` line may name (see CREDITS.md), and where their rasterised pictures are:
// $NUMORIKA_CONTENT_ICONS, else build/content-icons under the source tree.
bool IsIconSource(const std::string& source);
std::string IconPath(const std::string& source, const std::string& name);

// Renders an entry's picture before its repair.
bool RenderEntry(const SetSource& source, const Entry& entry, Picture& picture, std::string& error);

// Rewrites the set file with the given repairs (entry index -> edits) in place of the old ones.
bool WriteRepairs(const SetSource& source, const std::map<int, std::vector<Edit>>& repairs, std::string& error);

}  // namespace content
