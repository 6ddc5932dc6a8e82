/*
 * Joins folders and names and exchanges leading folders, all as text. BuildFilename picks a style,
 * uses SplitPathElements to decide whether the name stands alone, joins it to the folder and hands
 * the result to LexicallyNormalPath. JoinPath edits the joined text instead, with string
 * replacements and a "\.." loop of its own, and NormalizePath works the same textual way on one
 * path. RebasePath and StripFolderPrefix first check with StartsWithFolder that the folder is a
 * whole leading folder.
 */
#include "foundation/files/PathJoin.h"

#include <string>
#include <string_view>

#include "foundation/text/Placeholders.h"

namespace
{
bool EndsWithSeparator(std::string_view text, PathStyle style)
{
    return !text.empty() && IsPathSeparator(text.back(), style);
}

bool SameRootName(const std::string& a, const std::string& b)
{
    return CString(a).CompareNoCase(b.c_str()) == 0;
}

// "c:\..." or "\\server...": a path that means the same from every folder on Windows.
bool IsWindowsAbsolute(std::string_view text)
{
    // After a drive only a separator makes the path absolute, so "c:\x" and "c:/x" count and "c:x"
    // does not; without a drive only a leading "\\" counts.
    if (HasDriveLetter(text))
        return text.size() > 2 && (text[2] == '\\' || text[2] == '/');
    return text.substr(0, 2) == "\\\\";
}

std::string BackslashesToSlashes(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
    {
        if (c == '\\')
            c = '/';
    }
    return result;
}

// For folder "c:" and name "abc.def" the name has no root, and the folder is a bare drive, so
// nothing goes between them and the join is "c:abc.def". For folder "c:\Janu" and name "\x", the
// name is rooted without a drive and becomes "c:\x".
std::string BuildWindows(std::string_view folder, std::string_view name)
{
    PathElements nameParts = SplitPathElements(name, PathStyle::windows);
    const bool driveRoot = HasDriveLetter(nameParts.rootName);
    // A name with a drive and root directory ("c:\x") or a network root ("\\PC1\x") is complete,
    // so it returns as written and is not normalized.
    if ((driveRoot && nameParts.hasRootDirectory) || (!nameParts.rootName.empty() && !driveRoot))
        return std::string(name);

    PathElements folderParts = SplitPathElements(folder, PathStyle::windows);
    std::string join;
    // A drive-relative name on another drive ("d:x" under "c:\a") ignores the folder but is still
    // normalized below.
    if (!nameParts.rootName.empty() && !SameRootName(nameParts.rootName, folderParts.rootName))
    {
        join = std::string(name);
    }
    else
    {
        // The name's own root name, when it has one, equals the folder's and is left out.
        std::string_view rest = name.substr(nameParts.rootName.size());
        if (nameParts.hasRootDirectory)
        {
            join = folderParts.rootName + std::string(rest);
        }
        else
        {
            join = std::string(folder);
            // A bare drive "c:" joins without a separator, which keeps the result drive-relative.
            const bool bareDrive = HasDriveLetter(folder) && folder.size() == 2;
            if (!folder.empty() && !EndsWithSeparator(folder, PathStyle::windows) && !bareDrive)
                join += '\\';
            join += rest;
        }
    }
    return LexicallyNormalPath(join, PathStyle::windows);
}

// Absolute names of either style return as given. Otherwise the name's backslashes turn into "/"
// before the join, so "sub\a.csv" under "/data" gives "/data/sub/a.csv", and "\x" becomes the
// rooted "/x".
std::string BuildPosix(std::string_view folder, std::string_view name)
{
    if ((!name.empty() && name[0] == '/') || IsWindowsAbsolute(name))
        return std::string(name);
    std::string rest = BackslashesToSlashes(name);
    std::string join;
    if (!rest.empty() && rest[0] == '/')
    {
        join = rest;
    }
    else
    {
        join = std::string(folder);
        if (!folder.empty() && folder.back() != '/')
            join += '/';
        join += rest;
    }
    return LexicallyNormalPath(join, PathStyle::posix);
}

// A colon that does not come after a "#": a drive, or a scheme such as "http:".
bool HasColonBeforeHash(std::string_view text)
{
    std::size_t colon = text.find(':');
    std::size_t hash = text.find('#');
    return colon != std::string_view::npos && (hash == std::string_view::npos || colon < hash);
}

// Each search resumes at the replacement's own position, so a whole run collapses: "\\\\\\"
// becomes "\". The loop ends because each replacement used here is shorter than the text it
// replaces.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to, std::size_t start = 0)
{
    std::size_t pos = start;
    while ((pos = text.find(from, pos)) != std::string::npos)
        text.replace(pos, from.size(), to);
}

// For "c:\a\b" and "..\x" the joined "c:\a\b\..\x" has "\.." at index 6 and the backslash before
// it at 4, so indices 4 to 8 go and "c:\a\x" remains.
std::string JoinWindows(std::string_view folder, std::string_view name)
{
    // An empty folder returns early, which also keeps text.back() below from reading an empty
    // string.
    if (HasColonBeforeHash(name) || name.substr(0, 2) == "\\\\" || folder.empty() ||
        (name.size() >= 2 && name[1] == ':'))
        return std::string(name);
    std::string text(folder);
    if (text.back() != '\\')
        text += '\\';
    text += name;

    // The two backslashes that open a network name stay.
    const std::size_t keep = text.compare(0, 2, "\\\\") == 0 ? 2 : 0;
    std::string head = text.substr(0, keep);
    std::string body = text.substr(keep);
    // Only the body collapses, so the "\\" that opens "\\PC1\x" survives.
    ReplaceAll(body, "\\\\", "\\");
    ReplaceAll(body, "\\.\\", "\\");
    text = head + body;

    // Each "\.." takes the element before it away, as long as there is one after the root.
    std::size_t from = 1;
    for (;;)
    {
        std::size_t dots = text.find("\\..", from);
        if (dots == std::string::npos)
            break;
        const std::size_t after = dots + 3;
        if (after < text.size() && text[after] != '\\')
        {
            // "..name" is a name of its own, not a step up.
            from = dots + 1;
            continue;
        }
        // In "c:\..\x" no separator lies before the "..", and in "\a\.." the one before it is at
        // index 0. In both cases the loop stops and leaves the rest unresolved.
        std::size_t previous = dots == 0 ? std::string::npos : text.rfind('\\', dots - 1);
        if (previous == std::string::npos || previous < 1)
            break;
        text.erase(previous, after - previous);
        from = 1;
    }
    return text;
}

// An empty folder gives the name unconverted. A name like "\x" is converted and appended, so
// "/data" gives "/data//x", which normalizes to "/data/x".
std::string JoinPosix(std::string_view folder, std::string_view name)
{
    if (folder.empty() || (!name.empty() && name[0] == '/') || IsWindowsAbsolute(name) ||
        (name.size() >= 2 && name[1] == ':'))
        return std::string(name);
    std::string text(folder);
    if (text.back() != '/')
        text += '/';
    text += BackslashesToSlashes(name);
    return LexicallyNormalPath(text, PathStyle::posix);
}

// Prefix test at a whole folder name: the path goes on with a separator right after the folder, ends
// there, or the folder itself ends with a separator.
bool StartsWithFolder(const CString& path, const CString& folder, PathStyle style)
{
    if (folder.IsEmpty() || path.GetLength() < folder.GetLength())
        return false;
    CString start = path.Left(folder.GetLength());
    CString base(folder);
    if (style == PathStyle::windows)
    {
        start.Replace('/', '\\');
        base.Replace('/', '\\');
        if (start.CompareNoCase(base) != 0)
            return false;
    }
    else if (start != base)
    {
        return false;
    }
    // The whole-name check keeps "c:\Data" from matching "c:\Data2\x", while "c:\Data\x" and
    // "c:\Data" itself match.
    return path.GetLength() == folder.GetLength() || EndsWithSeparator(folder.view(), style) ||
           IsPathSeparator(path[folder.GetLength()], style);
}

// The rest after a leading folder, without the separators that opened it and with runs of separators
// collapsed.
std::string RestAfter(const CString& path, int length, PathStyle style)
{
    std::string_view rest = path.view().substr(static_cast<std::size_t>(length));
    std::string result;
    // Starting as if a separator had just been seen drops the leading separators. In the Windows
    // style "/" is written as "\", so "\\a//b" becomes "a\b".
    bool lastWasSeparator = true;
    for (char c : rest)
    {
        const bool separator = IsPathSeparator(c, style);
        if (separator && lastWasSeparator)
            continue;
        result += separator ? PathSeparator(style) : c;
        lastWasSeparator = separator;
    }
    return result;
}
}  // namespace

