// Writes seed inputs for the clipboard fuzz target: the clipboard form of every entry of a project file (the
// example project by default) and of a folder holding copies of its tables, each behind its type's index byte.
//   make_clipboard_corpus <project file> <output folder>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "EntryTypes.h"
#include "FuzzSupport.h"
#include "model/DocTemplate.h"
#include "model/EntryClipboard.h"
#include "model/Folder.h"
#include "model/Projekt.h"
#include "model/XML_Quorvel_Dokument.h"
#include "platform/Clipboard.h"
#include "platform/OleData.h"
#include "platform/ObArray.h"
#include "tables/AsciiExportTable.h"

namespace
{
int g_written = 0;
std::string g_prefix;  // the project file's name without its extension

void Dump(CTreeEntry* entry, const std::filesystem::path& folder)
{
    const CString format = entry->GetTypeName();
    for (std::size_t index = 0; index < std::size(kFuzzEntryTypes); ++index)
    {
        if (format != kFuzzEntryTypes[index].formatName)
            continue;
        std::vector<BYTE> bytes;
        if (!WriteEntryBytes(entry, bytes))
            return;
        bytes.insert(bytes.begin(), static_cast<BYTE>(index));
        const auto path = folder / (g_prefix + "-" + std::string(format.c_str()) + "-" + std::to_string(++g_written));
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
}

// The entry read back from its own clipboard form.
CTreeEntry* CopyOf(CTreeEntry* entry)
{
    std::vector<BYTE> bytes;
    if (!WriteEntryBytes(entry, bytes))
        return nullptr;
    CMemoryClipboard blocks;
    blocks.SetData(entry->GetTypeName(), bytes);
    COleDataObject data;
    data.Attach(&blocks);
    return ReadEntryFromDataObject(&data, EntryClipboardFormat(entry->GetTypeName()),
                                   entry->GetRuntimeClass()->m_lpszClassName);
}

void DumpList(CObArray* list, const std::filesystem::path& folder)
{
    for (int i = 0; list && i < list->GetSize(); ++i)
    {
        auto* entry = static_cast<CTreeEntry*>(list->GetAt(i));
        Dump(entry, folder);
        if (auto* table = dynamic_cast<CAsciiExportTable*>(entry))
            DumpList(table->GetColumns(), folder);
    }
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <project file> <output folder>\n", argv[0]);
        return 2;
    }
    fuzzsupport::QuietProgram();
    g_prefix = std::filesystem::path(argv[1]).stem().string();
    const std::filesystem::path folder(argv[2]);
    std::filesystem::create_directories(folder);
    CDocTemplate docTemplate;
    auto* document = new CXML_Quorvel_Dokument;
    docTemplate.AddDocument(document);
    if (!document->OnNewDocument() || !document->OnOpenDocument(argv[1]))
    {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    CProjekt* project = document->GetProjekt();
    Dump(project, folder);
    DumpList(project->GetInputTables(), folder);
    DumpList(project->GetExportTables(), folder);

    // A folder with copies of the project's tables exercises the child lists of a folder.
    auto* folderEntry = new CFolder;
    folderEntry->SetName("Eingänge");
    CObArray* folders = project->GetFolders();
    folderEntry->AddToList(&folders, project, FALSE);
    for (CObArray* source : {project->GetInputTables(), project->GetExportTables()})
    {
        for (int i = 0; i < source->GetSize(); ++i)
        {
            auto* table = static_cast<CTreeEntry*>(source->GetAt(i));
            if (CTreeEntry* copy = CopyOf(table))
            {
                CObArray* list = folderEntry->GetChildList(table->GetTypeName());
                copy->AddToList(&list, folderEntry, FALSE);
            }
        }
    }
    Dump(folderEntry, folder);
    delete document;
    std::printf("%d inputs written to %s\n", g_written, folder.c_str());
    return 0;
}
