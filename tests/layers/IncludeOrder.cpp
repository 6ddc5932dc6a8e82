#include "layers/IncludeOrder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace qvlayers
{
namespace
{
// The folder part of a path below src/ ("model/views" for "model/views/TreeFormView.h"); empty for a bare name.
std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A folder not listed itself takes the place of its nearest listed parent: the concern folders of foundation
// share its place, since they use one another.
class Order
{
public:
    explicit Order(const Layers& layers) : m_layers(layers)
    {
        for (size_t i = 0; i < layers.order.size(); ++i)
            m_rank[layers.order[i]] = static_cast<int>(i);
    }

    bool Knows(const std::string& folder) const { return !Listed(folder).empty(); }

    // What is wrong when a file of the folder includes a header of the other; empty when nothing is. Both are known.
    std::string Judge(const std::string& folder, const std::string& included) const
    {
        const std::string from = Listed(folder);
        const std::string to = Listed(included);
        if (!m_layers.gui.count(from) && m_layers.gui.count(to))
            return ", but the core folder " + folder + " never includes the GUI folder " + included;
        if (m_rank.at(to) > m_rank.at(from))
            return ", but " + included + " lies above " + folder + " in the folder order";
        return std::string();
    }

private:
    // The folder itself or its nearest parent in the order; empty when neither is listed.
    std::string Listed(std::string folder) const
    {
        while (!folder.empty() && !m_rank.count(folder))
            folder = FolderOf(folder);
        return folder;
    }

    const Layers& m_layers;
    std::map<std::string, int> m_rank;
};
}  // namespace

Layers ReadLayers(const fs::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    Layers layers;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string keyword;
        if (!(words >> keyword))
            continue;
        std::string first;
        std::string second;
        std::string rest;
        words >> first >> second >> rest;
        if (keyword == "folder" && !first.empty() && (second.empty() || second == "gui") && rest.empty())
        {
            layers.order.push_back(first);
            if (second == "gui")
                layers.gui.insert(first);
        }
        else if (keyword == "allow" && !second.empty() && rest.empty())
            layers.allowed.emplace(first, second);
        else
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": not a folder or allow line");
    }
    return layers;
}

std::vector<std::string> FindWrongIncludes(const fs::path& sourceRoot, const Layers& layers)
{
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    const Order order(layers);
    const std::string shown = sourceRoot.filename().string() + "/";
    std::vector<std::string> problems;
    std::set<std::pair<std::string, std::string>> allowedSeen;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot))
    {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        const std::string file = fs::relative(entry.path(), sourceRoot).generic_string();
        const std::string folder = FolderOf(file);
        if (!order.Knows(folder))
        {
            problems.push_back(shown + file + ": its folder " + (folder.empty() ? "src" : folder) +
                               " is not in the folder order");
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        for (int number = 1; std::getline(in, line); ++number)
        {
            if (!std::regex_search(line, match, include))
                continue;
            const std::string header = match[1];
            const std::string where =
                shown + file + ":" + std::to_string(number) + ": " + folder + " includes " + header;
            // A header named without its folder, or through "..", escapes the check.
            if (header.find("..") != std::string::npos || FolderOf(header).empty())
            {
                problems.push_back(where + ", which does not start with the folder of the header");
                continue;
            }
            const std::string included = FolderOf(header);
            if (!order.Knows(included))
            {
                problems.push_back(where + ", but " + included + " is not in the folder order");
                continue;
            }
            const std::string wrong = order.Judge(folder, included);
            if (wrong.empty())
                continue;
            if (layers.allowed.count({file, header}))
                allowedSeen.emplace(file, header);
            else
                problems.push_back(where + wrong);
        }
    }
    for (const auto& [file, header] : layers.allowed)
        if (!allowedSeen.count({file, header}))
            problems.push_back(shown + file + ": the allowed include of " + header +
                               " is gone or points down now: take it off the allow list");
    std::sort(problems.begin(), problems.end());
    return problems;
}
}  // namespace qvlayers