CString BuildFilename(const CString& folder, const CString& name, PathStyle style)
{
    style = ResolvePathStyle(style, folder.view(), name.view());
    return CString(style == PathStyle::windows ? BuildWindows(folder.view(), name.view())
                                               : BuildPosix(folder.view(), name.view()));
}

CString JoinPath(const CString& folder, const CString& name, PathStyle style)
{
    style = ResolvePathStyle(style, folder.view(), name.view());
    return CString(style == PathStyle::windows ? JoinWindows(folder.view(), name.view())
                                               : JoinPosix(folder.view(), name.view()));
}

// For "c:\a\b\..\c" the first "\..\" is at index 6 and the separator before it at 4. The text from
// index 5 through the "\..\" is erased, giving "c:\a\c". A trailing ".." has no separator after it
// and stays.
CString NormalizePath(const CString& path, PathStyle style)
{
    style = ResolvePathStyle(style, path.view());
    const char separator = PathSeparator(style);
    const std::string single(1, separator);
    const std::string dot = single + "." + single;
    const std::string dotDot = single + ".." + single;
    // Below these positions lies the root: "c:" or the "\\" of a network name on Windows.
    const std::size_t minOccurrence = style == PathStyle::windows ? 2 : 1;
    const std::size_t minPrevious = style == PathStyle::windows ? 1 : 0;

    std::string text = path.str();
    while (text.find(dot) != std::string::npos)
        ReplaceAll(text, dot, single);
    for (;;)
    {
        std::size_t pos = text.find(dotDot);
        if (pos == std::string::npos || pos < minOccurrence)
            break;
        std::size_t previous = text.rfind(separator, pos - 1);
        // "c:\a\..\..\x" first becomes "c:\..\x". Its ".." then has no separator before it past
        // the root, so it stays.
        if (previous == std::string::npos || previous < minPrevious)
            break;
        text.erase(previous + 1, pos + dotDot.size() - (previous + 1));
    }
    return CString(std::move(text));
}

