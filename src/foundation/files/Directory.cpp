/*
 * Does folder arithmetic by splitting the text into a root and a list of names with the
 * path-element helpers. It resolves "." and "..", then renders the result with the separator of
 * one concrete style. Each public method first turns an automatic style into a concrete one taken
 * from the text. Exists, Create and IsOnNetworkDrive pass the text on to the file-information
 * functions. Two self-tests run Windows-style tables through a shared runner that stops at the
 * first mismatch.
 */
#include "foundation/files/Directory.h"

#include <string>

#include "foundation/files/FileInfo.h"
#include "foundation/files/PathJoin.h"
#include "foundation/files/PathText.h"
#include "foundation/text/Placeholders.h"

namespace
{
// The elements of the folder, split at the style's own separator, with "." and ".." resolved.
PathElements Resolved(const CString& text, PathStyle style)
{
    PathElements path = SplitPathElements(text.view(), style, true);
    ResolveDotElements(path);
    // Cleared so the joined text never ends in a separator, whatever the input had.
    path.trailingSeparator = false;
    return path;
}

// A root alone is written "x:", "\\PC1", "/" or "\"; anything else as the elements joined.
CString Render(const PathElements& path, PathStyle style)
{
    if (path.names.empty())
    {
        if (!path.rootName.empty())
            return CString(path.rootName);
        return path.hasRootDirectory ? CString(PathSeparator(style)) : CString();
    }
    return CString(JoinPathElements(path, style));
}

std::vector<CString> Components(const CString& text, PathStyle style)
{
    PathElements path = Resolved(text, style);
    std::vector<CString> parts;
    // A root name, when there is one, stands alone for the root whether or not a root directory
    // follows it. A separator stands for the root only when there is no root name.
    if (!path.rootName.empty())
        parts.emplace_back(path.rootName);
    else if (path.hasRootDirectory)
        parts.emplace_back(PathSeparator(style));
    for (const std::string& name : path.names)
        parts.emplace_back(name);
    return parts;
}
}  // namespace

CString CDirectory::GetWithoutBackslash(PathStyle style) const
{
    style = ResolvePathStyle(style, view());
    const char separator = PathSeparator(style);
    if (IsEmpty() || GetAt(GetLength() - 1) != separator)
        return *this;
    if (style == PathStyle::posix && GetLength() == 1)
        return *this;
    return Left(GetLength() - 1);
}

BOOL CDirectory::Exists() const
{
    // Any kind above zero counts, so both files and folders give TRUE. A missing path (0) and a
    // path that cannot be asked about (-1) give FALSE.
    return GetPathKind(GetWithoutBackslash()) > 0 ? TRUE : FALSE;
}

CString CDirectory::GetName(PathStyle style) const
{
    style = ResolvePathStyle(style, view());
    const char separator = PathSeparator(style);
    CString text(*this);
    if (!text.IsEmpty() && text[text.GetLength() - 1] == separator)
    {
        text = text.Left(text.GetLength() - 1);
        // What stood before the separator was a root ("x:\", "/"), not a folder name.
        if (text.IsEmpty() || (style == PathStyle::windows && text.GetLength() == 2 && HasDriveLetter(text.view())))
            return CString();
    }
    // ReverseFind gives -1 when there is no separator, so Mid(0) returns the whole text: x: stays
    // x:. For x:\Test\Mein\, after the trim, the result is Mein.
    return text.Mid(text.ReverseFind(separator) + 1);
}

CString CDirectory::GetTitle() const
{
    return GetFileBaseName(*this);
}

CDirectory CDirectory::GetParent(PathStyle style) const
{
    style = ResolvePathStyle(style, view());
    PathElements path = Resolved(*this, style);
    // Above a root, a single relative name or a run of ".." there is nothing to name.
    if (path.names.empty() || path.names.back() == "..")
        return CDirectory();
    path.names.pop_back();
    // A relative path with a single name, such as Mein, has nothing left and no root to fall back
    // on.
    if (path.names.empty() && path.rootName.empty() && !path.hasRootDirectory)
        return CDirectory();
    return CDirectory(Render(path, style));
}

CDirectory CDirectory::Normalize(PathStyle style) const
{
    style = ResolvePathStyle(style, view());
    // x:\A\B\C\D\.. gives x:\A\B\C, and x:\A\B\C\D\. gives x:\A\B\C\D, both without a trailing
    // separator.
    return CDirectory(Render(Resolved(*this, style), style));
}

void CDirectory::GetComponents(CStringArray& parts, BOOL upper, PathStyle style) const
{
    style = ResolvePathStyle(style, view());
    parts.RemoveAll();
    // Each part is a copy from Components, so upper-casing it leaves the folder text unchanged.
    for (CString& part : Components(*this, style))
    {
        if (upper)
            part.MakeUpper();
        parts.Add(part);
    }
}

