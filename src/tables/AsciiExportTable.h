#pragma once
// CAsciiExportTable: an output text file of a conversion: its path, separator, code page, header line and
// whether the last value of every source column is left out. Its children are the output columns in output
// order. WriteExportFile is the conversion of one file: it gathers the converted columns, writes the header
// and the rows and logs the file.

#include <functional>

#include "foundation/files/Filename.h"
#include "model/EntryFields.h"
#include "model/TreeEntry.h"
#include "platform/String.h"

class CAsciiTable;
class CExportCheckAsciiTable;
class CSelectColumnContent;

class CAsciiExportTable : public CTreeEntry
{
    DECLARE_SERIAL(CAsciiExportTable)

public:
    // Context menu commands.
    static constexpr UINT kCmdCopy = 11038;
    static constexpr UINT kCmdDelete = 11039;
    static constexpr UINT kCmdPaste = 11040;
    static constexpr UINT kCmdNewColumn = 11041;
    static constexpr UINT kCmdTakeOverColumns = 11042;

    CAsciiExportTable();
    ~CAsciiExportTable() override;

    // Always archive version 1; the column list takes any entry read from the archive.
    void Serialize(CArchive& ar) override;
    // The export check and the export start, before the columns.
    void AcceptOwnCases(CSpider* visitor) override;
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren) override
    {
        InsertItemIntoTree(control, parent, withChildren);
    }
    CMenu* LoadContextMenu() override;
    int OnContextCommand(UINT commandId) override;
    void OnAfterPasteSaved() override {}
    BOOL OnUpdateContextCommand(UINT commandId, CCmdUI* commandUi) override;
    CString GetTreeLabel() const override { return m_filename.GetTitle(); }
    CString GetHelpPage() const override { return "FormCAsciiExportTable.htm"; }
    void Recalculate() override;
    const EntryFieldList& GetFields() const override;
    // The columns, in output order; an adopted column is appended.
    const EntryChildLists& GetChildLists() const override;
    BOOL ReadXml(tinyxml2::XMLElement* element) override { return ReadXmlEntry(element); }
    BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName) override
    {
        return WriteXmlEntry(parent, elementName);
    }
    // A CAsciiExportTable read from the data object's "AsciiExportTable" block; null without one or when the block
    // cannot be read.
    static CAsciiExportTable* ReadFromClipboard(COleDataObject* dataObject);

    virtual CFilename GetFilename() const { return m_filename; }
    virtual void SetFilename(const CFilename& filename) { m_filename = filename; }
    virtual BOOL GetCreateHeader() const { return m_bCreateHeader; }
    virtual void SetCreateHeader(BOOL createHeader) { m_bCreateHeader = createHeader ? 1 : 0; }
    virtual int GetSeparator() const { return m_nSeparator; }
    virtual void SetSeparator(int separator) { m_nSeparator = separator; }
    virtual int GetSelectCodepage() const { return m_nSelectCodepage; }
    virtual void SetSelectCodepage(int index) { m_nSelectCodepage = index; }
    virtual int GetCodePage() const { return m_nCodePage; }
    virtual void SetCodePage(int codePage) { m_nCodePage = codePage; }
    virtual BOOL GetLetzteZeileDerDateiNichtKonvertieren() const { return m_bLetzteZeile; }
    virtual void SetLetzteZeileDerDateiNichtKonvertieren(BOOL value) { m_bLetzteZeile = value ? 1 : 0; }
    // Deletes every column.
    virtual void DeleteAllColumns() { DeleteChildLists(); }
    virtual BOOL HasColumns() const { return m_pColumns && m_pColumns->GetSize() > 0; }

    // Appends a column (tests and the column commands); the table owns it from then on.
    void AddColumn(CTreeEntry* column, BOOL notify = FALSE);
    CObArray* GetColumns() { return m_pColumns; }

    // Writes the output file: into a temporary file beside it, renamed into place when complete. On failure
    // the previous file stays as it was, an error event is logged and the CFileException goes on to the
    // caller. An input table of the project whose named file is not there or cannot be read fails the table before
    // anything is written (see CSourceIndex).
    void WriteExportFile();
    // The same, with the failure's log sentence ("Datei ... nicht erstellt: ...") handed to report instead of
    // the log.
    void WriteExportFile(const std::function<void(const CString& sentence)>& report);
    // Where the output goes: Filename, or with the switch "p" the title of the "s" file in the "p" folder.
    CFilename GetOutputFilename() const;
    char GetSeparatorChar() const;

    void OnExportCheck(CExportCheckAsciiTable* visitor);
    void OnStartExport();
    // Gathers the converted columns as WriteExportFile does (also the editor view's preview); fails as the
    // content's source index does.
    void CollectContent(CSelectColumnContent& content);

    // A default column appended and selected; null when the document is closed or its pending edits cannot be
    // committed.
    CTreeEntry* NewColumnDefinition();
    // A column for every column name of the input table, with the source "Table.Column". Nothing while the
    // document is closed or its pending edits cannot be committed.
    void TakeOverColumnDefinitions(CAsciiTable* table);
    // TakeOverColumnDefinitions from the project's only input table; nothing with none or several.
    void TakeOverFromInputTable();

private:
    // WriteExportFile for the walks over a whole project: a file that cannot be written is reported and the
    // walk goes on.
    void WriteExportFileAndGoOn(const std::function<void(const CString& sentence)>& report);

    CObArray* m_pColumns = nullptr;
    CFilename m_filename;
    int m_bCreateHeader = 1;
    int m_nSeparator = 0;
    int m_nSelectCodepage = 0;
    int m_nCodePage = 0;
    int m_bLetzteZeile = 0;
    int m_nCurrentVersion = 0;
    int m_nStoreVersion = 1;
};