// Path "C:\Old\sub\f.txt" with old base "c:\old" and new base "D:\New" gives "D:\New\sub\f.txt". A
// path equal to the old base gives "D:\New\".
CString RebasePath(const CString& path, const CString& oldBase, const CString& newBase, PathStyle style)
{
    style = ResolvePathStyle(style, oldBase.view(), path.view());
    if (!StartsWithFolder(path, oldBase, style))
        return path;
    // The new folder stays as written, a UNC start included; only the join is cleaned.
    CString result(newBase);
    if (!EndsWithSeparator(result.view(), style))
        result += PathSeparator(style);
    return result + CString(RestAfter(path, oldBase.GetLength(), style));
}

CString ReplaceFolderPrefix(const CString& path, const CString& oldFolder, const CString& newFolder, PathStyle style)
{
    return RebasePath(path, oldFolder, newFolder, style);
}

// Only the separators right after the folder go: "c:\Data\x\y" with folder "c:\data" gives "x\y".
CString StripFolderPrefix(const CString& path, const CString& folder, PathStyle style)
{
    style = ResolvePathStyle(style, folder.view(), path.view());
    if (!StartsWithFolder(path, folder, style))
        return path;
    CString rest = path.Mid(folder.GetLength());
    while (!rest.IsEmpty() && IsPathSeparator(rest[0], style))
        rest = rest.Mid(1);
    return rest;
}

