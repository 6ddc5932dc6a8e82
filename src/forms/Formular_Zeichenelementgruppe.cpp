/*
 * An element group owns two child lists, display conditions and drawing elements, and handles
 * archive, clipboard, menu and creation commands for them. Serialize stores the frame part of
 * CRahmenelement before its own fields and lists. GetChildLists and ListSlot both map the two list
 * names to the array members, which DeleteLists releases in the destructor. Rules is one static
 * table that ties formats to lists for insert, drop and paste, and menu command ids to new and
 * pasted children. CompleteMenu adds the item that the table's 13108 paste entry serves.
 */
#include "forms/Formular_Zeichenelementgruppe.h"

#include "forms/FormFields.h"
#include "forms/FormRenderings.h"
#include "foundation/text/ResourceText.h"
#include "model/CopyRenderings.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"
#include "platform/Menu.h"

IMPLEMENT_SERIAL(CFormular_Zeichenelementgruppe, CRahmenelement, 1)
REGISTER_TREE_ENTRY(CFormular_Zeichenelementgruppe, .typeName = "Formular_Zeichenelementgruppe", .image = 5071,
                    .archiveChildren = {"CFormularbedingung", "CFormular_Text", "CFormular_Linie", "CFormular_Bitmap",
                                        "CFormular_Zeichenelementgruppe", "CLayouteinstellungen"},
                    .editorView = "CFormular_Zeichenelementgruppe_Dialog");

namespace
{
// This id must equal the pasteChildren id for a group in the element list, so the item added by
// CompleteMenu pastes into that list.
constexpr UINT kCmdPasteGroupAsChild = 13108;
constexpr UINT kStrPasteAsChild = 19050;
}  // namespace

CFormular_Zeichenelementgruppe::~CFormular_Zeichenelementgruppe()
{
    DeleteLists();
}

void CFormular_Zeichenelementgruppe::Serialize(CArchive& ar)
{
    // Only version 1 is accepted. Storing and loading run the same steps, so any change to this
    // order breaks reading existing archives.
    SerializeHead(ar, m_nStoreVersion, {1});
    CRahmenelement::Serialize(ar);
    SerializeDataNoteAgain(ar);
    GetFields().Serialize(ar, *this);
    SerializeLists(ar);
}

const EntryFieldList& CFormular_Zeichenelementgruppe::GetFields() const
{
    using T = CFormular_Zeichenelementgruppe;
    static const EntryFieldList fields = {
        FormText("Bezeichnung", &T::m_strBezeichnung),
        EntryField::DataNoteId(),
    };
    return fields;
}

const EntryChildLists& CFormular_Zeichenelementgruppe::GetChildLists() const
{
    using T = CFormular_Zeichenelementgruppe;
    static const EntryChildLists lists = {
        EntryChildList::Of(kConditionList, "CTreeEntry", &T::m_pFormularbedingungen),
        EntryChildList::Of(kElementList, "CTreeEntry", &T::m_pBerichtelemente),
    };
    return lists;
}

// Returns the address of the member, so the caller can create or replace the array in place. Any
// other name gives null. Example: "Formularbedingung" gives &m_pFormularbedingungen, and
// "Berichtelement" gives &m_pBerichtelemente.
CObArray** CFormular_Zeichenelementgruppe::ListSlot(const CString& listName)
{
    if (listName == kConditionList)
        return &m_pFormularbedingungen;
    if (listName == kElementList)
        return &m_pBerichtelemente;
    return nullptr;
}

COleDataSource* CFormular_Zeichenelementgruppe::CreateDataSource()
{
    CCopyRenderings renderings(GetDisplayTypeName());
    renderings.AddField("Bezeichnung", m_strBezeichnung);
    // Each list goes into the copy as a rich-text block under its list name.
    renderings.AddRichText(ListBlockRichText(kConditionList, m_pFormularbedingungen));
    renderings.AddRichText(ListBlockRichText(kElementList, m_pBerichtelemente));
    return renderings.CreateDataSource(this, FormFormatId(FormFormat::Group));
}

CFormular_Zeichenelementgruppe* CFormular_Zeichenelementgruppe::ReadFromClipboard(COleDataObject* dataObject)
{
    return static_cast<CFormular_Zeichenelementgruppe*>(ReadFormEntry(dataObject, FormFormat::Group));
}

