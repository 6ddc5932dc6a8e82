#pragma once
// An export table must not write its output over a file that its own conversion reads: the project file or the
// file of any input table of the project. Such an output would replace the input with the converted text, and the
// next conversion would read that. The files are compared as files (device and inode), so another spelling of
// the path, a symbolic link or a second hard link is caught as well. The check runs before anything is written.

#include "platform/File.h"

class CTreeEntry;

// The output file is a file of the conversion itself; it stays as it is.
class COutputOverInputError : public CFileException
{
    DECLARE_DYNAMIC(COutputOverInputError)

public:
    enum class Input
    {
        ProjectFile,
        TableFile
    };
    // tableName: the input table whose file the output is (only for Input::TableFile; may be empty).
    COutputOverInputError(const CString& output, Input input, const CString& tableName = CString())
        : CFileException(accessDenied, 0, output), m_input(input), m_tableName(tableName)
    {
    }
    // "<output> ist die Projektdatei und wird nicht durch die Ausgabe ersetzt." and the like.
    BOOL GetErrorMessage(CString& message) const override;

private:
    Input m_input;
    CString m_tableName;
};

// Throws COutputOverInputError when output is the file of the export table's project or of one of its input
// tables; an output that does not exist yet is no such file.
void RefuseOutputOverInput(CTreeEntry& exportTable, const CString& output);