CString CDirectory::GetRelativePath(const CDirectory& target, PathStyle style) const
{
    // One style is chosen for both texts, so both are split at the same separator.
    style = ResolvePathStyle(style, view(), target.view());
    const std::vector<CString> from = Components(*this, style);
    const std::vector<CString> to = Components(target, style);
    // Windows names differ in case only on paper; POSIX names are different names.
    auto same = [style](const CString& a, const CString& b)
    { return style == PathStyle::windows ? a.CompareNoCase(b) == 0 : a == b; };

    // From x:\Test\A\D (x:, Test, A, D) to x:\Test\B\C (x:, Test, B, C) the common start is 2.
    // That gives one ".." for each of A and D, then B and C, joined as ..\..\B\C. To x:\Test it
    // gives ..\..
    std::size_t common = 0;
    while (common < from.size() && common < to.size() && same(from[common], to[common]))
        ++common;
    // Without even a common root, as with a target on e:, there is no relative path, and the
    // target comes back exactly as written, not normalised.
    if (common == 0)
        return target;

    const char separator = PathSeparator(style);
    CString result;
    for (std::size_t i = common; i < from.size(); ++i)
        result += CString("..") + separator;
    for (std::size_t i = common; i < to.size(); ++i)
        result += to[i] + separator;
    // Each piece was added with a trailing separator, so only the last one is cut.
    if (!result.IsEmpty())
        result = result.Left(result.GetLength() - 1);
    return result;
}

CDirectory CDirectory::Append(const CString& name) const
{
    return CDirectory(BuildFilename(*this, name));
}

void CDirectory::SetFolderAndName(const CString& folder, const CString& name)
{
    *this = CDirectory(JoinPath(folder, name));
}

BOOL CDirectory::Create() const
{
    // Passing TRUE makes the last element count as a folder even when its name holds a dot. A path
    // with a drive letter or a network name gives FALSE, because MakeFolderPath refuses such
    // paths.
    return MakeFolderPath(*this, TRUE);
}

BOOL CDirectory::IsOnNetworkDrive() const
{
    return IsNetworkPath(*this);
}

namespace
{
struct DirectoryCase
{
    const char* folder;
    const char* expected;
};

template <typename Operation>
BOOL CheckCases(CSelfTestBase& test, const char* what, const DirectoryCase* cases, std::size_t count,
                Operation operation)
{
    // Runs every case through the operation and stops at the first mismatch. It records the
    // operation's name, the input, the result and the expected text.
    for (std::size_t i = 0; i < count; ++i)
    {
        CString got = operation(CDirectory(cases[i].folder));
        if (got != cases[i].expected)
        {
            test.SetErrorText(
                FormatStr("%1 von \"%2\" ergab \"%3\" statt \"%4\"", what, cases[i].folder, got, cases[i].expected));
            return FALSE;
        }
    }
    return TRUE;
}
}  // namespace

BOOL CTest_Directory::Test_Directory()
{
    // The pairs with and without a trailing separator check that both spellings give the same
    // parent. The ".." case climbs to the drive root, which renders as x:.
    static const DirectoryCase parents[] = {
        {"x:\\Test\\MeinVerzeichnis", "x:\\Test"},         {"x:\\Test\\MeinVerzeichnis\\", "x:\\Test"},
        {"x:\\Test\\..\\MeinVerzeichnis\\", "x:"},         {"x:\\Test\\.\\MeinVerzeichnis\\", "x:\\Test"},
        {"x:\\Test\\.\\.\\MeinVerzeichnis\\", "x:\\Test"}, {"x:\\A\\B\\C\\..\\..\\MeinVerzeichnis", "x:\\A"},
    };
    static const DirectoryCase appended[] = {
        {"x:\\Test\\MeinVerzeichnis", "x:\\Test\\MeinVerzeichnis\\MeinSub"},
        {"x:\\Test\\MeinVerzeichnis\\", "x:\\Test\\MeinVerzeichnis\\MeinSub"},
    };
    static const DirectoryCase names[] = {
        {"x:\\Test\\MeinVerzeichnis", "MeinVerzeichnis"},
        {"x:\\Test\\MeinVerzeichnis\\", "MeinVerzeichnis"},
    };
    static const DirectoryCase normalized[] = {
        {"x:\\A\\B\\C\\..\\..\\MeinVerzeichnis", "x:\\A\\MeinVerzeichnis"},
        {"x:\\A\\B\\C\\..\\.\\MeinVerzeichnis", "x:\\A\\B\\MeinVerzeichnis"},
        {"x:\\A\\B\\C\\D\\..", "x:\\A\\B\\C"},
        {"x:\\A\\B\\C\\D\\.", "x:\\A\\B\\C\\D"},
    };
    const PathStyle windows = PathStyle::windows;
    return CheckCases(*this, "GetParent", parents, std::size(parents),
                      [&](const CDirectory& d) { return CString(d.GetParent(windows)); }) &&
           CheckCases(*this, "Append", appended, std::size(appended),
                      [](const CDirectory& d) { return CString(d.Append("MeinSub")); }) &&
           CheckCases(*this, "GetName", names, std::size(names),
                      [&](const CDirectory& d) { return d.GetName(windows); }) &&
           CheckCases(*this, "Normalize", normalized, std::size(normalized),
                      [&](const CDirectory& d) { return CString(d.Normalize(windows)); });
}

BOOL CTest_RelativePath::Test_RelativePath()
{
    // All targets are seen from x:\Test\A\D. The e: target shares no root and comes back
    // unchanged.
    static const DirectoryCase targets[] = {
        {"x:\\Test\\B\\C", "..\\..\\B\\C"},
        {"e:\\Test\\B\\C", "e:\\Test\\B\\C"},
        {"x:\\Test", "..\\.."},
    };
    const CDirectory from("x:\\Test\\A\\D");
    return CheckCases(*this, "GetRelativePath", targets, std::size(targets),
                      [&](const CDirectory& target) { return from.GetRelativePath(target, PathStyle::windows); });
}

REGISTER_SELFTEST(CTest_Directory, Test_Directory)
REGISTER_SELFTEST(CTest_RelativePath, Test_RelativePath)
