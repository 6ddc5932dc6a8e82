/*
 * A form layout is stored by hand in one of four archive versions, described by three font-size
 * fields, and owns one list of drawing elements. With version 4 it also carries a link to a report
 * entry. An entry read that way is owned by m_pReadParentBericht while m_pParentBericht points at
 * it. Rules ties formats to the element list and menu ids to new and pasted elements.
 * s_nRememberedPage is one page index shared by all layouts.
 */
#include "forms/Formularlayout.h"

#include "forms/FormFields.h"
#include "forms/FormRenderings.h"
#include "model/CopyRenderings.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"
#include "platform/Menu.h"

IMPLEMENT_SERIAL(CFormularlayout, CFormEntry, 1)
REGISTER_TREE_ENTRY(CFormularlayout, .typeName = "Formularlayout", .image = 5071,
                    .archiveChildren = {"CFormular_Text", "CFormular_Linie", "CFormular_Bitmap",
                                        "CFormular_Zeichenelementgruppe", "CLayouteinstellungen"},
                    .editorView = "CFormularlayout_Dialog");

// This index is shared by every layout, and OnAfterInsert sets it back to 0.
int CFormularlayout::s_nRememberedPage = 0;

namespace
{
// The numbers that older versions carry and nothing uses any more.
constexpr int kUnusedNumbersVersion2 = 1;
constexpr int kUnusedNumbersVersion3 = 7;

// Keeps the archive position aligned over dropped values. Storing writes count zeros, and loading
// reads count doubles and discards them. Example: a count of 7 moves past seven doubles.
void SkipNumbers(CArchive& ar, int count)
{
    double unused = 0.0;
    for (int i = 0; i < count; ++i)
    {
        if (ar.IsStoring())
            ar << 0.0;
        else
            ar >> unused;
    }
}

// One call serves both directions, so Serialize names each value once and the read and write
// orders cannot drift apart.
void SerializeText(CArchive& ar, CString& text)
{
    if (ar.IsStoring())
        ar << text;
    else
        ar >> text;
}

void SerializeNumber(CArchive& ar, double& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}
}  // namespace

CFormularlayout::~CFormularlayout()
{
    DeleteLists();
}

void CFormularlayout::Serialize(CArchive& ar)
{
    // Loading version 3 reads the name, three sizes, seven discarded doubles and the list. Version
    // 2 reads the name, one discarded double and the list. Version 1 reads only the name and the
    // list.
    const int version = SerializeHead(ar, m_nStoreVersion, {1, 2, 3, 4});
    SerializeDataNote(ar);
    if (version == 4)
    {
        // Storing writes the link object, which may be null. Loading replaces any entry read
        // earlier, so the owned entry and the link are set together.
        if (ar.IsStoring())
            ar.WriteObject(m_pParentBericht);
        else
        {
            // Whatever the data hold there is an entry that the layout alone owns, never a part of something else.
            m_pReadParentBericht.reset(static_cast<CTreeEntry*>(ar.ReadOwnedObject(RUNTIME_CLASS(CTreeEntry))));
            m_pParentBericht = m_pReadParentBericht.get();
        }
    }
    SerializeText(ar, m_strBezeichnung);
    if (version == 2)
        SkipNumbers(ar, kUnusedNumbersVersion2);
    if (version >= 3)
    {
        // Loading versions 1 and 2 leaves the three sizes at their current values.
        SerializeNumber(ar, m_dSchriftgrose);
        SerializeNumber(ar, m_dSchriftgroseUberschrift);
        SerializeNumber(ar, m_dSchriftgroseTabelle);
    }
    if (version == 3)
        SkipNumbers(ar, kUnusedNumbersVersion3);
    SerializeLists(ar);
}

// The link is cleared and any entry read with the layout is freed, so a reset layout keeps
// neither.
void CFormularlayout::ResetToDefaults()
{
    ResetFormEntry();
    m_pParentBericht = nullptr;
    m_pReadParentBericht.reset();
}

const EntryFieldList& CFormularlayout::GetFields() const
{
    using T = CFormularlayout;
    // The defaults 12, 14 and 12 equal the member initializers. XmlName gives each umlauted
    // display name a plain spelling.
    static const EntryFieldList fields = {
        FormText("Bezeichnung", &T::m_strBezeichnung),
        FormNumber("Schriftgröße", &T::m_dSchriftgrose, 12.0).XmlName("Schriftgrose"),
        FormNumber("Schriftgröße Überschrift", &T::m_dSchriftgroseUberschrift, 14.0)
            .XmlName("Schriftgrose_Uberschrift"),
        FormNumber("Schriftgröße Tabelle", &T::m_dSchriftgroseTabelle, 12.0).XmlName("Schriftgrose_Tabelle"),
        EntryField::DataNoteId(),
    };
    return fields;
}

