/*
 * Wraps the C zip library behind one handle that either writes a new archive or reads an existing
 * one. Open and SetPassword may come in either order, because each applies the stored password to
 * an open handle. Added files are only registered, and Close reads them, writes the archive and
 * then deletes the files queued by DeleteAfterClose. ExtractFile checks each entry name with
 * SafeRelativePath and streams the data through a FileReplacement that is committed only after a
 * complete read. Every failure is recorded through Fail for GetLastError.
 */
#include "foundation/files/ZipArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/FileReplacement.h"
#include "platform/SystemErrorText.h"

namespace fs = std::filesystem;

namespace
{
// The chunk size that ExtractFile reads and writes at a time.
constexpr std::size_t kBufferSize = 65535;

// A zip file with no entries: just the end-of-central-directory record.
ReplaceStatus WriteEmptyZip(const CString& path)
{
    // Only the first four bytes are given, so the rest of the 22 bytes are zero.
    static const char kEmpty[22] = {'P', 'K', 5, 6};
    return ReplaceFileContent(path.str(), std::string_view(kEmpty, sizeof kEmpty));
}
}  // namespace

BOOL CZipFileHeader::IsDirectory() const
{
    int length = m_strFileName.GetLength();
    // "docs/" and "docs\\" are folders, "docs" is not, and an empty name is not.
    return length > 0 && (m_strFileName[length - 1] == '/' || m_strFileName[length - 1] == '\\');
}

CZipArchive::~CZipArchive()
{
    // An archive that was never closed is dropped unwritten, and its queued deletions are
    // forgotten.
    Discard();
}

// Returns FALSE, so callers can write "return Fail(...)" and keep the message.
BOOL CZipArchive::Fail(const CString& message)
{
    m_lastError = message;
    return FALSE;
}

BOOL CZipArchive::Open(const CString& path, OpenMode mode)
{
    // An archive that is already open is dropped first, together with its queued deletions.
    Discard();
    m_lastError.Empty();
    int flags = ZIP_RDONLY;
    if (mode == zipCreate)
    {
        // The archive replaces a file, never a folder and what it holds.
        std::error_code ec;
        // symlink_status does not follow a link, so only a real folder at the path blocks
        // creation. If the check itself fails, the status is not a folder and opening goes on.
        if (fs::is_directory(fs::symlink_status(path.str(), ec)))
            return Fail("Ein Ordner liegt an der Stelle des Archivs: " + path);
        flags = ZIP_CREATE | ZIP_TRUNCATE;
    }
    int error = 0;
    zip_t* archive = zip_open(path, flags, &error);
    if (!archive)
    {
        zip_error_t zipError;
        // The library's numeric error is turned into text through a zip_error_t, which has to be
        // finished after use.
        zip_error_init_with_code(&zipError, error);
        CString message = path + ": " + zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return Fail(message);
    }
    m_zip = archive;
    m_readOnly = mode == zipOpenReadOnly;
    m_path = path;
    // A password set before Open is applied here. SetPassword applies one set afterwards.
    if (!m_password.IsEmpty())
        zip_set_default_password(m_zip, m_password);
    return TRUE;
}

BOOL CZipArchive::SetPassword(const CString& password)
{
    // Only a non-empty password needs the AES-256 support, so clearing the password always
    // succeeds. On failure the old password stays.
    if (!password.IsEmpty() && !zip_encryption_method_supported(ZIP_EM_AES_256, 1))
        return Fail("AES-256 wird von der Zip-Bibliothek nicht unterstützt");
    m_password = password;
    if (m_zip)
        zip_set_default_password(m_zip, password.IsEmpty() ? nullptr : password.c_str());
    return TRUE;
}

