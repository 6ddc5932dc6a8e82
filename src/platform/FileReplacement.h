#pragma once
// FileReplacement: the one way the program replaces (or creates) a file, so that a failure never leaves a
// half-written file where a good one stood.
//
// The new content goes to a hidden temporary file beside the target (".name.XXXXXX" in the same folder, so
// the final rename stays on one file system). When it is complete, the file is flushed to the disk, renamed
// over the target in one step, and the folder is flushed too, so the rename itself survives a crash.
//  - A symbolic link as target stays a link: the file it names is replaced (a dangling link gets its file).
//  - A target that exists but is no regular file (device, pipe, socket, folder) is refused; it is never
//    replaced by a regular file.
//  - A replaced file keeps its permission bits; a new file gets the usual ones (0666 less the umask).
//  - The temporary file is removed when the replacement fails or is abandoned, and also when the process is
//    ended by SIGTERM, SIGINT, SIGHUP or SIGQUIT while the file is being written (see the handler in the
//    source).

#include <cerrno>
#include <functional>
#include <string>
#include <string_view>

#include "platform/File.h"

// What happens to a target that already exists.
enum class ReplaceMode
{
    Overwrite,    // the new file takes its place
    KeepExisting  // the replacement fails with EEXIST, checked again at the final step
};

// The outcome of a replacement; a failure carries the error number of the step that failed.
struct [[nodiscard]] ReplaceStatus
{
    int osError = 0;                 // errno of the failed step
    bool notRegularFile = false;     // the target exists and is no regular file
    unsigned fileType = 0;           // then its type (the S_IFMT bits of its mode)
    std::string missingFolder = {};  // the folder the file belongs in, where the step failed since it is not there
    std::string failedPath = {};     // the file the failed step worked on where that is not the target: the backup

    bool Ok() const { return osError == 0 && !notRegularFile; }
    // The failure as one error number for callers that only pass numbers on (EINVAL for a refused target).
    int ErrorNumber() const;
    // The reason for the user, to follow a sentence naming the file: a German sentence for a refused target and
    // for a missing folder, otherwise the system's text for the error number.
    std::string Reason() const;
    // Throws the failure as a CFileException naming the file (CNotRegularFileException for a refused target,
    // CMissingFolderException for a missing folder), marked as a failure to write it. A failure of the backup
    // names the backup instead.
    [[noreturn]] void Throw(const CString& fileName) const;
    // What follows "<the file> konnte nicht geschrieben werden: " (or "... gespeichert werden: "), with its full
    // stop: the words that WriteFailureText finds for the failure that Throw throws, so that a caller that reports
    // the status says what a caller that catches the exception says ("Der Datenträger ist voll.").
    CString FailureText(const CString& fileName) const;
};

// The kind of a file that is no regular file (the S_IFMT bits of its mode), as messages name it: "ein Ordner",
// "eine Pipe", "ein Gerät", "ein Socket"; "keine Datei" for any other.
const char* FileTypeName(unsigned type);

// A file could not be replaced because something other than a regular file stands in its place.
class CNotRegularFileException : public CFileException
{
    DECLARE_DYNAMIC(CNotRegularFileException)

public:
    CNotRegularFileException(const CString& fileName, unsigned fileType)
        : CFileException(invalidFile, 0, fileName), m_fileType(fileType)
    {
    }
    BOOL GetErrorMessage(CString& message) const override;

private:
    unsigned m_fileType;
};

// A file could not be written because the folder it belongs in is not there.
class CMissingFolderException : public CFileException
{
    DECLARE_DYNAMIC(CMissingFolderException)

public:
    CMissingFolderException(const CString& fileName, const CString& folder)
        : CFileException(fileNotFound, ENOENT, fileName), m_strFolder(folder)
    {
    }
    CString GetWriteReason() const override;
    // "Der Ordner <folder> ist nicht vorhanden", without a full stop.
    static CString FolderReason(const CString& folder);

private:
    CString m_strFolder;
};

class FileReplacement
{
public:
    FileReplacement() = default;
    // Removes the temporary file unless Commit succeeded.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Checks the target and creates the temporary file beside it.
    ReplaceStatus Begin(const std::string& target, ReplaceMode mode = ReplaceMode::Overwrite);
    // The temporary file's descriptor, open for writing; -1 before Begin and after Commit or Discard.
    int Descriptor() const { return m_fd; }
    const std::string& TemporaryPath() const { return m_temp; }
    // The file that is replaced: the target, or the file a symbolic link as target names.
    const std::string& ResolvedTarget() const { return m_target; }
    // Writes all bytes to the temporary file; 0 or the error number.
    int Write(std::string_view bytes);
    // Flushes and closes the temporary file and renames it over the target. With a backup path, an existing
    // target is first renamed to that name (replacing an older backup); should the final rename fail, it is put
    // back.
    ReplaceStatus Commit(const std::string& backupPath = std::string());
    // Removes the temporary file; the target stays as it was.
    void Discard();

private:
    int m_fd = -1;
    int m_slot = -1;  // entry in the list that the signal handler cleans up
    ReplaceMode m_mode = ReplaceMode::Overwrite;
    std::string m_temp;
    std::string m_target;
};

// Writes all bytes to the descriptor, going on after short writes and interruptions; 0 or the error number.
int WriteFully(int fd, std::string_view bytes);

// Replaces the file with the bytes.
ReplaceStatus ReplaceFileContent(const std::string& target, std::string_view bytes,
                                 ReplaceMode mode = ReplaceMode::Overwrite);
// Replaces the file with what write puts into the descriptor it gets; write returns 0 or an error number.
// It may also set the new file's permissions or times (fchmod, futimens) to other values.
ReplaceStatus ReplaceFileContent(const std::string& target, const std::function<int(int fd)>& write,
                                 ReplaceMode mode = ReplaceMode::Overwrite);
