/*
 * Implements the output column: its registration with the seven format classes as children, the
 * menu whose commands add a format, the declared fields and child list that drive archive, XML and
 * reset, and the conversion. During an export a CSelectColumnContent aimed at the column reaches
 * AcceptOwnCases, which calls OnSelectColumnContent: the values are gathered from the input tables
 * and then handed over unchanged when there are no formats, given to a deferred producer, or
 * formatted at once into a reserved column. Every formatted cell goes through FormatCell, which
 * runs FormatThroughChain and turns a CColumnValueError into a CColumnFormatError naming the
 * 1-based row.
 */
#include "tables/AsciiColumn.h"

#include <tinyxml2.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "foundation/desktop/ShellServices.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/Placeholders.h"
#include "model/EntryClipboard.h"
#include "model/EntryCommands.h"
#include "model/EntryFields.h"
#include "model/NewChildEntry.h"
#include "model/TreeDocument.h"
#include "model/TreeEntryFactory.h"
#include "model/VisitorCast.h"
#include "model/XmlFields.h"
#include "model/spInitReferences.h"
#include "platform/Archive.h"
#include "tables/AbstractColumnFormat.h"
#include "tables/SelectColumnContent.h"
#include "tables/SourceIndex.h"
#include "tables/SourceValues.h"

IMPLEMENT_SERIAL(CAsciiColumn, CTreeEntry, 1)
// A column's clipboard form may hold any format class, also one registered later.
REGISTER_TREE_ENTRY(CAsciiColumn, .typeName = "AsciiColumn", .image = 11011, .copyCommand = 11017,
                    .children = {{"CColumnFormatText", "AbstractColumnFormat"},
                                 {"CColumnFormatNumber", "AbstractColumnFormat"},
                                 {"CColumnFormatDate", "AbstractColumnFormat"},
                                 {"CColumnFormatBool", "AbstractColumnFormat"},
                                 {"CColumnFormatReplace", "AbstractColumnFormat"},
                                 {"CColumnFormatSingleChar", "AbstractColumnFormat"},
                                 {"CColumnFormatRegularExpression", "AbstractColumnFormat"}},
                    .archiveChildren = {"CAbstractColumnFormat"}, .editorView = "CAsciiColumn_Dialog");

namespace
{
// Name of the column's one child list, the same text paired with each format class in the
// registration.
const char* const kFormatList = "AbstractColumnFormat";

constexpr UINT kCmdFirstFormat = 11020;
constexpr UINT kCmdLastFormat = 11026;

// The type names of the seven formats; the commands 11020 to 11026 create them in this order.
constexpr const char* kFormatTypes[] = {
    "ColumnFormatText",
    "ColumnFormatNumber",
    "ColumnFormatDate",
    "ColumnFormatBool",
    "ColumnFormatReplace",
    "ColumnFormatSingleChar",
    "ColumnFormatRegularExpression",
};
}  // namespace

CAsciiColumn::~CAsciiColumn()
{
    DeleteAllFormats();
}

void CAsciiColumn::AcceptOwnCases(CSpider* visitor)
{
    auto* select = AsVisitor<CSelectColumnContent>(visitor);
    // Only a CSelectColumnContent aimed at this column is answered; any other visitor or target
    // passes through untouched.
    if (select && CSpider::IsTarget(visitor, this))
    {
        BOOL handled = FALSE;
        OnSelectColumnContent(select, &handled);
    }
    // A column holds no references: CspInitReferences needs no answer.
}

CMenu* CAsciiColumn::LoadContextMenu()
{
    // These ids are the ones OnContextCommand maps onto kFormatTypes by offset, so the labels here
    // and the type table must keep the same order.
    return LoadEntryContextMenu({{11020, "Format Text"},
                                 {11021, "Format Zahl"},
                                 {11022, "Format Datum"},
                                 {11023, "Format Option"},
                                 {11024, "Textaustausch"},
                                 {11025, "Einzelne Buchstaben auswerten"},
                                 {11026, "Regulärer Ausdruck"}});
}

