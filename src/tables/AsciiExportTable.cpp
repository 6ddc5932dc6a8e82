/*
 * Describes one delimited text output of a conversion and writes it. GetOutputFilename picks the
 * target path. WriteExportFile collects the converted columns through CollectContent, writes an
 * optional header line and one line per row through COutputTextFile, and commits the file.
 * Failures go to a report callback as a log sentence and are rethrown. The project walks (the
 * export check's second pass and the export start) reach it through AcceptOwnCases and go on past
 * a failed file; the context menu adds or adopts column children.
 */
#include "tables/AsciiExportTable.h"

#include <tinyxml2.h>

#include <new>
#include <vector>

#include "foundation/files/PathStyle.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/system/CommandLine.h"
#include "foundation/text/Separators.h"
#include "model/EntryClipboard.h"
#include "model/EntryCommands.h"
#include "model/EntryFields.h"
#include "model/ModelLog.h"
#include "model/NewChildEntry.h"
#include "model/StartExport.h"
#include "model/TreeControl.h"
#include "model/TreeDocument.h"
#include "model/TreeEntryFactory.h"
#include "model/VisitorCast.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "platform/CodePageConv.h"
#include "platform/File.h"
#include "platform/MemoryException.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiTable.h"
#include "tables/CodePages.h"
#include "tables/ExportCheckAsciiTable.h"
#include "tables/GetAsciiTables.h"
#include "tables/OutputOverInput.h"
#include "tables/OutputTextFile.h"
#include "tables/SelectColumnContent.h"

IMPLEMENT_SERIAL(CAsciiExportTable, CTreeEntry, 1)
REGISTER_TREE_ENTRY(CAsciiExportTable, .typeName = "AsciiExportTable", .image = 11027,
                    .copyCommand = CAsciiExportTable::kCmdCopy, .children = {{"CAsciiColumn", "AsciiColumn"}},
                    .editorView = "CAsciiExportTable_Dialog");

namespace
{
// Name of the child list holding the columns, shared by NewSelectedChild, NewChildEntry and
// GetChildLists.
const char* const kColumnList = "AsciiColumn";

// The log line of a failed export; an output without a name leaves the name out.
CString NotCreatedText(const CString& output, const CException& error)
{
    // An empty output gives " Datei nicht erstellt: ...", and "out.txt" gives " Datei out.txt
    // nicht erstellt: ...".
    const CString file = output.IsEmpty() ? CString(" Datei") : " Datei " + output;
    return file + " nicht erstellt: " + WriteFailureText(error);
}

void LogFailure(const CString& sentence)
{
    // Default report of WriteExportFile and OnStartExport; the export check hands its own instead.
    LogModelEventWithoutFile(kFailureLogType, sentence);
}
}  // namespace

// The column array exists from construction on, so AddColumn and the list readers always find one.
CAsciiExportTable::CAsciiExportTable()
    : m_pColumns(new CObArray), m_nSelectCodepage(DefaultCodePageIndex()), m_nCodePage(GetDefaultAnsiCodePage())
{
}

CAsciiExportTable::~CAsciiExportTable()
{
    // The entries are deleted before the array that holds them.
    DeleteListEntries(m_pColumns);
    delete m_pColumns;
}

char CAsciiExportTable::GetSeparatorChar() const
{
    // An index that names no separator gives kUnknownTableSeparator.
    return SeparatorOfIndex(m_nSeparator, kUnknownTableSeparator);
}

void CAsciiExportTable::Recalculate()
{
    // Keeps the selection index in step with the stored code page, for example after loading.
    m_nSelectCodepage = GetCodePages().IndexOf(m_nCodePage);
}

void CAsciiExportTable::AddColumn(CTreeEntry* column, BOOL notify)
{
    // Takes the address of m_pColumns, so the list code may work on the array pointer itself.
    column->AddToList(&m_pColumns, this, notify);
}

// --- conversion -----------------------------------------------------------------------------------------

CFilename CAsciiExportTable::GetOutputFilename() const
{
    // Without switch "p", or with an empty "s", the stored filename is used unchanged.
    if (!HasSwitch("p"))
        return m_filename;
    const CFilename source(StringParam("s", ""));
    if (source.IsEmpty())
        return m_filename;
    // The folder defaults to the stored file's folder; its trailing backslash is removed because a
    // separator is appended below.
    const CString folder = CDirectory(StringParam("p", m_filename.GetFolder())).GetWithoutBackslash();
    CString extension = m_filename.GetExtension();
    // For folder F, source title T and stored extension E the result is F, separator, T, E; with
    // no stored extension the source's is used.
    if (extension.IsEmpty())
        extension = source.GetExtension();
    // The separator follows the path style detected in the folder, so the new part matches the
    // folder's style.
    const char separator = PathSeparator(DetectPathStyle(folder.str()));
    return CFilename(folder + CString(separator) + source.GetTitle() + extension);
}

