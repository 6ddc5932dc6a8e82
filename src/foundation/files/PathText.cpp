/*
 * Splits a path text into drive, folder, title and extension, and builds the getters and the
 * extension and folder changes on that split. Split finds a drive only in the Windows style, keeps
 * the folder up to and including the last separator, and cuts the name at its last dot. The two
 * families differ on names that start with a dot. Split gives ".cfg" an empty title and the
 * extension ".cfg", while SplitKeepingDotNames makes ".cfg" the title. SanitizeFileName replaces
 * characters and transliterates letters.
 */
#include "foundation/files/PathText.h"

#include <string>
#include <string_view>

namespace
{
struct PathParts
{
    std::string drive;
    std::string folder;
    std::string title;
    std::string extension;
};

// "c:\a\b.tar.gz" gives drive "c:", folder "\a\", title "b.tar" and extension ".gz". In the POSIX
// style a leading "c:" is never split off as a drive.
PathParts Split(std::string_view text, PathStyle style)
{
    style = ResolvePathStyle(style, text);
    PathParts parts;
    std::size_t pos = 0;
    if (style == PathStyle::windows && HasDriveLetter(text))
    {
        parts.drive = std::string(text.substr(0, 2));
        pos = 2;
    }
    std::size_t nameStart = pos;
    for (std::size_t i = pos; i < text.size(); ++i)
    {
        if (IsPathSeparator(text[i], style))
            nameStart = i + 1;
    }
    parts.folder = std::string(text.substr(pos, nameStart - pos));
    std::string_view name = text.substr(nameStart);
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
    {
        parts.title = std::string(name);
    }
    else
    {
        parts.title = std::string(name.substr(0, dot));
        parts.extension = std::string(name.substr(dot));
    }
    return parts;
}

// An empty title with an extension means the name's only dot came first; ".a.cfg" has title ".a"
// and is left alone.
PathParts SplitKeepingDotNames(std::string_view text, PathStyle style)
{
    PathParts parts = Split(text, style);
    if (parts.title.empty() && !parts.extension.empty())
        parts.title.swap(parts.extension);
    return parts;
}

// ".txt", "txt" and "TXT" all give "TXT", so extensions compare without dots or case.
CString WithoutDotsUpper(const CString& text)
{
    CString result(text);
    result.Remove('.');
    result.MakeUpper();
    return result;
}

struct Transliteration
{
    const char* from;
    const char* to;
};

// In this order, as the program has always written them.
constexpr Transliteration kTransliterations[] = {
    {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}, {"â", "a"}, {"ê", "e"},
    {"î", "i"},  {"ô", "o"},  {"û", "u"},  {"é", "e"},  {"è", "e"},  {"à", "a"},  {"ù", "u"},  {"ç", "c"}, {"Â", "A"},
    {"Ê", "E"},  {"Î", "I"},  {"Ô", "O"},  {"Û", "U"},  {"É", "E"},  {"È", "E"},  {"À", "A"},  {"Ù", "U"}, {"Ç", "C"},
};

// Tested per decoded code point, so a two-byte "°" becomes a single "_".
bool IsUnwantedInFileName(char32_t cp)
{
    switch (cp)
    {
        case U'^':
        case U'°':
        case U'.':
        case U'²':
        case U'³':
        case U'*':
        case U'!':
        case U'\'':
        case U'$':
        case U'%':
        case U'&':
        case U'/':
        case U'[':
        case U']':
        case U'(':
        case U')':
        case U'=':
        case U'?':
        case U'+':
        case U'#':
        case U':':
        case U',':
        case U';':
        case U'\\':
        case U' ':
        case U'"':
        case U'@':
            return true;
        default:
            return false;
    }
}
}  // namespace

// Any output pointer may be null and is then skipped.
void SplitPath(const CString& path, CString* drive, CString* folder, CString* title, CString* extension,
               PathStyle style)
{
    PathParts parts = Split(path.view(), style);
    if (drive)
        *drive = CString(std::move(parts.drive));
    if (folder)
        *folder = CString(std::move(parts.folder));
    if (title)
        *title = CString(std::move(parts.title));
    if (extension)
        *extension = CString(std::move(parts.extension));
}

void SplitPathParts(const CString& path, CString& drive, CString& folder, CString& name, CString& extension,
                    PathStyle style)
{
    PathParts parts = SplitKeepingDotNames(path.view(), style);
    drive = CString(std::move(parts.drive));
    folder = CString(std::move(parts.folder));
    name = CString(std::move(parts.title));
    extension = CString(std::move(parts.extension));
}

// Unlike GetFileDrive, the drive is upper-cased: "c:\x" gives "C:".
CString GetDriveOfPath(const CString& path, PathStyle style)
{
    CString drive(Split(path.view(), style).drive);
    return drive.MakeUpper();
}

CString GetFolderOfPath(const CString& path, PathStyle style)
{
    PathParts parts = Split(path.view(), style);
    return CString(parts.drive + parts.folder);
}

CString GetTitleOfPath(const CString& path, PathStyle style)
{
    return CString(Split(path.view(), style).title);
}