BOOL CZipArchive::AddNewFile(const CString& path, const CString& nameInZip, int level)
{
    if (!m_zip || m_readOnly)
        return Fail("Das Archiv ist nicht zum Schreiben geöffnet");
    struct stat info;
    // The library reads the file only at Close, so a missing, non-regular or unreadable file is
    // refused here instead.
    if (::stat(path, &info) != 0 || !S_ISREG(info.st_mode) || ::access(path, R_OK) != 0)
        return Fail("Die Datei kann nicht gelesen werden: " + path);

    zip_error_t error;
    zip_error_init(&error);
    // Offset 0 and length -1 take the whole file.
    zip_source_t* source = zip_source_file_create(path, 0, -1, &error);
    if (!source)
    {
        CString message = path + ": " + zip_error_strerror(&error);
        zip_error_fini(&error);
        return Fail(message);
    }
    // The error struct is finished on success too.
    zip_error_fini(&error);
    zip_int64_t index = zip_file_add(m_zip, nameInZip, source, ZIP_FL_ENC_UTF_8);
    if (index < 0)
    {
        // When adding fails, the source still belongs to the caller and is freed here. Once it is
        // added, the archive owns it.
        zip_source_free(source);
        return Fail(nameInZip + ": " + zip_strerror(m_zip));
    }
    auto entry = static_cast<zip_uint64_t>(index);
    bool ok = true;
    // Level -1 or any level outside 0 to 9 makes no call and leaves the library's default. Level
    // 12, for example, changes nothing.
    if (level == 0)
        ok = zip_set_file_compression(m_zip, entry, ZIP_CM_STORE, 0) == 0;
    else if (level >= 1 && level <= 9)
        ok = zip_set_file_compression(m_zip, entry, ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(level)) == 0;
    if (ok && !m_password.IsEmpty())
        ok = zip_file_set_encryption(m_zip, entry, ZIP_EM_AES_256, m_password) == 0;
    if (!ok)
    {
        // An entry that cannot be encrypted as asked must not be written in the clear.
        CString message = nameInZip + ": " + zip_strerror(m_zip);
        // The message is taken before zip_delete, which could change the handle's last error. The
        // delete keeps a plain copy of the entry out of the archive.
        zip_delete(m_zip, entry);
        return Fail(message);
    }
    return TRUE;
}

void CZipArchive::DeleteAfterClose(const CString& path)
{
    m_deleteAfterClose.push_back(path);
}

int CZipArchive::GetCount() const
{
    if (!m_zip)
        return 0;
    zip_int64_t count = zip_get_num_entries(m_zip, 0);
    // A negative count (an error) gives 0, and a count above INT32_MAX is capped there.
    return count < 0 ? 0 : count > INT32_MAX ? INT32_MAX : static_cast<int>(count);
}

BOOL CZipArchive::GetFileInfo(CZipFileHeader& header, int index) const
{
    // A negative index is refused before the cast to unsigned, where -1 would become a huge index.
    if (!m_zip || index < 0)
        return FALSE;
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &info) != 0 || !(info.valid & ZIP_STAT_NAME))
        return FALSE;
    header.m_strFileName = info.name;
    // The size is 0 when the library does not know it.
    header.m_uUncomprSize = (info.valid & ZIP_STAT_SIZE) ? info.size : 0;
    return TRUE;
}

BOOL CZipArchive::SafeRelativePath(const CString& name, CString* relative)
{
    std::string text = name.str();
    for (char& c : text)
        if (c == '\\')
            c = '/';
    // Checked after the backslash conversion, so "\\etc" is refused like "/etc".
    if (text.empty() || text[0] == '/')
        return FALSE;
    // "C:x" and "c:/x" are refused as drive paths.
    if (text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':')
        return FALSE;
    std::string result;
    std::size_t start = 0;
    // "<=" handles the part after the last slash too. "./a//b/" splits into ".", "a", "", "b", "",
    // and gives "a/b".
    while (start <= text.size())
    {
        std::size_t slash = text.find('/', start);
        if (slash == std::string::npos)
            slash = text.size();
        std::string part = text.substr(start, slash - start);
        start = slash + 1;
        if (part.empty() || part == ".")
            continue;
        // A ".." anywhere refuses the whole name, so "a/../b" is refused even though it would stay
        // inside the folder.
        if (part == "..")
            return FALSE;
        if (!result.empty())
            result += '/';
        result += part;
    }
    if (relative)
        *relative = result;
    return TRUE;
}

