#pragma once
// CTableReadError: an input file that is there but gives no cells (no permission, a folder, a read error, too
// large, a quoted field never closed). A conversion that needs its cells fails with it instead of converting an
// empty table.

#include "platform/File.h"
#include "tables/TableFileReader.h"

class CTableReadError : public CFileException
{
    DECLARE_DYNAMIC(CTableReadError)

public:
    // EINVAL stands for a file that is neither a regular file nor a folder (a pipe or device might never end):
    // its kind is taken from the file at once, so that the message can name it.
    CTableReadError(const CString& fileName, const TableReadFailure& failure);
    // "Die Quelldatei <file> konnte nicht gelesen werden: <the reason>."
    BOOL GetErrorMessage(CString& message) const override;

private:
    TableReadFailure m_failure;
    unsigned m_fileType = 0;  // the S_IFMT bits of a file that is no regular file, else 0
};