// "C:" alone gives "C:\". A POSIX-style path, or one without a drive, returns unchanged.
CString PathFromDriveRoot(const CString& path, PathStyle style)
{
    style = ResolvePathStyle(style, path.view());
    if (style != PathStyle::windows || !HasDriveLetter(path.view()))
        return path;
    CString rest = path.Mid(2);
    while (!rest.IsEmpty() && IsPathSeparator(rest[0], style))
        rest = rest.Mid(1);
    return path.Left(2) + "\\" + rest;
}

namespace
{
struct JoinCase
{
    const char* folder;
    const char* name;
    const char* expected;
};

// Each case runs through BuildFilename in the Windows style. The first mismatch puts the call, its
// result and the expected text into the error text and skips the remaining cases.
BOOL CheckJoins(CSelfTestBase& test, const JoinCase* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        CString got = BuildFilename(cases[i].folder, cases[i].name, PathStyle::windows);
        if (got != cases[i].expected)
        {
            test.SetErrorText(FormatStr("BuildFilename(\"%1\", \"%2\") ergab \"%3\" statt \"%4\"", cases[i].folder,
                                        cases[i].name, got, cases[i].expected));
            return FALSE;
        }
    }
    return TRUE;
}
}  // namespace

BOOL CTest_BuildFilename::Test_BuildFilename()
{
    static const JoinCase cases[] = {
        {"c:\\", "abc.def", "c:\\abc.def"},
        {"c:", "abc.def", "c:abc.def"},
        {"", "c:\\abc.def", "c:\\abc.def"},
        {"d:\\", "c:\\abc.def", "c:\\abc.def"},
        {"\\\\PC1", "Test\\abc.def", "\\\\PC1\\Test\\abc.def"},
        {"\\\\PC1", "Test\\..\\abc.def", "\\\\PC1\\abc.def"},
        {"c:\\Janu", "..\\abc.def", "c:\\abc.def"},
        {"c:\\Janu", ".\\abc.def", "c:\\Janu\\abc.def"},
    };
    return CheckJoins(*this, cases, std::size(cases));
}

BOOL CTest_TestBuildFilename::Test_TestBuildFilename()
{
    static const JoinCase cases[] = {
        {"C:\\Ordner\\", "Datei.txt", "C:\\Ordner\\Datei.txt"},
        {"\\\\Server\\Freigabe\\", "Datei.txt", "\\\\Server\\Freigabe\\Datei.txt"},
        {"C:\\Ordner\\", "D:\\Datei.txt", "D:\\Datei.txt"},
        {"C:\\Ordner\\Unterordner\\", "..\\Datei.txt", "C:\\Ordner\\Datei.txt"},
        {"C:\\Ordner\\Unterordner", ".\\Datei.txt", "C:\\Ordner\\Unterordner\\Datei.txt"},
        {"", "Datei.txt", "Datei.txt"},
        {"", "", ""},
        {"", "\\\\Server\\Freigabe\\Datei.txt", "\\\\Server\\Freigabe\\Datei.txt"},
        {"C:\\", "..\\Datei.txt", "C:\\Datei.txt"},
        {"C:\\Ordner\\Unterordner\\", "..\\..\\Datei.txt", "C:\\Datei.txt"},
    };
    return CheckJoins(*this, cases, std::size(cases));
}

REGISTER_SELFTEST(CTest_BuildFilename, Test_BuildFilename)
REGISTER_SELFTEST(CTest_TestBuildFilename, Test_TestBuildFilename)