void CAsciiExportTable::CollectContent(CSelectColumnContent& content)
{
    // Built before the columns ask, so that an input file that gives no cells fails a table of no columns too.
    content.Sources().Build(this);
    // Passes the last-line setting to the content before any column is visited.
    content.SetLetzteZeileNichtKonvertieren(m_bLetzteZeile);
    // Visits the column children, each adding its column to the content.
    SpiderChildren(&content);
}

void CAsciiExportTable::WriteExportFile()
{
    WriteExportFile(LogFailure);
}

void CAsciiExportTable::WriteExportFile(const std::function<void(const CString& sentence)>& report)
{
    // Computed outside the try, so both handlers can name the file.
    const CFilename output = GetOutputFilename();
    const char separator = GetSeparatorChar();
    try
    {
        // Runs before collecting and opening, so a refused output never opens a file.
        RefuseOutputOverInput(*this, output);
        // A column whose formats cannot work (an invalid pattern) fails the table before anything is written.
        CSelectColumnContent content;
        // Formatted cells are converted as they are written, so no column is kept whole in memory.
        content.SetDeferFormatting(true);
        CollectContent(content);
        // Opened only after collection succeeded; a failing column or source never gets this far.
        COutputTextFile file(output, m_nCodePage);
        // A line starts without separator; every field after the first is preceded by one. The names are quoted
        // as the values are.
        if (m_bCreateHeader)
        {
            const CStringArray& names = content.GetNames();
            std::vector<std::string_view> header;
            for (int i = 0; i < names.GetSize(); ++i)
                header.push_back(names[i].view());
            file.WriteLine(header, separator);
        }
        const CColumnCells& cells = content.Cells();
        const int rows = cells.GetRowCount();
        // The widest column sets the field count; the line buffer is sized once and refilled for
        // every row.
        const int width = cells.GetMaxColumnCount();
        std::vector<std::string_view> line(static_cast<std::size_t>(width));
        for (int r = 0; r < rows; ++r)
        {
            for (int c = 0; c < width; ++c)
                line[static_cast<std::size_t>(c)] = cells.Cell(c, r);
            file.WriteLine(line, separator);
        }
        // Reached only after every row is written; any exception skips it.
        file.Commit();
    }
    catch (const CException& error)
    {
        report(NotCreatedText(output, error));
        // Rethrows the original exception so its type reaches the caller.
        throw;
    }
    catch (const std::bad_alloc&)
    {
        // The conversion's cells are gone with the stack; the program has its memory back and goes on.
        const CMemoryException error(output);
        report(NotCreatedText(output, error));
        // Turns the allocation failure into a CException, which WriteExportFileAndGoOn and other
        // CException handlers can catch.
        throw error;
    }
    // Logged only when no exception left the try.
    LogModelEventWithoutFile("Export", " Datei " + CString(output) + " erstellt.");
}

void CAsciiExportTable::OnExportCheck(CExportCheckAsciiTable* visitor)
{
    // Only pass 1 acts; in pass 0 the input tables raise the newest input time.
    if (visitor->GetPass() != 1)
        return;
    // The check's sender decides which of the failures that repeat every run the log shows.
    const auto report = [visitor](const CString& sentence) { visitor->ReportFailure(sentence); };
    const CFilename output = GetOutputFilename();
    // A missing output is always written.
    if (!output.Exists())
    {
        WriteExportFileAndGoOn(report);
        return;
    }
    const COleDateTime written = output.GetModificationTime();
    const COleDateTime& newest = visitor->GetNewestInput();
    // Rewritten only when both times are valid and an input is newer; an invalid time on either
    // side leaves the file as it is.
    if (written.GetStatus() == COleDateTime::valid && newest.GetStatus() == COleDateTime::valid && newest > written)
        WriteExportFileAndGoOn(report);
}

void CAsciiExportTable::OnStartExport()
{
    WriteExportFileAndGoOn(LogFailure);
}

void CAsciiExportTable::WriteExportFileAndGoOn(const std::function<void(const CString& sentence)>& report)
{
    // The failure is reported already; the walk goes on to the next export table.
    try
    {
        // Swallows only CException; WriteExportFile already reported it through report.
        WriteExportFile(report);
    }
    catch (const CException&)
    {
    }
}

void CAsciiExportTable::AcceptOwnCases(CSpider* visitor)
{
    // Acts only when this entry is the visitor's target.
    if (!CSpider::IsTarget(visitor, this))
        return;
    // Both visitor kinds are checked, so a visitor that is both runs both handlers.
    if (auto* check = AsVisitor<CExportCheckAsciiTable>(visitor))
        OnExportCheck(check);
    if (AsVisitor<CStartExport>(visitor))
        OnStartExport();
}

// --- column definitions ---------------------------------------------------------------------------------

CTreeEntry* CAsciiExportTable::NewColumnDefinition()
{
    return NewSelectedChild(kColumnList);
}

