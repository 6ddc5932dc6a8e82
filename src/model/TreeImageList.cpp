#include "model/TreeImageList.h"

#include <array>
#include <map>

#include "model/TreeEntryFactory.h"

CTreeImageList theTreeImageList;
CTreeImageList* theTreeImages = nullptr;

namespace
{
struct ImageKind
{
    UINT bitmapId;
    // The entry types that show this image and are not built yet, so have no registration to name it;
    // null-terminated. A type that registers its image is found through its registration.
    std::array<const char*, 12> reservedTypes;
};

// The images in the order in which they are added. The types of the two-image kinds ("Import_Feld",
// "Export_Feld") name their second image with a leading "2".
constexpr std::array<ImageKind, 29> kKinds = {{
    {5071,
     {"Formular_Bitmap", "Formular_Linie", "Formular_Text", "Formular_Zeichenelementgruppe", "Formularbedingung",
      "Formularlayout", "Layouteinstellungen", "Rahmenelement", "Bedingung", "Importfelderganzung", "Zusatzspalte"}},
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
    {10004, {}},
    {11000, {}},
    {11011, {}},
    {11027, {}},
    {11043, {}},
    {11058, {}},
    {11071, {}},
    {11084, {}},
    {11096, {}},
    {11104, {}},
    {11112, {}},
    {11120, {}},
    {19105, {}},
    {19112, {}},
    {19121, {}},
    {19129, {}},
    {19137, {}},
}};

// Bitmap id -> image index, as the last LoadImages left them.
std::map<UINT, int>& IndexOfBitmap()
{
    static std::map<UINT, int> indexes;
    return indexes;
}

UINT ReservedBitmap(const CString& key)
{
    for (const ImageKind& kind : kKinds)
    {
        for (const char* type : kind.reservedTypes)
        {
            if (type && key == type)
                return kind.bitmapId;
        }
    }
    return 0;
}

UINT BitmapOfType(const CString& typeName, BOOL second)
{
    if (const TreeEntryType* type = FindTreeEntryType(typeName))
        return second ? type->secondImage : type->image;
    return ReservedBitmap(second ? "2" + typeName : typeName);
}
}  // namespace

void CTreeImageList::AddImage(int& index, UINT bitmapId, int& counter)
{
    if (m_probe && !m_probe(bitmapId))
        return;
    index = counter;
    ++counter;
    m_bitmapIds.push_back(bitmapId);
}

void CTreeImageList::LoadImages()
{
    m_bitmapIds.clear();
    std::map<UINT, int>& indexes = IndexOfBitmap();
    int counter = 0;
    for (const ImageKind& kind : kKinds)
    {
        int index = 0;
        AddImage(index, kind.bitmapId, counter);
        indexes[kind.bitmapId] = index;
    }
}

int GetTreeImageIndex(const CString& typeName, BOOL second)
{
    const UINT bitmap = BitmapOfType(typeName, second);
    const std::map<UINT, int>& indexes = IndexOfBitmap();
    const auto found = indexes.find(bitmap);
    return bitmap != 0 && found != indexes.end() ? found->second : 0;
}

UINT GetTreeImageBitmapId(const CString& typeName)
{
    return BitmapOfType(typeName, FALSE);
}