CString GetExtensionOfPath(const CString& path, PathStyle style)
{
    return CString(Split(path.view(), style).extension);
}

// No drive is split off: "c:x" has no separator and returns whole, and "a\" gives an empty name.
CString GetNameOfPath(const CString& path, PathStyle style)
{
    style = ResolvePathStyle(style, path.view());
    const std::string& text = path.str();
    for (std::size_t i = text.size(); i > 0; --i)
    {
        if (IsPathSeparator(text[i - 1], style))
            return CString(text.substr(i));
    }
    return path;
}

// A path without extension matches an empty or "." extension.
BOOL HasExtension(const CString& path, const CString& extension, PathStyle style)
{
    return WithoutDotsUpper(GetExtensionOfPath(path, style)) == WithoutDotsUpper(extension) ? TRUE : FALSE;
}

CString GetFileDrive(const CString& path, PathStyle style)
{
    return CString(SplitKeepingDotNames(path.view(), style).drive);
}

CString GetFileExtension(const CString& path, PathStyle style)
{
    return CString(SplitKeepingDotNames(path.view(), style).extension);
}

CString GetFileBaseName(const CString& path, PathStyle style)
{
    return CString(SplitKeepingDotNames(path.view(), style).title);
}

CString GetFileNameWithExtension(const CString& path, PathStyle style)
{
    PathParts parts = SplitKeepingDotNames(path.view(), style);
    return CString(parts.title + parts.extension);
}

CString GetFileFolder(const CString& path, PathStyle style)
{
    PathParts parts = SplitKeepingDotNames(path.view(), style);
    return CString(parts.drive + parts.folder);
}

BOOL HasFileExtension(const CString& path, const CString& extension, PathStyle style)
{
    return WithoutDotsUpper(GetFileExtension(path, style)) == WithoutDotsUpper(extension) ? TRUE : FALSE;
}

// Every dot leaves the new extension, so "tar.gz" is written as ".targz", and an empty one drops
// it. ".cfg" with "bak" gives ".cfg.bak" here but ".bak" in ChangeExtensionOfPath.
CString ChangeExtension(const CString& path, const CString& extension, PathStyle style)
{
    PathParts parts = SplitKeepingDotNames(path.view(), style);
    CString result(parts.drive + parts.folder + parts.title);
    CString bare(extension);
    bare.Remove('.');
    if (!bare.IsEmpty())
        result += "." + bare;
    return result;
}

CString ChangeExtensionOfPath(const CString& path, const CString& extension, PathStyle style)
{
    PathParts parts = Split(path.view(), style);
    CString result(parts.drive + parts.folder + parts.title);
    CString bare(extension);
    bare.Remove('.');
    if (!bare.IsEmpty())
        result += "." + bare;
    return result;
}

// The extension is appended as given after one dot: ".csv" gives "b..csv".
CString ChangeExtensionKeepDots(const CString& path, const CString& extension, PathStyle style)
{
    PathParts parts = Split(path.view(), style);
    return CString(parts.drive + parts.folder + parts.title) + "." + extension;
}

CString ReplaceTitleOfPath(const CString& path, const CString& title, PathStyle style)
{
    PathParts parts = Split(path.view(), style);
    return CString(parts.drive + parts.folder) + title + CString(parts.extension);
}

// The style is read from the new folder first, so "c:\a\b.txt" moved to "d:\x" gives "d:\x\b.txt".
// The resolved style passes on to AppendBackslash.
CString ChangeFolderOfPath(const CString& path, const CString& folder, PathStyle style)
{
    style = ResolvePathStyle(style, folder.view(), path.view());
    PathParts parts = Split(path.view(), style);
    CString name(parts.title + parts.extension);
    if (folder.IsEmpty())
        return name;
    CString result(folder);
    AppendBackslash(result, style);
    return result + name;
}

// Only the style's own separator counts as present. An empty path gets a lone separator, "/" when
// the style is detected from it.
void AppendBackslash(CString& path, PathStyle style)
{
    style = ResolvePathStyle(style, path.view());
    const char separator = PathSeparator(style);
    if (path.IsEmpty() || path[path.GetLength() - 1] != separator)
        path += separator;
}

// Replacement runs before transliteration, so "Größe 2.txt" gives "Groesse_2_txt"; dots are
// replaced too, so an extension joins the name.
CString SanitizeFileName(const CString& text)
{
    CString trimmed(text);
    trimmed.Trim(" \t\r\n");
    std::string_view input = trimmed.view();
    std::string replaced;
    replaced.reserve(input.size());
    std::size_t pos = 0;
    while (pos < input.size())
    {
        std::size_t start = pos;
        // pos advances past the code point read, so the bytes from start to pos form the whole
        // character, copied unchanged when kept.
        char32_t cp = DecodeUtf8At(input, pos);
        if (IsUnwantedInFileName(cp))
            replaced += '_';
        else
            replaced.append(input.substr(start, pos - start));
    }
    CString result(std::move(replaced));
    for (const Transliteration& t : kTransliterations)
        result.Replace(t.from, t.to);
    return result;
}
