#include "tables/AsciiTable.h"

#include <sys/stat.h>

#include <cerrno>
#include <new>

#include <tinyxml2.h>

#include "foundation/numbers/NumberFormat.h"
#include "foundation/runtime/MessagePump.h"
#include "foundation/text/Identifiers.h"
#include "foundation/text/Separators.h"
#include "model/EntryClipboard.h"
#include "model/EntryCommands.h"
#include "model/EntryFields.h"
#include "model/TreeControl.h"
#include "model/TreeDocument.h"
#include "model/TreeEntryFactory.h"
#include "model/VisitorCast.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "platform/CodePageConv.h"
#include "tables/CodePages.h"
#include "tables/Content.h"
#include "tables/ExportCheckAsciiTable.h"
#include "tables/GetAsciiTables.h"
#include "tables/SelectTable.h"
#include "tables/SourceIndex.h"
#include "tables/SourceValues.h"
#include "tables/Sources.h"
#include "tables/TableFileReader.h"
#include "tables/TableReadError.h"
#include "tables/TableXml.h"

IMPLEMENT_SERIAL(CAsciiTable, CTreeEntry, 1)
REGISTER_TREE_ENTRY(CAsciiTable, .typeName = "AsciiTable", .image = 11000, .copyCommand = CAsciiTable::kCmdCopy,
                    .editorView = "CAsciiTable_Dialog");

namespace
{
COleDateTime InvalidDate()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    return date;
}

// Modification time (local, to the second) and size of a file. Returns 0 for a file, ENOENT when nothing is
// there, and for anything else that stands at the path or keeps it from being examined the error number; for a
// device or pipe EINVAL, with its kind in fileType.
int FileStamp(const CString& path, COleDateTime& time, long long& size, unsigned& fileType)
{
    struct stat info
    {
    };
    if (path.IsEmpty())
        return ENOENT;
    if (::stat(path.c_str(), &info) != 0)
        return errno;
    // A device or pipe might never end, and a folder holds no text: each is named for what it is.
    if (!S_ISREG(info.st_mode))
    {
        fileType = static_cast<unsigned>(info.st_mode & S_IFMT);
        return S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    }
    time = COleDateTime::FromLocalTime(info.st_mtime);
    size = static_cast<long long>(info.st_size);
    return 0;
}
}  // namespace

int DefaultCodePageIndex()
{
    return GetCodePages().IndexOf(GetDefaultAnsiCodePage());
}

CAsciiTable::CAsciiTable()
    : m_cells(std::make_shared<CTextCells>()),
      m_nSelectCodepage(DefaultCodePageIndex()),
      m_nCodePage(GetDefaultAnsiCodePage()),
      m_contentLoadedAt(InvalidDate())
{
}

char CAsciiTable::GetSeparatorChar() const
{
    return SeparatorOfIndex(m_nSeparator, kUnknownTableSeparator);
}

CString CAsciiTable::GetDescription() const
{
    return BezeichnerStr(m_strName);
}

void CAsciiTable::Recalculate()
{
    m_nSelectCodepage = GetCodePages().IndexOf(m_nCodePage);
}

void CAsciiTable::ResetToDefaults()
{
    CTreeEntry::ResetToDefaults();
    m_columnNames.RemoveAll();
    m_contentLoadedAt = InvalidDate();
    m_nLoadedSize = -1;
    SetDataNote(nullptr);
}

// --- content --------------------------------------------------------------------------------------------

TableReadFailure CAsciiTable::ReadContent()
{
    COleDateTime fileTime;
    long long fileSize = -1;
    unsigned fileType = 0;
    const int stampError = FileStamp(m_filename, fileTime, fileSize, fileType);
    // The path counts too: another file of the same size and time is another content.
    if (m_contentLoadedAt.GetStatus() == COleDateTime::valid && stampError == 0 && fileTime == m_contentLoadedAt &&
        fileSize == m_nLoadedSize && m_loadedPath == CString(m_filename))
        return {};

    m_cells = std::make_shared<CTextCells>();
    m_contentLoadedAt = InvalidDate();
    m_nLoadedSize = -1;
    // A table without a file name yet is an empty table; a name that names nothing is said.
    if (stampError == ENOENT)
        return m_filename.IsEmpty() ? TableReadFailure{} : TableReadFailure{.osError = ENOENT};
    if (stampError != 0)
        return {.osError = stampError, .fileType = fileType};
    // A large file takes a while to read; the windows keep painting meanwhile. The reading sees only these
    // copies, so nothing of the table is shared with it.
    const CString path(m_filename);
    const int codePage = m_nCodePage;
    const char separator = GetSeparatorChar();
    TableReadResult result;
    try
    {
        RunLongWork([&] { result = ReadTableFile(path, codePage, separator); });
    }
    catch (const std::bad_alloc&)
    {
        // A file too large for the memory is a file that cannot be read; what the read held is free again.
        return {.osError = ENOMEM};
    }
    if (!result.cells)
        return result.failure ? result.failure : TableReadFailure{.osError = EIO};
    m_cells = std::move(result.cells);
    // The stamp taken before reading: a change made while reading shows at the next call.
    m_contentLoadedAt = fileTime;
    m_nLoadedSize = fileSize;
    m_loadedPath = m_filename;
    return {};
}

