/*
 * Reads a path's style from its text and splits paths into a root name, a root-directory flag,
 * element names and a trailing-separator flag. ResolveDotElements rewrites the element list and
 * JoinPathElements writes it back with a single separator kind. LexicallyNormalPath runs these
 * three steps in that order.
 */
#include "foundation/files/PathStyle.h"

namespace
{
bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A folder text shows its style when it has a drive, a separator of either kind, or starts with one.
bool ShowsStyle(std::string_view text)
{
    return HasDriveLetter(text) || text.find_first_of("\\/") != std::string_view::npos;
}
}  // namespace

bool HasDriveLetter(std::string_view text)
{
    return text.size() >= 2 && IsAsciiLetter(text[0]) && text[1] == ':';
}

// The checks run in order: "a/b\c" neither has a drive nor starts with "/", but holds a backslash,
// so it is Windows.
PathStyle DetectPathStyle(std::string_view text)
{
    if (HasDriveLetter(text))
        return PathStyle::windows;
    if (!text.empty() && text[0] == '/')
        return PathStyle::posix;
    return text.find('\\') != std::string_view::npos ? PathStyle::windows : PathStyle::posix;
}

PathStyle ResolvePathStyle(PathStyle style, std::string_view text)
{
    return style == PathStyle::automatic ? DetectPathStyle(text) : style;
}

PathStyle ResolvePathStyle(PathStyle style, std::string_view folder, std::string_view name)
{
    if (style != PathStyle::automatic)
        return style;
    // A folder such as "Data" shows nothing, so with name "x\y" the style is Windows.
    return ShowsStyle(folder) ? DetectPathStyle(folder) : DetectPathStyle(name);
}

// For "\\PC1\Share\a\" the root name is "\\PC1", written with backslashes even from "//PC1". The
// root directory is set, the names are "Share" and "a", and the trailing flag is set. A third
// leading separator ("\\\x") makes the run a plain root directory.
PathElements SplitPathElements(std::string_view text, PathStyle style, bool onlyMainSeparator)
{
    style = ResolvePathStyle(style, text);
    const char mainSeparator = PathSeparator(style);
    auto isSeparator = [&](char c) { return onlyMainSeparator ? c == mainSeparator : IsPathSeparator(c, style); };

    PathElements result;
    std::size_t pos = 0;
    if (style == PathStyle::windows)
    {
        if (HasDriveLetter(text))
        {
            result.rootName = std::string(text.substr(0, 2));
            pos = 2;
        }
        else if (text.size() >= 3 && isSeparator(text[0]) && isSeparator(text[1]) && !isSeparator(text[2]))
        {
            std::size_t end = 2;
            while (end < text.size() && !isSeparator(text[end]))
                ++end;
            result.rootName = "\\\\" + std::string(text.substr(2, end - 2));
            pos = end;
        }
    }
    if (pos < text.size() && isSeparator(text[pos]))
    {
        result.hasRootDirectory = true;
        while (pos < text.size() && isSeparator(text[pos]))
            ++pos;
    }
    while (pos < text.size())
    {
        std::size_t end = pos;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        result.names.emplace_back(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size())
        {
            while (pos < text.size() && isSeparator(text[pos]))
                ++pos;
            if (pos == text.size())
                result.trailingSeparator = true;
        }
    }
    return result;
}

// "a/b/." gives "a/b/", "/../x" gives "/x" and "../../x" keeps both "..". "a/.." leaves no names,
// so the trailing flag is cleared.
void ResolveDotElements(PathElements& path)
{
    std::vector<std::string> out;
    bool trailing = path.trailingSeparator;
    const std::size_t count = path.names.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::string& name = path.names[i];
        const bool last = i + 1 == count;
        if (name == ".")
        {
            if (last)
                trailing = true;
        }
        else if (name == "..")
        {
            if (!out.empty() && out.back() != "..")
            {
                out.pop_back();
                if (last)
                    trailing = true;
            }
            else if (out.empty() && path.hasRootDirectory)
            {
                // Nothing lies above a root folder.
                if (last)
                    trailing = true;
            }
            else
            {
                out.push_back(name);
                if (last)
                    trailing = false;
            }
        }
        else
        {
            out.push_back(name);
        }
    }
    path.names = std::move(out);
    path.trailingSeparator = trailing && !path.names.empty();
}

std::string JoinPathElements(const PathElements& path, PathStyle style)
{
    const char separator = PathSeparator(style);
    std::string text = path.rootName;
    if (path.hasRootDirectory)
        text += separator;
    for (std::size_t i = 0; i < path.names.size(); ++i)
    {
        if (i > 0)
            text += separator;
        text += path.names[i];
    }
    if (path.trailingSeparator && !path.names.empty())
        text += separator;
    return text;
}

// "a/.." resolves to nothing with no root, so "." is returned, while "c:a\.." keeps "c:".
std::string LexicallyNormalPath(std::string_view text, PathStyle style)
{
    if (text.empty())
        return std::string();
    style = ResolvePathStyle(style, text);
    PathElements path = SplitPathElements(text, style);
    ResolveDotElements(path);
    std::string result = JoinPathElements(path, style);
    return result.empty() ? std::string(".") : result;
}
