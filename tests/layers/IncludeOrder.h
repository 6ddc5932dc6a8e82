#pragma once
// The order of the source folders and the check that every #include of a header in src/ points down it: a file
// may include headers of its own folder and of the folders below it, and a core folder never includes a GUI folder
// (one that links wxWidgets: the controls and the views/ folders).

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qvlayers
{
struct Layers
{
    // The folders below src/, lowest first.
    std::vector<std::string> order;
    // The folders that link wxWidgets.
    std::set<std::string> gui;
    // Upward includes that are known and tolerated for now: (file below src/, included header).
    std::set<std::pair<std::string, std::string>> allowed;
};

// One #include directive: the line its "#" stands on, the header as written between the quotes or the angle
// brackets, and which of the two it was written with.
struct Include
{
    int line = 0;
    std::string header;
    bool angled = false;

    bool operator==(const Include&) const = default;
};

// The #include directives of a C++ source text with a quoted or bracketed header name, as the preprocessor reads
// them: comments may stand before and inside a directive, a backslash at the end of a line joins the next one, and
// a directive must be the first thing on its line. Text in comments and in string and character literals (raw ones
// too) is skipped, so an include written there is none. Names made by a macro are not seen.
std::vector<Include> ScanIncludes(std::string_view text);

// Whether the file holds C++ source by its extension: headers, sources and the inline or template parts that
// headers include (.inl, .ipp, .tpp ...).
bool IsSourceFile(const std::filesystem::path& file);

// Reads the folder order from its data file: "folder NAME [gui]" and "allow FILE HEADER" lines, "#" comments and
// blank lines. Throws std::runtime_error naming the line when one is neither.
Layers ReadLayers(const std::filesystem::path& file);

// Every wrong include of the source files below the source folder, as "src/<file>:<line>: <what is wrong>", sorted;
// also every source file in a folder the order does not know and every allowed include that no longer exists. A
// header in angle brackets counts when the source folder holds it (the compiler finds it there before any system
// header of that name); the others are system headers. Empty when the tree keeps the order.
std::vector<std::string> FindWrongIncludes(const std::filesystem::path& sourceRoot, const Layers& layers);
}  // namespace qvlayers
