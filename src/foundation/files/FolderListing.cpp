/*
 * Lists, copies and zips folder trees by reading folders with opendir and readdir and classifying
 * entries with stat, which follows links. Folders are identified by device and inode number.
 * CopyTree uses that to skip its own target folder when the target lies inside the source. The zip
 * scan keeps the folders of the current branch in a set, so a link pointing back up does not loop.
 * ZipFolder scans twice: first only counting files to size the progress range, then adding them to
 * the archive with names relative to the folder.
 */
#include "foundation/files/FolderListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <set>
#include <utility>

#include "foundation/desktop/ProgressWindow.h"
#include "foundation/files/PathJoin.h"
#include "foundation/files/PathText.h"
#include "foundation/files/ZipArchive.h"

namespace
{
using FolderIdentity = std::pair<dev_t, ino_t>;

struct FolderEntry
{
    CString name;
    CString path;
    bool isFolder = false;
    // Stays zero when stat fails, as for a dangling link; such an entry counts as a file.
    FolderIdentity identity{};
};

// The entries of a folder but "." and "..", in the order the system gives them; a link counts as what it
// points to.
std::vector<FolderEntry> ReadFolder(const CString& folder)
{
    std::vector<FolderEntry> entries;
    // An empty folder text reads the current folder.
    CString base = CDirectory(folder).GetWithoutBackslash(PathStyle::posix);
    DIR* dir = ::opendir(base.IsEmpty() ? "." : base.c_str());
    if (!dir)
        return entries;
    while (const dirent* item = ::readdir(dir))
    {
        CString name(item->d_name);
        if (name == "." || name == "..")
            continue;
        FolderEntry entry;
        entry.name = name;
        entry.path = BuildFilename(base, name, PathStyle::posix);
        struct stat info;
        if (::stat(entry.path, &info) == 0)
        {
            entry.isFolder = S_ISDIR(info.st_mode);
            entry.identity = {info.st_dev, info.st_ino};
        }
        entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    return entries;
}

bool FolderIdentityOf(const CString& folder, FolderIdentity* identity)
{
    struct stat info;
    if (::stat(folder, &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    *identity = {info.st_dev, info.st_ino};
    return true;
}

// "*" any run of characters, "?" one character; letters compare without regard to case.
bool MatchesPattern(std::string_view pattern, std::string_view name)
{
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size())
    {
        std::size_t nextN = n;
        // Name and pattern are decoded as UTF-8 code points and upper-cased, so a multi-byte
        // letter compares as one character.
        char32_t c = UpperCodePoint(DecodeUtf8At(name, nextN));
        if (p < pattern.size() && pattern[p] == '*')
        {
            // Remembers where the star stands and where the name was, to backtrack there on a
            // later mismatch.
            starP = p++;
            starN = n;
            continue;
        }
        std::size_t nextP = p;
        if (p < pattern.size() && (pattern[p] == '?' || UpperCodePoint(DecodeUtf8At(pattern, nextP)) == c))
        {
            p = pattern[p] == '?' ? p + 1 : nextP;
            n = nextN;
        }
        else if (starP != std::string_view::npos)
        {
            // On a mismatch after a star, the star takes one more code point of the name and
            // matching restarts right after the star.
            p = starP + 1;
            DecodeUtf8At(name, starN);
            n = starN;
        }
        else
        {
            return false;
        }
    }
    // Trailing stars match the empty rest of the name.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

BOOL CopyTreeBelow(const CDirectory& source, const CDirectory& target, int mode, const FolderIdentity& topTarget)
{
    // A failed Create is remembered as failure, but the entries are still tried.
    BOOL ok = target.Create();
    for (const FolderEntry& entry : ReadFolder(source))
    {
        if (entry.isFolder)
        {
            // The top target folder, when it lies inside the source, is skipped so the copy never
            // copies itself.
            if (entry.identity == topTarget)
                continue;
            if (!CopyTreeBelow(entry.path, BuildFilename(target, entry.name, PathStyle::posix), mode, topTarget))
                ok = FALSE;
        }
        else if (!CFilename(entry.path).CopyTo(BuildFilename(target, entry.name, PathStyle::posix), mode))
        {
            ok = FALSE;
        }
    }
    return ok;
}

struct ScanContext
{
    CZipArchive* archive;
    IProgressWindow* progress;
    CString base;
    CString include;
    CString exclude;
    std::set<FolderIdentity> branch;  // the folders being walked, so a link back up ends the walk
    BOOL ok = TRUE;
};

int ScanBelow(ScanContext& context, const CString& folder)
{
    int count = 0;
    for (const FolderEntry& entry : ReadFolder(folder))
    {
        if (entry.isFolder)
        {
            // A folder already on the current branch is skipped. It is erased after its walk, so a
            // folder reached by two separate routes is walked both times.
            if (!context.branch.insert(entry.identity).second)
                continue;
            count += ScanBelow(context, entry.path);
            context.branch.erase(entry.identity);
            continue;
        }
        CString extension = GetFileExtension(entry.name, PathStyle::posix);
        // Include and exclude are texts searched for the extension with its dot: an include of
        // ".csv.txt" accepts ".csv".
        if (!context.include.IsEmpty() && context.include.Find(extension) < 0)
            continue;
        if (!context.exclude.IsEmpty() && context.exclude.Find(extension) >= 0)
            continue;
        CString name = StripFolderPrefix(entry.path, context.base, PathStyle::posix);
        ++count;
        if (context.progress)
        {
            context.progress->SetText(name, FALSE);
            context.progress->StepIt();
            context.progress->PeekAndPump(TRUE);
        }
        // Compression level 9; a failed add marks the zip failed, but the scan goes on.
        if (context.archive && !context.archive->AddNewFile(entry.path, name, 9))
            context.ok = FALSE;
    }
    return count;
}

int ScanWithContext(ScanContext& context, const CString& folder)
{
    FolderIdentity identity;
    // The start folder goes on the branch, so a link back to it ends there.
    if (FolderIdentityOf(folder, &identity))
        context.branch.insert(identity);
    return ScanBelow(context, folder);
}
}  // namespace

void ListFiles(const CDirectory& folder, const CString& pattern, CFilenameArray& files)
{
    files.clear();
    // "*.*" takes every file, also names without a dot, which MatchesPattern would reject because
    // it needs a literal dot.
    bool everything = pattern == "*.*";
    for (const FolderEntry& entry : ReadFolder(folder))
        if (!entry.isFolder && (everything || MatchesPattern(pattern.view(), entry.name.view())))
            files.emplace_back(entry.path);
}

void ListSubfolders(const CDirectory& folder, CDirectoryArray& folders)
{
    folders.clear();
    for (const FolderEntry& entry : ReadFolder(folder))
        if (entry.isFolder)
            folders.emplace_back(entry.path);
}

BOOL CopyTree(const CDirectory& source, const CDirectory& target, int mode)
{
    if (!target.Create())
        return FALSE;
    FolderIdentity topTarget, sourceIdentity;
    // When the target cannot be read, the identity stays zero and matches no real folder.
    FolderIdentityOf(target, &topTarget);
    if (FolderIdentityOf(source, &sourceIdentity) && sourceIdentity == topTarget)
        return TRUE;  // a folder copied onto itself is already there
    return CopyTreeBelow(source, target, mode, topTarget);
}

int ScanFolder(CZipArchive* archive, IProgressWindow* progress, const CString& base, const CString& folder,
               const CString& include, const CString& exclude)
{
    ScanContext context{archive, progress, base, include, exclude, {}, TRUE};
    return ScanWithContext(context, folder);
}

BOOL ZipFolder(const CString& archivePath, const CString& folder, const CString& include, const CString& exclude,
               const CString& /*unused*/)
{
    std::unique_ptr<IProgressWindow> progress = CreateProgressWindow(archivePath);
    int count = ScanFolder(nullptr, nullptr, folder, folder, include, exclude);
    progress->SetRange(0, count, 1);
    // The base without a trailing separator is what StripFolderPrefix removes from each path to
    // form the name inside the archive.
    CString base = CDirectory(folder).GetWithoutBackslash(PathStyle::posix);

    CZipArchive archive;
    if (!archive.Open(archivePath, CZipArchive::zipCreate))
        return FALSE;
    ScanContext context{&archive, progress.get(), base, include, exclude, {}, TRUE};
    ScanWithContext(context, base);
    if (!context.ok)
    {
        // A partly written archive is discarded rather than closed.
        archive.Discard();
        return FALSE;
    }
    return archive.Close();
}
