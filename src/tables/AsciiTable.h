#pragma once
// CAsciiTable: an input text file of a conversion: where it lies, how its lines split into fields, its code
// page, whether its first line is a header, and the names of its columns. It keeps the file's cells in memory
// and reads the file again only when the file on disk is no longer the one the cells came from. Export
// columns name their source as "Table.Column" (the identifier form of the table's name) or as "#n"; the table
// answers the references that name one of its columns with that column's values.

#include <memory>

#include "foundation/files/Filename.h"
#include "model/TreeEntry.h"
#include "platform/OleDateTime.h"
#include "platform/String.h"
#include "tables/TableFileReader.h"
#include "tables/TextCells.h"

class CSourceIndex;
class CSourceValues;
class CExportCheckAsciiTable;

class CAsciiTable : public CTreeEntry
{
    DECLARE_SERIAL(CAsciiTable)

public:
    // Context menu commands.
    static constexpr UINT kCmdCopy = 11006;
    static constexpr UINT kCmdDelete = 11007;
    static constexpr UINT kCmdPaste = 11008;
    static constexpr UINT kCmdTakeOverColumnNames = 11009;
    // Shown in the menu; the table does nothing for it.
    static constexpr UINT kCmdTakeOverFromOtherTable = 11010;

    CAsciiTable();
    ~CAsciiTable() override = default;

    void Serialize(CArchive& ar) override;
    BOOL AcceptSpider(CSpider* visitor) override;
    BOOL AcceptToTop(CToTop* request) override;
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren) override;
    CMenu* LoadContextMenu() override;
    int OnContextCommand(UINT commandId) override;
    void OnAfterPasteSaved() override {}
    CString GetTreeLabel() const override { return m_strName; }
    CString GetHelpPage() const override { return "FormCAsciiTable.htm"; }
    // The identifier form of the name: the table part of column references.
    CString GetDescription() const override;
    void Recalculate() override;
    void ResetToDefaults() override;
    const EntryFieldList& GetFields() const override;
    BOOL ReadXml(tinyxml2::XMLElement* element) override;
    BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName) override;
    // A CAsciiTable read from the data object's "AsciiTable" block; null without one or when the block cannot be read.
    static CAsciiTable* ReadFromClipboard(COleDataObject* dataObject);

    virtual CString GetName() const { return m_strName; }
    virtual void SetName(const CString& name) { m_strName = name; }
    virtual BOOL GetHasHeader() const { return m_bHasHeader; }
    virtual void SetHasHeader(BOOL hasHeader) { m_bHasHeader = hasHeader ? 1 : 0; }
    virtual CFilename GetFilename() const { return m_filename; }
    virtual void SetFilename(const CFilename& filename) { m_filename = filename; }
    virtual int GetSeparator() const { return m_nSeparator; }
    virtual void SetSeparator(int separator) { m_nSeparator = separator; }
    virtual int GetSelectCodepage() const { return m_nSelectCodepage; }
    virtual void SetSelectCodepage(int index) { m_nSelectCodepage = index; }
    virtual int GetCodePage() const { return m_nCodePage; }
    virtual void SetCodePage(int codePage) { m_nCodePage = codePage; }

    CStringArray& GetColumnNames() { return m_columnNames; }
    const CStringArray& GetColumnNames() const { return m_columnNames; }
    // The cells as last read (never null).
    std::shared_ptr<const CTextCells> GetCells() const { return m_cells; }
    const COleDateTime& GetContentLoadedAt() const { return m_contentLoadedAt; }

    // Brings the cells up to date with the file: a file that changed (time or size) is read again, a file
    // that is gone leaves the table empty, and a read that fails is tried again on the next call. Returns no
    // failure, or why the named file gives no cells (the table is then empty): a file that is not there
    // (IsMissingSource) or one that cannot be read. A table without a file name is empty and no failure.
    [[nodiscard]] TableReadFailure ReadContent();
    // Forgets the cells and reads the file again; the result as for ReadContent.
    [[nodiscard]] TableReadFailure Reload();
    // The column names become the header cells of the file, or A, B, C ... without header line.
    void TakeOverColumnNames();
    // Whether the reference names column i: "Table.Column" exactly (case-sensitive), or "#i".
    BOOL MatchesReference(const CSourceValues* visitor, int column) const;
    BOOL MatchesReference(const CString& reference, int column) const;
    char GetSeparatorChar() const;

    void OnExportCheck(CExportCheckAsciiTable* visitor);
    void OnSourceValues(CSourceValues* visitor);
    // Reads the file when due and enters every reference the table answers, with the cells it names, into the
    // index: the same answers OnSourceValues gives, for all references at once. A named file that gives no cells,
    // not there or unreadable, throws its CTableReadError and so fails the index.
    void AddToSourceIndex(CSourceIndex& index);

private:
    CString ReferenceOf(int column) const;
    static CString PositionReference(int column);

    CStringArray m_columnNames;
    std::shared_ptr<const CTextCells> m_cells;
    CString m_strName;
    int m_bHasHeader = 1;
    CFilename m_filename;
    int m_nSeparator = 0;
    int m_nSelectCodepage = 0;
    int m_nCodePage = 0;
    COleDateTime m_contentLoadedAt;  // invalid: a read is due
    long long m_nLoadedSize = -1;    // size of the file the cells came from
    CString m_loadedPath;            // the file the cells came from
    int m_nCurrentVersion = 0;
    int m_nStoreVersion = 1;
};

// A table whose Separator setting names no separator reads and writes its file at ';', as with 0.
inline constexpr char kUnknownTableSeparator = ';';
// The default of the tables' SelectCodepage: the index of the user's code page in the code-page list.
int DefaultCodePageIndex();
