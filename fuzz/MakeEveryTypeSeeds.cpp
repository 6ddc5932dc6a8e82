// Writes seed inputs that put every registered entry type into every child list, so that the fuzzers start from
// entries of each type both where they belong and where they do not:
// - for the clipboard target, the clipboard form of a new entry of every type with a clipboard format, and of
//   every container holding one new entry of any type in one of its lists;
// - for the project loader, one project file per child list, the list holding an element of every type.
//   make_every_type_seeds <clipboard seed folder> <project seed folder>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EntryTypes.h"
#include "FuzzSupport.h"
#include "model/EntryClipboard.h"
#include "model/EntryFields.h"
#include "model/TreeEntry.h"
#include "model/TreeEntryFactory.h"
#include "platform/ObArray.h"

namespace fs = std::filesystem;

namespace
{
// A list of a project file: the elements around it, from the project element down to the list's owner, and the
// element name of its entries.
struct ProjectList
{
    const char* owner;  // the owner's type, for the file name
    std::vector<const char*> path;
    const char* element;
};

// The owners sit where a project file puts them: tables and their columns below the project, the definitions of
// the other subsystems in the project's folder list.
const ProjectList kProjectLists[] = {
    {"Projekt", {}, "Folder"},
    {"Projekt", {}, "AsciiTable"},
    {"Projekt", {}, "AsciiExportTable"},
    {"Folder", {"<Folder>"}, "AsciiTable"},
    {"Folder", {"<Folder>"}, "AsciiExportTable"},
    {"AsciiExportTable", {"<AsciiExportTable>"}, "AsciiColumn"},
    {"AsciiColumn", {"<AsciiExportTable>", "<AsciiColumn>"}, "AbstractColumnFormat"},
    {"SessionServer", {"<Folder TypeOf=\"SessionServer\">"}, "WebUsers"},
    {"SessionServer", {"<Folder TypeOf=\"SessionServer\">"}, "WebSessions"},
    {"WebUsers", {"<Folder TypeOf=\"SessionServer\">", "<WebUsers>"}, "WebUsers"},
    {"WebSessions", {"<Folder TypeOf=\"SessionServer\">", "<WebSessions>"}, "WebSession"},
    {"Import_aus_Textdatei", {"<Folder TypeOf=\"Import_aus_Textdatei\">"}, "Import_Feld"},
    {"Import_Feld",
     {"<Folder TypeOf=\"Import_aus_Textdatei\">", "<Import_Feld TypeOf=\"Import_Feld\">"},
     "Importfelderganzung"},
    {"Import_Feld",
     {"<Folder TypeOf=\"Import_aus_Textdatei\">", "<Import_Feld TypeOf=\"Import_Feld\">"},
     "Zusatzspalte"},
    {"Export", {"<Folder TypeOf=\"Export\">"}, "Export_Feld"},
    {"Export_Feld", {"<Folder TypeOf=\"Export\">", "<Export_Feld TypeOf=\"Export_Feld\">"}, "Bedingung"},
    {"Export_Feld", {"<Folder TypeOf=\"Export\">", "<Export_Feld TypeOf=\"Export_Feld\">"}, "Export_Textaustausch"},
    {"Formularlayout", {"<Folder TypeOf=\"Formularlayout\">"}, "Berichtelement"},
    {"Formular_Zeichenelementgruppe",
     {"<Folder TypeOf=\"Formularlayout\">", "<Berichtelement TypeOf=\"Formular_Zeichenelementgruppe\">"},
     "Formularbedingung"},
    {"Formular_Zeichenelementgruppe",
     {"<Folder TypeOf=\"Formularlayout\">", "<Berichtelement TypeOf=\"Formular_Zeichenelementgruppe\">"},
     "Berichtelement"},
};

// The element name of an opening tag.
std::string ClosingTag(const std::string& openingTag)
{
    const std::size_t end = openingTag.find_first_of(" >");
    return "</" + openingTag.substr(1, end - 1) + ">";
}

// A file name made of the parts, with every character other than a letter, a digit or "_" as "_".
std::string SeedName(std::string name)
{
    for (char& c : name)
    {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            c = '_';
    }
    return name;
}

void WriteSeed(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int WriteProjectSeeds(const std::vector<std::string>& types, const fs::path& folder)
{
    int written = 0;
    for (const ProjectList& list : kProjectLists)
    {
        std::string text = "<?xml version=\"1.0\" ?>\n<Root>\n<Projekt>\n";
        for (const char* tag : list.path)
            text += std::string(tag) + "\n";
        for (const std::string& type : types)
            text += "<" + std::string(list.element) + " TypeOf=\"" + type + "\"/>\n";
        for (auto tag = list.path.rbegin(); tag != list.path.rend(); ++tag)
            text += ClosingTag(*tag) + "\n";
        text += "</Projekt>\n</Root>\n";
        WriteSeed(folder / ("every_type_in_" + SeedName(std::string(list.owner) + "_" + list.element) + ".quorv"),
                  text);
        ++written;
    }
    return written;
}

// The type's index byte in front of the entry's clipboard form; empty when the entry cannot be written.
std::string ClipboardSeed(std::size_t typeIndex, CTreeEntry* entry)
{
    std::vector<BYTE> bytes;
    if (!WriteEntryBytes(entry, bytes))
        return std::string();
    bytes.insert(bytes.begin(), static_cast<BYTE>(typeIndex));
    return std::string(bytes.begin(), bytes.end());
}

int WriteClipboardSeeds(const std::vector<std::string>& types, const fs::path& folder)
{
    std::set<std::string> seen;
    int written = 0;
    const auto write = [&](const std::string& seed, const std::string& name)
    {
        if (seed.empty() || !seen.insert(seed).second)
            return;
        WriteSeed(folder / SeedName(name), seed);
        ++written;
    };
    for (std::size_t index = 0; index < std::size(kFuzzEntryTypes); ++index)
    {
        const FuzzEntryType& owner = kFuzzEntryTypes[index];
        const std::string ownerType = std::string(owner.className).substr(1);
        std::unique_ptr<CTreeEntry> plain(CreateTreeEntry(ownerType.c_str()));
        if (!plain)
            continue;
        write(ClipboardSeed(index, plain.get()), "every_type_" + ownerType);
        for (const EntryChildList& declared : plain->GetChildLists())
        {
            for (const std::string& type : types)
            {
                std::unique_ptr<CTreeEntry> container(CreateTreeEntry(ownerType.c_str()));
                CObArray* list = container->GetChildList(declared.GetName());
                CTreeEntry* child = CreateTreeEntry(type.c_str());
                if (!list || !child)
                {
                    delete child;
                    continue;
                }
                list->Add(child);
                child->SetParent(container.get());
                child->SetOwnerList(list);
                write(ClipboardSeed(index, container.get()),
                      "every_type_" + ownerType + "_" + declared.GetName() + "_" + type);
                // Out of the list again before the container goes: a list that keeps one class deletes its
                // entries as that class.
                list->RemoveAll();
                delete child;
            }
        }
    }
    return written;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <clipboard seed folder> <project seed folder>\n", argv[0]);
        return 2;
    }
    fuzzsupport::QuietProgram();
    CStringArray registered;
    GetRegisteredTreeEntryTypes(registered);
    std::vector<std::string> types;
    for (const CString& type : registered)
        types.push_back(type.str());
    fs::create_directories(argv[1]);
    fs::create_directories(argv[2]);
    const int clipboard = WriteClipboardSeeds(types, argv[1]);
    const int projects = WriteProjectSeeds(types, argv[2]);
    std::printf("%d clipboard seeds written to %s, %d project seeds to %s\n", clipboard, argv[1], projects, argv[2]);
    return 0;
}