const FormRules& CFormular_Zeichenelementgruppe::Rules() const
{
    static const FormRules rules = []
    {
        using F = FormFormat;
        FormRules made;
        // An entry without a list name refers to the group itself rather than one of its lists.
        // Group appears that way and again with the element list, which gives the two placements
        // of a pasted group. Conditions go only to the condition list.
        made.insert = {{F::Condition, kConditionList}, {F::Group},
                       {F::Text, kElementList},        {F::Line, kElementList},
                       {F::Bitmap, kElementList},      {F::Group, kElementList},
                       {F::Settings, kElementList}};
        // The condition trial stands before the form document step and every other trial after it.
        // Group appears twice, matching its two insert entries.
        made.trials = {Trial(F::Condition), kFormDocumentStep, Trial(F::Group), Trial(F::Text),
                       Trial(F::Line),      Trial(F::Bitmap),  Trial(F::Group), Trial(F::Settings)};
        made.ownFormat = F::Group;
        made.pasteList = {F::Condition, F::Text, F::Line, F::Bitmap, F::Group, F::Settings};
        made.drop = made.insert;
        made.menu = {{kCmdCopy, "&Kopieren"},
                     {kCmdDelete, "&Löschen"},
                     {kCmdPaste, "&Einfügen"},
                     {13003, "Neu: 'Formularbedingung'"},
                     {13005, "Neu: 'Formular Text'"},
                     {13006, "Neu: 'Formular Linie'"},
                     {13007, "Neu: 'Formular Bitmap'"},
                     {13008, "Neu: 'Formular Zeichenelementgruppe'"},
                     {13009, "Neu: 'Layouteinstellungen'"}};
        // The ranges enable 13003 to 13009 and the same ids plus 100, 200 and 300. 13004 is
        // enabled, has no menu item and, through noEffect, does nothing.
        made.enabled = {{2000, 2001}, {2003, 2003}, {13003, 13009}, {13103, 13109}, {13203, 13209}, {13303, 13309}};
        made.newChildren = {{13003, "Formularbedingung", kConditionList},
                            {13005, "Formular_Text", kElementList},
                            {13006, "Formular_Linie", kElementList},
                            {13007, "Formular_Bitmap", kElementList},
                            {13008, "Formular_Zeichenelementgruppe", kElementList},
                            {13009, "Layouteinstellungen", kElementList}};
        // Each paste id is the matching New id plus 100. For example, 13105 pastes a text where
        // 13005 creates one.
        made.pasteChildren = {{13103, F::Condition, kConditionList}, {13105, F::Text, kElementList},
                              {13106, F::Line, kElementList},        {13107, F::Bitmap, kElementList},
                              {13108, F::Group, kElementList},       {13109, F::Settings, kElementList}};
        made.noEffect = {13004};
        return made;
    }();
    return rules;
}

CMenu* CFormular_Zeichenelementgruppe::SharedMenu()
{
    static CMenu menu;
    return &menu;
}

void CFormular_Zeichenelementgruppe::CompleteMenu(CMenu& popup)
{
    COleDataObject clipboard;
    clipboard.AttachClipboard();
    // A format id of 0 means the group format is unavailable, so no item is added. With
    // MF_BYCOMMAND the new item goes before the item whose id is kCmdPaste.
    const UINT format = FormFormatId(FormFormat::Group);
    if (format != 0 && clipboard.IsDataAvailable(format))
        popup.InsertMenu(kCmdPaste, MF_BYCOMMAND | MF_STRING, kCmdPasteGroupAsChild, LoadStr(kStrPasteAsChild));
}

// Each New method puts a default child of the named type in front of its list. Conditions go to
// the condition list and all other types to the element list.
int CFormular_Zeichenelementgruppe::NewFormularbedingung()
{
    return NewChildInFront("Formularbedingung", kConditionList);
}

int CFormular_Zeichenelementgruppe::NewFormularText()
{
    return NewChildInFront("Formular_Text", kElementList);
}

int CFormular_Zeichenelementgruppe::NewFormularLinie()
{
    return NewChildInFront("Formular_Linie", kElementList);
}

int CFormular_Zeichenelementgruppe::NewFormularBitmap()
{
    return NewChildInFront("Formular_Bitmap", kElementList);
}

int CFormular_Zeichenelementgruppe::NewFormularZeichenelementgruppe()
{
    return NewChildInFront("Formular_Zeichenelementgruppe", kElementList);
}

int CFormular_Zeichenelementgruppe::NewLayouteinstellungen()
{
    return NewChildInFront("Layouteinstellungen", kElementList);
}
