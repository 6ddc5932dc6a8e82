#pragma once
// CTableReadError: an input file that gives no cells (not there although named, no permission, a folder, a read
// error, too large, a quoted field never closed). A conversion that needs its cells fails with it instead of
// converting an empty table.

#include <cerrno>

#include "platform/File.h"
#include "tables/TableFileReader.h"

// The file is named but nothing stands at its path. The conversion fails on it as on a file that cannot be read (see
// CSourceIndex); the views say it in the status line only, since a name being typed names nothing until it is
// complete.
inline bool IsMissingSource(const TableReadFailure& failure)
{
    return failure.osError == ENOENT;
}

class CTableReadError : public CFileException
{
    DECLARE_DYNAMIC(CTableReadError)

public:
    // A failure with the kind of a pipe or device that stands where the file should is named as such.
    CTableReadError(const CString& fileName, const TableReadFailure& failure);
    // "Die Quelldatei <file> konnte nicht gelesen werden: <the reason>.", or for a missing file "Die Quelldatei
    // <file> wurde nicht gefunden."
    BOOL GetErrorMessage(CString& message) const override;
    const TableReadFailure& GetFailure() const { return m_failure; }

private:
    TableReadFailure m_failure;
};
