#pragma once
// Paths come in two styles. The files the program reads and writes have "/" paths; projects and settings made
// on Windows machines store paths such as "c:\Daten\in.csv" or "\\PC1\Freigabe", and these must still take
// apart and join as they always did. Every path function therefore works in a style: chosen by the caller,
// or, with PathStyle::automatic, read from the text itself.

#include <string>
#include <string_view>
#include <vector>

enum class PathStyle
{
    automatic,  // read from the text (DetectPathStyle)
    windows,    // drives ("c:"), network names ("\\PC1"), "\" as separator ("/" too where the text is split)
    posix       // "/" only; no drives
};

// Windows for a text that starts with a drive ("c:"), starts with a backslash or holds one (and does not
// start with "/"); POSIX for everything else, the empty text included.
PathStyle DetectPathStyle(std::string_view text);
// The style to use for one text: the given one, or the detected one for automatic.
PathStyle ResolvePathStyle(PathStyle style, std::string_view text);
// The style to use for a folder and a name joined to it: a folder that shows its style decides, otherwise
// the name does.
PathStyle ResolvePathStyle(PathStyle style, std::string_view folder, std::string_view name);

// The separator the style writes: "\" or "/".
inline char PathSeparator(PathStyle style)
{
    return style == PathStyle::windows ? '\\' : '/';
}
// Whether the character separates path elements when a text is taken apart: in the Windows style both "\"
// and "/", as the system's own path functions accept them.
inline bool IsPathSeparator(char c, PathStyle style)
{
    return c == '/' || (style == PathStyle::windows && c == '\\');
}
// TRUE for "c:" and longer texts that start with a letter and a colon.
bool HasDriveLetter(std::string_view text);

// A path taken apart into its root and its elements.
struct PathElements
{
    std::string rootName;            // "c:" or "\\PC1" (Windows only), else empty
    bool hasRootDirectory = false;   // a separator right after the root name, or at the start
    std::vector<std::string> names;  // the elements between separators; runs of separators count as one
    bool trailingSeparator = false;  // the text ended with a separator after at least one element
};

// Splits a text. With onlyMainSeparator the Windows style splits at "\" alone, "/" being an ordinary
// character, as the folder arithmetic of CDirectory wants.
PathElements SplitPathElements(std::string_view text, PathStyle style, bool onlyMainSeparator = false);
// Resolves "." and ".." lexically: "." is dropped, an element followed by ".." goes with it, ".." right
// after a root directory is dropped, and leading ".." of a relative path stay.
void ResolveDotElements(PathElements& path);
// Puts the elements together again with the style's separator.
std::string JoinPathElements(const PathElements& path, PathStyle style);
// The lexically normal form: separators unified and collapsed (the two of a network name stay), "." and
// ".." resolved; an empty text stays empty, a text that resolves to nothing gives ".".
std::string LexicallyNormalPath(std::string_view text, PathStyle style);