void CAsciiExportTable::TakeOverColumnDefinitions(CAsciiTable* table)
{
    // A null table adds nothing.
    if (!table)
        return;
    const CStringArray& names = table->GetColumnNames();
    for (int i = 0; i < names.GetSize(); ++i)
    {
        // One creation scope for each column name.
        NewChildEntry scope(this, &m_pColumns, kColumnList, TRUE);
        auto* column = dynamic_cast<CAsciiColumn*>(scope.GetEntry());
        if (!column)
        {
            // An entry that is not a column is discarded and the loop stops; columns already added
            // stay.
            scope.SetDiscard(1);
            return;
        }
        column->SetName(names[i]);
        // The source matches the "Table.Column" form that CAsciiTable::ReferenceOf answers.
        column->SetSource(table->GetDescription() + "." + names[i]);
    }
}

void CAsciiExportTable::TakeOverFromInputTable()
{
    CGetAsciiTables tables;
    SendToAll(&tables);
    // Adopts only when exactly one input table answered; with none or several nothing happens.
    if (tables.GetCount() == 1)
        TakeOverColumnDefinitions(tables.GetAt(0));
}

// --- context menu ---------------------------------------------------------------------------------------

CMenu* CAsciiExportTable::LoadContextMenu()
{
    return LoadEntryContextMenu(
        {{kCmdNewColumn, "Neue Spaltendefinition"}, {kCmdTakeOverColumns, "Spaltendefintion übernehmen"}});
}

int CAsciiExportTable::OnContextCommand(UINT commandId)
{
    // The base handles its shared commands first; the switch adds the table's own.
    CTreeEntry::OnContextCommand(commandId);
    switch (commandId)
    {
        case kCmdNewColumn:
            NewColumnDefinition();
            break;
        case kCmdTakeOverColumns:
            TakeOverFromInputTable();
            break;
        default:
            break;
    }
    // Returns 0 for every command.
    return 0;
}

BOOL CAsciiExportTable::OnUpdateContextCommand(UINT commandId, CCmdUI* commandUi)
{
    CTreeEntry::OnUpdateContextCommand(commandId, commandUi);
    // Only the new-column command reports TRUE here.
    return commandId == kCmdNewColumn ? TRUE : FALSE;
}

// --- properties -----------------------------------------------------------------------------------------

const EntryFieldList& CAsciiExportTable::GetFields() const
{
    using T = CAsciiExportTable;
    // Built once and shared by every instance; Serialize relies on this same list.
    static const EntryFieldList fields =
        EntryFieldList::ForEntry("AsciiExportTable", &T::m_nCurrentVersion, &T::m_nStoreVersion,
                                 {
                                     EntryField::Filename("Filename", &T::m_filename),
                                     EntryField::Flag("CreateHeader", &T::m_bCreateHeader, 1),
                                     EntryField::Int("Separator", &T::m_nSeparator, 0),
                                     EntryField::Int("SelectCodepage", &T::m_nSelectCodepage, &DefaultCodePageIndex),
                                     EntryField::Int("iCodePage", &T::m_nCodePage, &GetDefaultAnsiCodePage),
                                     EntryField::Flag("LetzteZeileDerDateiNichtKonvertieren", &T::m_bLetzteZeile, 0),
                                 });
    return fields;
}

const EntryChildLists& CAsciiExportTable::GetChildLists() const
{
    // Columns read or pasted are appended, keeping output order.
    static const EntryChildLists lists = {
        EntryChildList::Of(kColumnList, "CAsciiColumn", &CAsciiExportTable::m_pColumns).Appends(),
    };
    return lists;
}

// --- stored forms ---------------------------------------------------------------------------------------

void CAsciiExportTable::Serialize(CArchive& ar)
{
    CTreeEntry::Serialize(ar);
    const BOOL withLists = WithLists(ar);
    if (ar.IsStoring())
    {
        // Stores version 1, then the fields, then the column list.
        ar << 1;
        GetFields().Serialize(ar, *this);
        WriteList(ar, &m_pColumns, withLists);
        return;
    }
    // A load that carries lists starts from defaults, so no old value or column remains.
    if (withLists)
        ResetToDefaults();
    int version = 0;
    ar >> version;
    // Any other version stops reading, leaving the fields as they were.
    if (version != 1)
        return;
    GetFields().Serialize(ar, *this);
    // The columns are used as columns everywhere, so a list holding anything else is refused.
    ReadTypedList(this, ar, m_pColumns, "CAsciiColumn", withLists);
}

CAsciiExportTable* CAsciiExportTable::ReadFromClipboard(COleDataObject* dataObject)
{
    // The cast depends on the runtime class passed with the request.
    return static_cast<CAsciiExportTable*>(ReadEntryFromDataObject(dataObject, EntryClipboardFormat("AsciiExportTable"),
                                                                   RUNTIME_CLASS(CAsciiExportTable)));
}
