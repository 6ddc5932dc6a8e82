#pragma once
// A table of text cells by row and column, as read from a delimited file. Rows may differ in length; a
// missing cell reads as empty. The table owns its rows. Copies, clones and comparisons go through the
// archive form: the version (1), then the rows as an object array of string arrays.

#include "platform/ObArray.h"
#include "platform/String.h"

class CStringTable : public CObArray
{
    DECLARE_SERIAL(CStringTable)

public:
    CStringTable() = default;
    CStringTable(const CStringTable& other);
    CStringTable& operator=(const CStringTable& other);
    ~CStringTable() override;
    bool operator==(const CStringTable& other) const;
    bool operator!=(const CStringTable& other) const { return !(*this == other); }

    void Serialize(CArchive& ar) override;
    // Sets the current version back to 1; the cells stay.
    virtual void ResetToDefaults();
    // A new table equal to this one, owned by the caller.
    virtual CStringTable* Clone() const;

    // The cell's text, or empty when the row or the cell does not exist. A negative row, or a negative
    // column in an existing row, throws CInvalidArgException.
    CString GetCell(int column, int row) const;
    // Adds empty rows and cells as needed. A negative row or column throws CInvalidArgException.
    void SetCell(int column, int row, const CString& text);
    int GetRowCount() const { return GetSize(); }
    // The length of the longest row.
    int GetMaxColumnCount() const;
    // Deletes every row.
    void RemoveAll();
    int GetCurrentVersion() const { return m_nCurrentVersion; }

private:
    CStringArray* RowAt(int row) const;
    void LoadRows(CArchive& ar);

    int m_nCurrentVersion = 1;
    int m_nStoreVersion = 1;
};

// Reads a table that the archive's object writer stored; another class is an archive error.
void ReadStringTable(CArchive& ar, CStringTable*& table);
