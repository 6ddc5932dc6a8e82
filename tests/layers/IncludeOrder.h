#pragma once
// The order of the source folders and the check that every #include "folder/..." in src/ points down it: a file
// may include headers of its own folder and of the folders below it, and a core folder never includes a GUI folder
// (one that links wxWidgets: the controls and the views/ folders).

#include <filesystem>
#include <set>
#include <string>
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

// Reads the folder order from its data file: "folder NAME [gui]" and "allow FILE HEADER" lines, "#" comments and
// blank lines. Throws std::runtime_error naming the line when one is neither.
Layers ReadLayers(const std::filesystem::path& file);

// Every wrong include of the .h and .cpp files below the source folder, as "src/<file>:<line>: <what is wrong>",
// sorted; also every source file in a folder the order does not know and every allowed include that no longer
// exists. Empty when the tree keeps the order.
std::vector<std::string> FindWrongIncludes(const std::filesystem::path& sourceRoot, const Layers& layers);
}  // namespace qvlayers