const EntryChildLists& CFormularlayout::GetChildLists() const
{
    static const EntryChildLists lists = {
        EntryChildList::Of(kElementList, "CTreeEntry", &CFormularlayout::m_pBerichtelemente),
    };
    return lists;
}

CObArray** CFormularlayout::ListSlot(const CString& listName)
{
    return listName == kElementList ? &m_pBerichtelemente : nullptr;
}

COleDataSource* CFormularlayout::CreateDataSource()
{
    CCopyRenderings renderings(GetDisplayTypeName());
    renderings.AddField("Bezeichnung", m_strBezeichnung);
    renderings.AddRichText(IndentedBlockStart("Schriftgrößen"));
    // The names are those of GetFields. The three values form one indented block headed
    // "Schriftgrößen".
    for (const char* name : {"Schriftgröße", "Schriftgröße Überschrift", "Schriftgröße Tabelle"})
        renderings.AddNumber(name, GetProperty(name));
    renderings.AddRichText(IndentedBlockEnd());
    renderings.AddRichText(ListBlockRichText(kElementList, m_pBerichtelemente));
    return renderings.CreateDataSource(this, FormFormatId(FormFormat::Layout));
}

void CFormularlayout::OnAfterInsert()
{
    // The base step runs first, then the remembered page goes back to 0.
    CFormEntry::OnAfterInsert();
    s_nRememberedPage = 0;
}

CFormularlayout* CFormularlayout::ReadFromClipboard(COleDataObject* dataObject)
{
    return static_cast<CFormularlayout*>(ReadFormEntry(dataObject, FormFormat::Layout));
}

const FormRules& CFormularlayout::Rules() const
{
    static const FormRules rules = []
    {
        using F = FormFormat;
        FormRules made;
        // {F::Layout} has no list name and refers to the layout itself. Every element format goes
        // to the element list, and there is no condition list here.
        made.insert = {{F::Layout},
                       {F::Text, kElementList},
                       {F::Line, kElementList},
                       {F::Bitmap, kElementList},
                       {F::Group, kElementList},
                       {F::Settings, kElementList}};
        made.trials = {kFormDocumentStep, Trial(F::Layout), Trial(F::Text),    Trial(F::Line),
                       Trial(F::Bitmap),  Trial(F::Group),  Trial(F::Settings)};
        made.ownFormat = F::Layout;
        made.pasteList = {F::Text, F::Line, F::Bitmap, F::Group, F::Settings};
        made.drop = made.insert;
        made.menu = {{kCmdCopy, "&Kopieren"},
                     {kCmdDelete, "&Löschen"},
                     {kCmdPaste, "&Einfügen"},
                     {13004, "Neu: 'Formular Text'"},
                     {13005, "Neu: 'Formular Linie'"},
                     {13006, "Neu: 'Formular Bitmap'"},
                     {13007, "Neu: 'Formular Zeichenelementgruppe'"},
                     {13008, "Neu: 'Layouteinstellungen'"}};
        // Enabled are 13002 and 13004 to 13008, each also plus 100, 200 and 300. 13002 has no menu
        // item and does nothing through noEffect.
        made.enabled = {{2000, 2001},   {2003, 2003},   {13002, 13002}, {13004, 13008}, {13102, 13102},
                        {13104, 13108}, {13202, 13202}, {13204, 13208}, {13302, 13302}, {13304, 13308}};
        made.newChildren = {{13004, "Formular_Text", kElementList},
                            {13005, "Formular_Linie", kElementList},
                            {13006, "Formular_Bitmap", kElementList},
                            {13007, "Formular_Zeichenelementgruppe", kElementList},
                            {13008, "Layouteinstellungen", kElementList}};
        // Paste ids are the New ids plus 100. For example, 13104 pastes a text where 13004 creates
        // one.
        made.pasteChildren = {{13104, F::Text, kElementList},
                              {13105, F::Line, kElementList},
                              {13106, F::Bitmap, kElementList},
                              {13107, F::Group, kElementList},
                              {13108, F::Settings, kElementList}};
        made.noEffect = {13002};
        return made;
    }();
    return rules;
}

CMenu* CFormularlayout::SharedMenu()
{
    static CMenu menu;
    return &menu;
}

// Each New method puts a default element of the named type in front of the element list.
int CFormularlayout::NewFormularText()
{
    return NewChildInFront("Formular_Text", kElementList);
}

int CFormularlayout::NewFormularLinie()
{
    return NewChildInFront("Formular_Linie", kElementList);
}

int CFormularlayout::NewFormularBitmap()
{
    return NewChildInFront("Formular_Bitmap", kElementList);
}

int CFormularlayout::NewFormularZeichenelementgruppe()
{
    return NewChildInFront("Formular_Zeichenelementgruppe", kElementList);
}

int CFormularlayout::NewLayouteinstellungen()
{
    return NewChildInFront("Layouteinstellungen", kElementList);
}
