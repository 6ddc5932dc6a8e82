/*
 * Maps entry type names to tree image indices. A static table of image kinds pairs each bitmap id
 * with the type names that show it. LoadImages walks the table in order and gives each kind whose
 * bitmap the probe accepts the next index; the lookups search the table by type name.
 */
#include "shell/TreeImageList.h"

#include <array>

CTreeImageList theTreeImageList;
CTreeImageList* theTreeImages = nullptr;

namespace
{
struct ImageKind
{
    UINT bitmapId;
    // The entry types that show this image; null-terminated.
    std::array<const char*, 12> types;
    // Set by LoadImages; it stays 0 until then, and also for a kind whose bitmap the probe
    // rejects.
    int index = 0;
};

// The images in the order in which they are added. The types of the two-image kinds ("Import_Feld",
// "Export_Feld") name their second image with a leading "2".
std::array<ImageKind, 29>& Kinds()
{
    static std::array<ImageKind, 29> kinds = {{
        {5071,
         {"Formular_Bitmap", "Formular_Linie", "Formular_Text", "Formular_Zeichenelementgruppe", "Formularbedingung",
          "Formularlayout", "Layouteinstellungen", "Rahmenelement", "Bedingung", "Importfelderganzung",
          "Zusatzspalte"}},
        {5070, {"Bericht_Vorschau"}},
        {5077, {"Import_Feld"}},
        {5078, {"2Import_Feld"}},
        {5073, {"Export_Feld"}},
        {5074, {"2Export_Feld"}},
        {5072, {"Export"}},
        {5076, {"Import_aus_Textdatei"}},
        {10562, {"Export_Textaustausch"}},
        {10426, {"Vorzeichen"}},
        {10429, {"Suchtext"}},
        {10428, {"Nummernkreis"}},
        {10004, {"Projekt"}},
        {11000, {"AsciiTable"}},
        {11011, {"AsciiColumn"}},
        {11027, {"AsciiExportTable"}},
        {11043, {"Folder"}},
        {11058, {"ColumnFormatText"}},
        {11071, {"ColumnFormatNumber"}},
        {11084, {"ColumnFormatDate"}},
        {11096, {"ColumnFormatBool"}},
        {11104, {"ColumnFormatReplace"}},
        {11112, {"ColumnFormatSingleChar"}},
        {11120, {"ColumnFormatRegularExpression"}},
        {19105, {"WebUser"}},
        {19112, {"WebUsers"}},
        {19121, {"WebSessions"}},
        {19129, {"WebSession"}},
        {19137, {"SessionServer"}},
    }};
    return kinds;
}

const ImageKind* FindKind(const CString& key)
{
    for (const ImageKind& kind : Kinds())
    {
        // Unused slots of the 12-element array are value-initialized to null, hence the null
        // check.
        for (const char* type : kind.types)
        {
            if (type && key == type)
                return &kind;
        }
    }
    return nullptr;
}
}  // namespace

void CTreeImageList::AddImage(int& index, UINT bitmapId, int& counter)
{
    // A rejected bitmap consumes no index, so every later kind moves down by one and the rejected
    // kind shares index 0 with the first kind.
    if (m_probe && !m_probe(bitmapId))
        return;
    index = counter;
    ++counter;
    m_bitmapIds.push_back(bitmapId);
}

void CTreeImageList::LoadImages()
{
    m_bitmapIds.clear();
    int counter = 0;
    for (ImageKind& kind : Kinds())
    {
        kind.index = 0;
        AddImage(kind.index, kind.bitmapId, counter);
    }
}

int GetTreeImageIndex(const CString& typeName, BOOL second)
{
    // With every bitmap accepted, ("Import_Feld", TRUE) searches "2Import_Feld" and gets index 3;
    // an unknown name also gets 0, the first kind's index.
    const ImageKind* kind = FindKind(second ? "2" + typeName : typeName);
    return kind ? kind->index : 0;
}

UINT GetTreeImageBitmapId(const CString& typeName)
{
    const ImageKind* kind = FindKind(typeName);
    return kind ? kind->bitmapId : 0;
}