TableReadFailure CAsciiTable::Reload()
{
    m_contentLoadedAt = InvalidDate();
    m_nLoadedSize = -1;
    m_cells = std::make_shared<CTextCells>();
    return ReadContent();
}

void CAsciiTable::TakeOverColumnNames()
{
    // A file that cannot be read gives no names, as a missing one does; the command has no way to report it.
    static_cast<void>(ReadContent());
    m_columnNames.RemoveAll();
    const int count = m_cells->GetMaxColumnCount();
    for (int i = 0; i < count; ++i)
        m_columnNames.Add(m_bHasHeader ? m_cells->GetCell(i, 0) : ExcelColumnStr(i));
}

CString CAsciiTable::ReferenceOf(int column) const
{
    return BezeichnerStr(m_strName) + "." + m_columnNames[column];
}

BOOL CAsciiTable::MatchesReference(const CString& reference, int column) const
{
    if (column < 0 || column >= m_columnNames.GetSize())
        return FALSE;
    return reference == ReferenceOf(column) || reference == PositionReference(column);
}

CString CAsciiTable::PositionReference(int column)
{
    return "#" + IntToStr(column);
}

BOOL CAsciiTable::MatchesReference(const CSourceValues* visitor, int column) const
{
    return visitor && MatchesReference(visitor->GetReference(), column);
}

// --- visitors -------------------------------------------------------------------------------------------

void CAsciiTable::OnExportCheck(CExportCheckAsciiTable* visitor)
{
    if (visitor->GetPass() != 0 || !m_filename.Exists())
        return;
    visitor->RaiseNewestInput(m_filename.GetModificationTime());
    // Cells read before the file changed are read again now, ahead of the conversion that follows, and the views
    // that show them hear of it. A table that nobody has read yet stays unread.
    if (m_contentLoadedAt.GetStatus() != COleDateTime::valid)
        return;
    const COleDateTime loadedAt = m_contentLoadedAt;
    const long long loadedSize = m_nLoadedSize;
    // A file that can no longer be read fails the conversion that follows, which reports it.
    static_cast<void>(ReadContent());
    if (m_contentLoadedAt == loadedAt && m_nLoadedSize == loadedSize)
        return;
    if (CTreeDocument* document = GetMainDocument())
        document->SendContentHint(this);
}

void CAsciiTable::OnSourceValues(CSourceValues* visitor)
{
    // The walk answers as the index does (see CSourceIndex): a named file that gives no cells fails it.
    if (const TableReadFailure failure = ReadContent())
        throw CTableReadError(m_filename, failure);
    const int firstRow = m_bHasHeader ? 1 : 0;
    const int rows = m_cells->GetRowCount() - firstRow;
    for (int i = 0; i < m_columnNames.GetSize(); ++i)
        if (MatchesReference(visitor, i))
            visitor->AppendRun(m_cells, i, firstRow, rows);
}

void CAsciiTable::AddToSourceIndex(CSourceIndex& index)
{
    // A named file that is not there fails the index as one that cannot be read does, whether or not a column
    // reads this table: the index is where the conversion, its previews and the unattended run learn of it.
    if (const TableReadFailure failure = ReadContent())
        throw CTableReadError(m_filename, failure);
    const int firstRow = m_bHasHeader ? 1 : 0;
    const int rows = m_cells->GetRowCount() - firstRow;
    for (int i = 0; i < m_columnNames.GetSize(); ++i)
    {
        index.Add(ReferenceOf(i), m_cells, i, firstRow, rows);
        index.Add(PositionReference(i), m_cells, i, firstRow, rows);
    }
}

BOOL CAsciiTable::AcceptSpider(CSpider* visitor)
{
    if (!AcceptSpiderCommon(visitor))
        return FALSE;
    if (!CSpider::IsTarget(visitor, this))
        return CTreeEntry::AcceptSpider(visitor);
    if (auto* check = AsVisitor<CExportCheckAsciiTable>(visitor))
        OnExportCheck(check);
    if (auto* tables = AsVisitor<CGetAsciiTables>(visitor))
        tables->Add(this);
    if (auto* select = AsVisitor<CSelectTable>(visitor))
        select->GetTables().Add(GetDescription());
    if (auto* sources = AsVisitor<CSources>(visitor))
        for (int i = 0; i < m_columnNames.GetSize(); ++i)
            sources->GetReferences().Add(ReferenceOf(i));
    if (auto* values = AsVisitor<CSourceValues>(visitor))
        OnSourceValues(values);
    if (auto* index = AsVisitor<CSourceIndex>(visitor))
        AddToSourceIndex(*index);
    return CTreeEntry::AcceptSpider(visitor);
}