int CAsciiColumn::OnContextCommand(UINT commandId)
{
    // The base handles its shared commands first; the result is 0 for every command.
    CTreeEntry::OnContextCommand(commandId);
    // The index is commandId minus 11020, so 11024 creates ColumnFormatReplace and 11020
    // ColumnFormatText.
    if (commandId >= kCmdFirstFormat && commandId <= kCmdLastFormat)
        AddNewFormat(kFormatTypes[commandId - kCmdFirstFormat]);
    return 0;
}

void CAsciiColumn::OnAfterPasteSaved() {}

CAsciiColumn* CAsciiColumn::ReadFromClipboard(COleDataObject* dataObject)
{
    return static_cast<CAsciiColumn*>(
        ReadEntryFromDataObject(dataObject, EntryClipboardFormat("AsciiColumn"), RUNTIME_CLASS(CAsciiColumn)));
}

BOOL CAsciiColumn::OnUpdateContextCommand(UINT commandId, CCmdUI* commandUi)
{
    CTreeEntry::OnUpdateContextCommand(commandId, commandUi);
    // TRUE only for the seven format commands, after the base has updated the command UI.
    return commandId >= kCmdFirstFormat && commandId <= kCmdLastFormat ? TRUE : FALSE;
}

CString CAsciiColumn::GetTreeLabel() const
{
    return GetName();
}

CString CAsciiColumn::GetHelpPage() const
{
    return "FormCAsciiColumn.htm";
}

void CAsciiColumn::ResetToDefaults()
{
    DeleteAllFormats();
    SetDataNote(nullptr);
}

void CAsciiColumn::DeleteAllFormats()
{
    // Taken out of the list first, so that nothing finds a half-deleted format through the column.
    CFormatList formats;
    formats.Copy(m_formats);
    m_formats.RemoveAll();
    for (CAbstractColumnFormat* format : formats)
        delete format;
}

// --- fields -------------------------------------------------------------------------------------------------

const EntryFieldList& CAsciiColumn::GetFields() const
{
    using T = CAsciiColumn;
    // Built once; Spalte defaults to 1 and the position flag to FALSE, so a new column takes its
    // values by the Source text until the flag is set.
    static const EntryFieldList fields = EntryFieldList::ForEntry(
        "AsciiColumn", &T::m_nCurrentVersion, &T::m_nStoreVersion,
        {
            EntryField::Text("Name", &T::m_strName),
            EntryField::Flag("SpaltenpositionAlsZahlEingeben", &T::m_nSpaltenpositionAlsZahlEingeben, FALSE),
            EntryField::Text("Source", &T::m_strSource),
            EntryField::Int("Spalte", &T::m_nSpalte, 1),
        });
    return fields;
}

const EntryChildLists& CAsciiColumn::GetChildLists() const
{
    // One list typed by the base class, so formats of every class share a single ordered chain.
    static const EntryChildLists lists = {
        EntryChildList::Of(kFormatList, "CAbstractColumnFormat", &CAsciiColumn::m_formats),
    };
    return lists;
}

// --- conversion ---------------------------------------------------------------------------------------------

CString CAsciiColumn::GetSourceReference() const
{
    // Example: with the flag set and Spalte 3 the reference is "#3" and Source is ignored.
    if (m_nSpaltenpositionAlsZahlEingeben)
        return FormatStr("#%1", IntStr(m_nSpalte, 0));
    return m_strSource;
}

CSourceValues CAsciiColumn::GatherSourceValues()
{
    CSourceValues values(GetSourceReference());
    CSourceIndex index;
    index.Gather(this, values);
    return values;
}

void CAsciiColumn::PrepareFormats()
{
    for (int i = 0; i < m_formats.GetSize(); ++i)
    {
        // Null entries are skipped; the first format that throws ends the loop and leaves the
        // later ones unprepared.
        if (CAbstractColumnFormat* format = m_formats.GetAt(i))
            format->PrepareFormatting();
    }
}

