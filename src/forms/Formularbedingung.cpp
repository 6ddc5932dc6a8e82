/*
 * A display condition compares two texts by a relation and is stored, shown in the tree and copied
 * through the fields Text1, Relation and Text2. It has no child lists. Its rules accept only other
 * conditions for insert, drop and paste, and its one creation command has no effect.
 */
#include "forms/Formularbedingung.h"

#include "forms/FormFields.h"
#include "model/CopyRenderings.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"
#include "platform/Menu.h"

IMPLEMENT_SERIAL(CFormularbedingung, CFormEntry, 1)
REGISTER_TREE_ENTRY(CFormularbedingung, .typeName = "Formularbedingung", .image = 5071,
                    .editorView = "CFormularbedingung_Dialog");

void CFormularbedingung::Serialize(CArchive& ar)
{
    const int version = SerializeHead(ar, m_nStoreVersion, {1});
    SerializeDataNote(ar);
    GetFields().Serialize(ar, *this, version);
}

CString CFormularbedingung::GetTreeLabel() const
{
    // Example: Text1 "[Name]", relation 1 and Text2 "X" give "[Name] <> X". Relation 5 gives
    // "[Name] X".
    const char* relation = m_nRelation == 0 ? " = " : m_nRelation == 1 ? " <> " : " ";
    return m_strText1 + relation + m_strText2;
}

const EntryFieldList& CFormularbedingung::GetFields() const
{
    using T = CFormularbedingung;
    static const EntryFieldList fields = {
        FormText("Text1", &T::m_strText1),
        FormInt("Relation", &T::m_nRelation),
        FormText("Text2", &T::m_strText2),
        EntryField::DataNoteId(),
    };
    return fields;
}

COleDataSource* CFormularbedingung::CreateDataSource()
{
    CCopyRenderings renderings(GetDisplayTypeName());
    // Only the two texts go into the copy renderings.
    renderings.AddField("Text1", m_strText1);
    renderings.AddField("Text2", m_strText2);
    return renderings.CreateDataSource(this, FormFormatId(FormFormat::Condition));
}

CFormularbedingung* CFormularbedingung::ReadFromClipboard(COleDataObject* dataObject)
{
    return static_cast<CFormularbedingung*>(ReadFormEntry(dataObject, FormFormat::Condition));
}

const FormRules& CFormularbedingung::Rules() const
{
    static const FormRules rules = []
    {
        FormRules made;
        // With no list to receive anything, the only entry names the condition format alone. Drop
        // uses the same single entry.
        made.insert = {{FormFormat::Condition}};
        // The form document step comes before the condition trial, which reverses the order the
        // element group uses.
        made.trials = {kFormDocumentStep, Trial(FormFormat::Condition)};
        made.ownFormat = FormFormat::Condition;
        made.pasteList = {FormFormat::Condition};
        made.drop = {{FormFormat::Condition}};
        made.menu = {{kCmdCopy, "&Kopieren"}, {kCmdDelete, "&Löschen"}, {kCmdPaste, "&Einfügen"}};
        // 13003 and its counterparts plus 100, 200 and 300 are enabled. noEffect makes 13003 do
        // nothing, and the menu offers only copy, delete and paste.
        made.enabled = {{2000, 2001}, {2003, 2003}, {13003, 13003}, {13103, 13103}, {13203, 13203}, {13303, 13303}};
        // A condition creates nothing.
        made.noEffect = {13003};
        return made;
    }();
    return rules;
}

CMenu* CFormularbedingung::SharedMenu()
{
    static CMenu menu;
    return &menu;
}