BOOL CZipArchive::ExtractFile(int index, const CString& folder, const CString& newName)
{
    CZipFileHeader header;
    if (!GetFileInfo(header, index))
        return Fail("Kein Eintrag " + CString(std::to_string(index)) + " im Archiv " + m_path);
    // newName replaces the stored name entirely but passes the same check.
    CString name = newName.IsEmpty() ? header.m_strFileName : newName;
    CString relative;
    if (!SafeRelativePath(name, &relative))
        return Fail("Der Eintrag verlässt den Zielordner: " + name);
    // An empty folder means the current directory.
    fs::path target = folder.IsEmpty() ? fs::path(".") : fs::path(folder.str());
    if (!relative.IsEmpty())
        target /= relative.str();

    std::error_code ec;
    if (header.IsDirectory())
    {
        fs::create_directories(target, ec);
        // Success is judged by the folder existing afterwards, so a folder that is already there
        // counts as created.
        if (!fs::is_directory(target))
            return Fail("Der Ordner kann nicht angelegt werden: " + CString(target.string()));
        return TRUE;
    }
    // A name such as "./" cleans to nothing, which is accepted only for a folder entry.
    if (relative.IsEmpty())
        return Fail("Der Eintrag hat keinen Dateinamen: " + name);
    // A failure here shows up when Begin cannot create the file.
    fs::create_directories(target.parent_path(), ec);

    zip_file_t* entry = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
    if (!entry)
        return Fail(header.m_strFileName + ": " + zip_strerror(m_zip));
    zip_stat_t info;
    zip_stat_init(&info);
    // This stat serves only the modification time below.
    zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &info);

    FileReplacement file;
    const ReplaceStatus begun = file.Begin(target.string());
    if (!begun.Ok())
    {
        zip_fclose(entry);
        return Fail("Die Datei kann nicht angelegt werden: " + CString(target.string()) + ": " + begun.Reason());
    }
    std::string buffer(kBufferSize, '\0');
    bool ok = true;
    ULONGLONG total = 0;
    CString message;
    for (;;)
    {
        // A negative count is a read error, which covers a wrong password. 0 marks the end of the
        // data.
        zip_int64_t got = zip_fread(entry, buffer.data(), buffer.size());
        if (got < 0)
        {
            message = header.m_strFileName + ": " + zip_file_strerror(entry);
            ok = false;
            break;
        }
        if (got == 0)
            break;
        // Write returns a system error number, and 0 means success.
        if (const int error = file.Write(std::string_view(buffer.data(), static_cast<std::size_t>(got))))
        {
            message = "Schreibfehler in " + CString(target.string()) + ": " + SystemErrorText(error);
            ok = false;
            break;
        }
        total += static_cast<ULONGLONG>(got);
    }
    zip_fclose(entry);
    // A short read fails even without a read error: 600 bytes read against 1000 stored is refused.
    if (ok && total != header.m_uUncomprSize)
    {
        message = header.m_strFileName + ": unvollständige Daten";
        ok = false;
    }
    if (!ok)
        return Fail(message);
    // The time is set on the open descriptor before Commit, so the file that is put in place
    // carries it.
    if (info.valid & ZIP_STAT_MTIME)
    {
        struct timespec times[2] = {{info.mtime, 0}, {info.mtime, 0}};
        ::futimens(file.Descriptor(), times);
    }
    // Every failure above returns before Commit is reached.
    const ReplaceStatus done = file.Commit();
    if (!done.Ok())
        return Fail("Die Datei kann nicht ersetzt werden: " + CString(target.string()) + ": " + done.Reason());
    return TRUE;
}

BOOL CZipArchive::Close()
{
    // Closing an archive that was never opened does nothing and succeeds.
    if (!m_zip)
        return TRUE;
    if (m_readOnly)
    {
        // A read-only archive has nothing to write. Its queued deletions are dropped.
        Discard();
        return TRUE;
    }
    BOOL ok = TRUE;
    if (zip_get_num_entries(m_zip, 0) == 0)
    {
        // The library writes no file for an archive without entries; callers expect one.
        zip_discard(m_zip);
        // The handle is freed by zip_discard, so it is cleared before the empty file is written.
        m_zip = nullptr;
        const ReplaceStatus status = WriteEmptyZip(m_path);
        if (!status.Ok())
            ok = Fail("Das Archiv kann nicht geschrieben werden: " + m_path + ": " + status.Reason());
    }
    else if (zip_close(m_zip) != 0)
    {
        ok = Fail(m_path + ": " + zip_strerror(m_zip));
        // The message is read before this point. After a failed zip_close the handle is still open
        // and must be discarded.
        zip_discard(m_zip);
        m_zip = nullptr;
    }
    // m_zip is null on every path from here on.
    m_zip = nullptr;
    std::vector<CString> toDelete;
    // The swap empties the queue before any deletion, so a failed write drops the queue and a
    // second Close deletes nothing.
    toDelete.swap(m_deleteAfterClose);
    if (ok)
    {
        for (const CString& path : toDelete)
        {
            std::error_code ec;
            // remove returns false without an error for a file that is already gone, and that is
            // not counted as a failure.
            if (!fs::remove(path.str(), ec) && ec)
                ok = Fail("Die Datei kann nicht gelöscht werden: " + path);
        }
    }
    return ok;
}

void CZipArchive::Discard()
{
    // Nothing is written, and the queued deletions are dropped with the handle.
    if (m_zip)
        zip_discard(m_zip);
    m_zip = nullptr;
    m_deleteAfterClose.clear();
}