void CAsciiColumn::FormatThroughChain(std::string_view value, CString& result, CString& scratch)
{
    // The value is copied into result first, so with no formats the output equals the input.
    result.str().assign(value);
    // The length is read again after every step: a format may change the list it lives in.
    for (int i = 0; i < m_formats.GetSize(); ++i)
    {
        CAbstractColumnFormat* format = m_formats.GetAt(i);
        if (!format)
            continue;
        format->FormatValueInto(result, scratch);
        // The swap puts each output back into result for the next format, so value and out never
        // alias; after two formats result holds the second output and scratch the first.
        result.str().swap(scratch.str());
    }
}

BOOL CAsciiColumn::OnSelectColumnContent(CSelectColumnContent* visitor, BOOL* handled)
{
    // Shared with a deferred column's producer, which reads the values while the file is written.
    auto values = std::make_shared<CSourceValues>(GetSourceReference());
    visitor->Sources().Gather(this, *values);
    // ValuesToConvert may convert fewer values than were gathered; with formats and a count of 0
    // no cell is written but the column is still finished.
    const int count = visitor->ValuesToConvert(values->GetCount());
    const int column = visitor->GetColumnCounter();
    if (!HasFormats())
        visitor->Cells().SetColumnValues(column, *values, count);
    else if (count > 0 && visitor->GetDeferFormatting())
    {
        // Patterns are checked now, so a column that cannot work fails the table before anything is written.
        PrepareFormats();
        // The shared_ptr keeps the values alive after this method returns; the mutable lambda owns
        // its cursor and buffers, and each returned view points into result, so it holds only
        // until the next row is produced.
        visitor->Cells().DeferColumn(column, count,
                                     [this, values, cursor = CSourceValues::Cursor(*values), result = CString(),
                                      scratch = CString()](int row) mutable -> std::string_view
                                     {
                                         FormatCell(cursor.Next(), row, result, scratch);
                                         return result.view();
                                     });
    }
    else if (count > 0)
    {
        PrepareFormats();
        // Room for the column's texts, guessed from the first values: growing a column of millions of texts
        // step by step would copy it again and again.
        std::size_t sampleBytes = 0;
        int sampled = 0;
        values->ForEach(
            [&](std::string_view value)
            {
                sampleBytes += value.size();
                ++sampled;
            },
            std::min(count, 1024));
        // Example: the first 1024 of 100000 values total 8192 bytes, so guess = 8192 * 100000 /
        // 1024 = 800000 and 900000 bytes are reserved with the added eighth.
        const std::size_t guess = sampled > 0 ? sampleBytes * static_cast<std::size_t>(count) / sampled : 0;
        visitor->Cells().ReserveColumn(column, count, guess + guess / 8);
        CString result;
        CString scratch;
        int row = 0;
        values->ForEach(
            [&](std::string_view value)
            {
                FormatCell(value, row, result, scratch);
                visitor->Cells().SetCell(column, row++, result.view());
            },
            count);
    }
    // Reached on all three paths, so the column is named even when nothing was converted; an
    // exception from a format skips it.
    visitor->FinishColumn(m_strName);
    *handled = TRUE;
    return TRUE;
}

void CAsciiColumn::FormatCell(std::string_view value, int row, CString& result, CString& scratch)
{
    try
    {
        FormatThroughChain(value, result, scratch);
    }
    catch (const CColumnValueError& error)
    {
        // The row comes in 0-based, hence the + 1; any other exception, a plain CColumnFormatError
        // included, passes through unchanged.
        throw CColumnFormatError(error.MessageAtRow(row + 1));
    }
}

CAbstractColumnFormat* CAsciiColumn::AddNewFormat(const CString& typeName)
{
    CObArray* list = &m_formats;
    // NewChildEntry refuses a closed document and pending edits that cannot be committed.
    NewChildEntry scope(this, &list, typeName, FALSE);
    auto* format = dynamic_cast<CAbstractColumnFormat*>(scope.GetEntry());
    // When the scope yields no format, whether refused or of another class, it is discarded and
    // null is returned.
    if (!format)
    {
        scope.SetDiscard(1);
        return nullptr;
    }
    // In front of the chain, so that a new format is applied first.
    scope.SetInsertIndex(0);
    scope.SetSelect(1);
    scope.Close();
    return format;
}

void CAsciiColumn::InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren)
{
    InsertItemIntoTree(control, parent, withChildren);
}
