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
    // A failure with the kind of a pipe or device that stands where the file should is named as such.
    CTableReadError(const CString& fileName, const TableReadFailure& failure);
    // "Die Quelldatei <file> konnte nicht gelesen werden: <the reason>."
    BOOL GetErrorMessage(CString& message) const override;

private:
    TableReadFailure m_failure;
};
