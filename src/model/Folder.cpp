/*
 * Implements CFolder: its fields and its two child lists are declared once here, and the entry kit
 * does storage, properties and child handling from them. Both copy paths go through
 * CopyFromSource, which also takes over the version counter and the kept XML elements.
 */
#include "model/Folder.h"

#include "model/EntryClipboard.h"
#include "model/EntryFields.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CFolder, CTreeEntry, 1)
REGISTER_TREE_ENTRY(CFolder, .typeName = "Folder", .image = 11043, .copyCommand = CFolder::kCmdCopy,
                    .children = {{"CAsciiTable", "AsciiTable"}, {"CAsciiExportTable", "AsciiExportTable"}},
                    .editorView = "CFolder_Dialog");

int CFolder::s_nImageIndex = 0;

namespace
{
const char* const kInputList = "AsciiTable";
const char* const kExportList = "AsciiExportTable";
}  // namespace

CFolder::CFolder() = default;

// The delegation sets every member to its default before the copy.
CFolder::CFolder(const CFolder& other) : CFolder()
{
    CopyFromSource(other);
}

CFolder& CFolder::operator=(const CFolder& other)
{
    if (this == &other)
        return *this;
    // The old children go before the copy. A current version above 0 becomes the store version,
    // e.g. 3 makes it 3, while 0 leaves the store version as it was.
    ResetToDefaults();
    if (m_nCurrentVersion > 0)
        m_nStoreVersion = m_nCurrentVersion;
    CopyFromSource(other);
    return *this;
}

void CFolder::CopyFromSource(const CFolder& other)
{
    // CopyFrom takes a non-const pointer, so the source's const is cast away.
    CopyFrom(const_cast<CFolder*>(&other), TRUE);
    m_nCurrentVersion = other.m_nCurrentVersion;
    m_keptXml = other.m_keptXml;
}

CFolder::~CFolder()
{
    DeleteChildLists();
}

std::vector<CTreeEntry::NewChildCommand> CFolder::GetNewChildCommands() const
{
    return {{kCmdNewTable, "Neue Tabelle", kInputList}, {kCmdNewExportTable, "Neue Export-Tabelle", kExportList}};
}

int CFolder::GetImageIndex() const
{
    return s_nImageIndex;
}

const EntryFieldList& CFolder::GetFields() const
{
    using T = CFolder;
    static const EntryFieldList fields = EntryFieldList::ForEntry("Folder", &T::m_nCurrentVersion, &T::m_nStoreVersion,
                                                                  {
                                                                      EntryField::Text("Name", &T::m_strName),
                                                                  });
    return fields;
}

const EntryChildLists& CFolder::GetChildLists() const
{
    using T = CFolder;
    // New or adopted input tables go to the end of their list, export tables to the front.
    static const EntryChildLists lists = {
        EntryChildList::Of(kInputList, "CAsciiTable", &T::m_inputTables).Appends(),
        EntryChildList::Of(kExportList, "CAsciiExportTable", &T::m_exportTables),
    };
    return lists;
}

CFolder* CFolder::ReadFromClipboard(COleDataObject* dataObject)
{
    return static_cast<CFolder*>(
        ReadEntryFromDataObject(dataObject, EntryClipboardFormat("Folder"), RUNTIME_CLASS(CFolder)));
}
