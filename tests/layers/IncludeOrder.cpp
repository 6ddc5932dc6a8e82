#include "layers/IncludeOrder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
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

bool IsIdentifierCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Reads a source text as the preprocessor's first phases see it: a backslash at the end of a line joins the next
// one, and comments and literals are passed over. Only what an include needs is told apart.
class IncludeScanner
{
public:
    explicit IncludeScanner(std::string_view text)
    {
        // Each joined character keeps the line it came from, so that a directive is named by the line of its "#".
        int line = 1;
        for (size_t i = 0; i < text.size(); ++i)
        {
            const size_t newline = text[i] != '\\'                   ? std::string_view::npos
                                   : text.substr(i + 1, 1) == "\n"   ? i + 1
                                   : text.substr(i + 1, 2) == "\r\n" ? i + 2
                                                                     : std::string_view::npos;
            if (newline != std::string_view::npos)
            {
                i = newline;
                ++line;
                continue;
            }
            m_text.push_back(text[i]);
            m_lines.push_back(line);
            if (text[i] == '\n')
                ++line;
        }
    }

    std::vector<Include> Scan()
    {
        std::vector<Include> includes;
        // True from the start of a line until its first token; comments do not end it, and a line break inside a
        // comment does not start a new line for this purpose.
        bool lineStart = true;
        while (m_at < m_text.size())
        {
            const char c = m_text[m_at];
            if (c == '\n')
            {
                lineStart = true;
                ++m_at;
            }
            else if (SkipSpaceOrComment())
                continue;
            else if (c == '#' && lineStart)
            {
                lineStart = false;
                ReadDirective(includes);
            }
            else
            {
                lineStart = false;
                SkipToken();
            }
        }
        return includes;
    }

private:
    bool At(std::string_view what) const { return std::string_view(m_text).substr(m_at, what.size()) == what; }

    // Skips one blank (not a line break) or one comment; false when there is neither. A line comment stops before
    // its line break.
    bool SkipSpaceOrComment()
    {
        if (m_at >= m_text.size())
            return false;
        const char c = m_text[m_at];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v')
            ++m_at;
        else if (At("//"))
            m_at = std::min(m_text.find('\n', m_at), m_text.size());
        else if (At("/*"))
        {
            const size_t end = m_text.find("*/", m_at + 2);
            m_at = end == std::string::npos ? m_text.size() : end + 2;
        }
        else
            return false;
        return true;
    }

    void ReadDirective(std::vector<Include>& includes)
    {
        const int line = m_lines[m_at];
        ++m_at;
        while (SkipSpaceOrComment())
        {
        }
        const size_t nameStart = m_at;
        while (m_at < m_text.size() && IsIdentifierCharacter(m_text[m_at]))
            ++m_at;
        if (std::string_view(m_text).substr(nameStart, m_at - nameStart) != "include")
            return;
        while (SkipSpaceOrComment())
        {
        }
        if (m_at >= m_text.size() || (m_text[m_at] != '"' && m_text[m_at] != '<'))
            return;
        const bool angled = m_text[m_at] == '<';
        const size_t close = m_text.find_first_of(angled ? ">\n" : "\"\n", m_at + 1);
        if (close == std::string::npos || m_text[close] == '\n')
            return;
        includes.push_back({line, m_text.substr(m_at + 1, close - m_at - 1), angled});
        m_at = close + 1;
    }

    // Skips one token: a literal, a number, a word or a single character of punctuation.
    void SkipToken()
    {
        const char c = m_text[m_at];
        if (c == '"' || c == '\'')
            SkipQuoted(c);
        else if (IsDigit(c) || (c == '.' && m_at + 1 < m_text.size() && IsDigit(m_text[m_at + 1])))
            SkipNumber();
        else if (IsIdentifierCharacter(c))
        {
            const size_t start = m_at;
            while (m_at < m_text.size() && IsIdentifierCharacter(m_text[m_at]))
                ++m_at;
            static constexpr std::array<std::string_view, 5> rawPrefixes = {"R", "LR", "uR", "UR", "u8R"};
            const std::string_view word = std::string_view(m_text).substr(start, m_at - start);
            if (At("\"") && std::find(rawPrefixes.begin(), rawPrefixes.end(), word) != rawPrefixes.end())
                SkipRawString();
        }
        else
            ++m_at;
    }

    // A string or character literal ends at its closing quote; one left open ends with its line, as the compiler
    // gives up on it there too.
    void SkipQuoted(char quote)
    {
        ++m_at;
        while (m_at < m_text.size() && m_text[m_at] != quote && m_text[m_at] != '\n')
            m_at += m_text[m_at] == '\\' && m_at + 1 < m_text.size() && m_text[m_at + 1] != '\n' ? 2 : 1;
        if (m_at < m_text.size() && m_text[m_at] == quote)
            ++m_at;
    }

    // R"delimiter( ... )delimiter" may span lines and hold quotes and comment marks.
    void SkipRawString()
    {
        const size_t open = m_text.find('(', m_at + 1);
        if (open == std::string::npos || open - m_at - 1 > 16)
        {
            SkipQuoted('"');
            return;
        }
        const std::string end = ")" + m_text.substr(m_at + 1, open - m_at - 1) + "\"";
        const size_t close = m_text.find(end, open + 1);
        m_at = close == std::string::npos ? m_text.size() : close + end.size();
    }

    // A number with its suffix, exponent sign and digit separators: 1'000 holds no character literal.
    void SkipNumber()
    {
        ++m_at;
        while (m_at < m_text.size())
        {
            const char c = m_text[m_at];
            const char previous = m_text[m_at - 1];
            if (IsIdentifierCharacter(c) || c == '.')
                ++m_at;
            else if ((c == '+' || c == '-') && std::string_view("eEpP").find(previous) != std::string_view::npos)
                ++m_at;
            else if (c == '\'' && m_at + 1 < m_text.size() && IsIdentifierCharacter(m_text[m_at + 1]))
                m_at += 2;
            else
                break;
        }
    }

    std::string m_text;
    std::vector<int> m_lines;
    size_t m_at = 0;
};
}  // namespace

std::vector<Include> ScanIncludes(std::string_view text)
{
    return IncludeScanner(text).Scan();
}

bool IsSourceFile(const fs::path& file)
{
    static const std::set<std::string> extensions = {".h",   ".hh",  ".hpp",  ".hxx", ".h++", ".inl", ".ipp",
                                                     ".tpp", ".tcc", ".txx",  ".inc", ".cpp", ".cc",  ".cxx",
                                                     ".c++", ".c",   ".cppm", ".ixx", ".mpp"};
    return extensions.count(file.extension().string()) > 0;
}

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
    const Order order(layers);
    const std::string shown = sourceRoot.filename().string() + "/";
    std::vector<std::string> problems;
    std::set<std::pair<std::string, std::string>> allowedSeen;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot))
    {
        if (!entry.is_regular_file() || !IsSourceFile(entry.path()))
            continue;
        const std::string file = fs::relative(entry.path(), sourceRoot).generic_string();
        const std::string folder = FolderOf(file);
        if (!order.Knows(folder))
        {
            problems.push_back(shown + file + ": its folder " + (folder.empty() ? "src" : folder) +
                               " is not in the folder order");
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (const Include& include : ScanIncludes(text))
        {
            const std::string& header = include.header;
            if (include.angled && !fs::is_regular_file(sourceRoot / header))
                continue;
            const std::string where =
                shown + file + ":" + std::to_string(include.line) + ": " + folder + " includes " + header;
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
