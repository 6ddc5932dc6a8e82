/*
 * These functions build a shared-mime-info package and a desktop entry for .quorv files. Each file
 * is written below the data folder only when it does not exist yet, and both files name the same
 * MIME type.
 */
#include "shell/FileAssociation.h"

#include <filesystem>
#include <system_error>

#include "foundation/files/SafeFileWrite.h"

namespace
{
const char* const kMimeType = "application/x-quorvel";

bool WriteIfMissing(const std::filesystem::path& file, const CString& content)
{
    std::error_code error;
    // An existence check that fails counts as present, so nothing is written when the file's state
    // is unknown.
    if (std::filesystem::exists(file, error) || error)
        return false;
    std::filesystem::create_directories(file.parent_path(), error);
    // The directory error is not checked; success is judged only by the write returning 0.
    return WriteFileAtomically(file.string(), content.str()) == 0;
}
}  // namespace

CString DesktopExecQuote(const CString& programPath)
{
    // Inside the quotes of an Exec argument ", `, $ and \ take a backslash; the entry's own string
    // escaping then doubles every backslash once more, and a field code's % is written %%.
    std::string quoted = "\"";
    for (char c : programPath.str())
    {
        switch (c)
        {
            case '"':
            case '`':
            case '$':
                // For example, /opt/a$b becomes "/opt/a\\$b": one backslash for the Exec quoting,
                // which the entry's string escaping doubles.
                quoted += "\\\\";
                quoted += c;
                break;
            case '\\':
                // A single backslash becomes four: two for the Exec quoting, each doubled again.
                quoted += "\\\\\\\\";
                break;
            case '%':
                quoted += "%%";
                break;
            default:
                quoted += c;
        }
    }
    quoted += '"';
    return CString(quoted.c_str());
}

CString QuorvelDesktopEntry(const CString& programPath)
{
    // The %f after the quoted path lets the launcher pass a single file path.
    return CString(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Quorvel\n"
               "Comment=Quorvel-Datei XML\n"
               "Exec=") +
           DesktopExecQuote(programPath) +
           " %f\n"
           "MimeType=" +
           kMimeType +
           ";\n"
           "Terminal=false\n"
           "NoDisplay=false\n";
}

CString QuorvelMimePackage()
{
    return CString(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"") +
           kMimeType +
           "\">\n"
           "    <comment>Quorvel-Datei XML</comment>\n"
           "    <glob pattern=\"*.quorv\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

int WriteFileAssociation(const CString& dataFolder, const CString& programPath)
{
    // An empty data folder writes nothing and returns 0.
    if (dataFolder.IsEmpty())
        return 0;
    const std::filesystem::path base(dataFolder.str());
    int written = 0;
    if (WriteIfMissing(base / "mime" / "packages" / "quorvel.xml", QuorvelMimePackage()))
        ++written;
    // The two writes are independent, so one failing does not stop the other, and the result is 0,
    // 1 or 2.
    if (WriteIfMissing(base / "applications" / "quorvel.desktop", QuorvelDesktopEntry(programPath)))
        ++written;
    return written;
}