BOOL CAsciiTable::AcceptToTop(CToTop* request)
{
    if (auto* content = AsVisitor<CContent>(request))
    {
        // The previews show an unreadable file as an empty table.
        static_cast<void>(ReadContent());
        content->SetTable(m_cells);
    }
    return CTreeEntry::AcceptToTop(request);
}

// --- properties -----------------------------------------------------------------------------------------

// --- tree and context menu ------------------------------------------------------------------------------

void CAsciiTable::InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren)
{
    InsertItemIntoTree(control, parent, withChildren);
}

CMenu* CAsciiTable::LoadContextMenu()
{
    return LoadEntryContextMenu(
        {{kCmdTakeOverColumnNames, "Tabellenstruktur von Sourcedatei übernehmen"},
         {kCmdTakeOverFromOtherTable, "Tabellenstruktur von einer anderen Tabelle übernehmen"}});
}

int CAsciiTable::OnContextCommand(UINT commandId)
{
    CTreeEntry::OnContextCommand(commandId);
    switch (commandId)
    {
        case kCmdTakeOverColumnNames:
        {
            TakeOverColumnNames();
            // The names are stored with the project: the change must be saved, and an open editor view must
            // show the new names rather than write its old ones back.
            if (CTreeDocument* document = FindDocument())
                document->SetModifiedFlag(TRUE);
            NotifyModified();
            SendModifyHint(nullptr);
            break;
        }
        default:
            break;
    }
    return 0;
}

const EntryFieldList& CAsciiTable::GetFields() const
{
    using T = CAsciiTable;
    static const EntryFieldList fields =
        EntryFieldList::ForEntry("AsciiTable", &T::m_nCurrentVersion, &T::m_nStoreVersion,
                                 {
                                     EntryField::Date("ContentLoadedAt", &T::m_contentLoadedAt).PropertyOnly(),
                                     EntryField::Text("Name", &T::m_strName),
                                     EntryField::Flag("HasHeader", &T::m_bHasHeader, 1),
                                     EntryField::Filename("Filename", &T::m_filename),
                                     EntryField::Int("Separator", &T::m_nSeparator, 0),
                                     EntryField::Int("SelectCodepage", &T::m_nSelectCodepage, &DefaultCodePageIndex),
                                     EntryField::Int("iCodePage", &T::m_nCodePage, &GetDefaultAnsiCodePage),
                                 });
    return fields;
}

// --- stored forms ---------------------------------------------------------------------------------------

void CAsciiTable::Serialize(CArchive& ar)
{
    CTreeEntry::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << 1;
        ar << m_columnNames.GetSize();
        for (int i = 0; i < m_columnNames.GetSize(); ++i)
            ar << m_columnNames[i];
        GetFields().Serialize(ar, *this);
        return;
    }
    if (WithLists(ar))
        ResetToDefaults();
    int version = 0;
    ar >> version;
    if (version != 1)
        return;
    int count = 0;
    ar >> count;
    m_columnNames.RemoveAll();
    for (int i = 0; i < count; ++i)
    {
        CString name;
        ar >> name;
        m_columnNames.Add(name);
    }
    GetFields().Serialize(ar, *this);
    m_contentLoadedAt = InvalidDate();
    m_cells = std::make_shared<CTextCells>();
}

BOOL CAsciiTable::WriteXml(tinyxml2::XMLNode* parent, const CString& elementName)
{
    tinyxml2::XMLElement* element = NewEntryElement(parent, elementName, GetTypeName());
    CTreeEntry::WriteXml(element, elementName);
    // The column names come before the fields.
    XmlWritePositionalList(element, "ColumnName", m_columnNames);
    GetFields().WriteXml(element, *this);
    parent->InsertEndChild(element);
    return TRUE;
}

BOOL CAsciiTable::ReadXml(tinyxml2::XMLElement* element)
{
    if (!ReadXmlFieldsFrom(element))
        return FALSE;
    m_columnNames.RemoveAll();
    XmlReadPositionalList(element, "ColumnName", m_columnNames);
    return TRUE;
}

CAsciiTable* CAsciiTable::ReadFromClipboard(COleDataObject* dataObject)
{
    return static_cast<CAsciiTable*>(
        ReadEntryFromDataObject(dataObject, EntryClipboardFormat("AsciiTable"), RUNTIME_CLASS(CAsciiTable)));
}
