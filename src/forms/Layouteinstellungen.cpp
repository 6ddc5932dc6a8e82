/*
 * Layout settings hold seven margins and spacings on top of the frame part of CRahmenelement. They
 * are stored, copied and listed through the same field table as the other form entries. Serialize
 * runs the version head, the frame part, the data note again and the fields, and there are no
 * child lists.
 */
#include "forms/Layouteinstellungen.h"

#include "forms/FormFields.h"
#include "foundation/text/ResourceText.h"
#include "model/CopyRenderings.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"
#include "platform/Menu.h"

IMPLEMENT_SERIAL(CLayouteinstellungen, CRahmenelement, 1)
REGISTER_TREE_ENTRY(CLayouteinstellungen, .typeName = "Layouteinstellungen", .image = 5071,
                    .editorView = "CLayouteinstellungen_Dialog");

namespace
{
constexpr UINT kStrLabel = 10473;
}  // namespace

void CLayouteinstellungen::Serialize(CArchive& ar)
{
    SerializeHead(ar, m_nStoreVersion, {1});
    CRahmenelement::Serialize(ar);
    SerializeDataNoteAgain(ar);
    GetFields().Serialize(ar, *this);
}

CString CLayouteinstellungen::GetTreeLabel() const
{
    // Every instance shows the same resource string, whatever its values.
    return LoadStr(kStrLabel);
}

const EntryFieldList& CLayouteinstellungen::GetFields() const
{
    using T = CLayouteinstellungen;
    // Defaults: Start Y 5, bottom 3, left and right 2, column indents 0.5 and 0.1, line spacing
    // 0.2. The entry order is the archive order.
    static const EntryFieldList fields = {
        FormNumber("Start Y", &T::m_dStartY, 5.0).XmlName("Start_Y"),
        FormNumber("Abstand unten", &T::m_dAbstandUnten, 3.0).XmlName("Abstand_unten"),
        FormNumber("Abstand links", &T::m_dAbstandLinks, 2.0).XmlName("Abstand_links"),
        FormNumber("Abstand rechts", &T::m_dAbstandRechts, 2.0).XmlName("Abstand_rechts"),
        FormNumber("Spalteneinzug links", &T::m_dSpalteneinzugLinks, 0.5).XmlName("Spalteneinzug_links"),
        FormNumber("Spalteneinzug rechts", &T::m_dSpalteneinzugRechts, 0.1).XmlName("Spalteneinzug_rechts"),
        FormNumber("Zeilenabstand", &T::m_dZeilenabstand, 0.2),
        EntryField::DataNoteId(),
    };
    return fields;
}

COleDataSource* CLayouteinstellungen::CreateDataSource()
{
    CCopyRenderings renderings(GetDisplayTypeName());
    // The names are those of GetFields, and the data note is not among the rendered values.
    for (const char* name : {"Start Y", "Abstand unten", "Abstand links", "Abstand rechts", "Spalteneinzug links",
                             "Spalteneinzug rechts", "Zeilenabstand"})
        renderings.AddNumber(name, GetProperty(name));
    return renderings.CreateDataSource(this, FormFormatId(FormFormat::Settings));
}

CLayouteinstellungen* CLayouteinstellungen::ReadFromClipboard(COleDataObject* dataObject)
{
    return static_cast<CLayouteinstellungen*>(ReadFormEntry(dataObject, FormFormat::Settings));
}

const FormRules& CLayouteinstellungen::Rules() const
{
    // These settings share the common element rules with text elements, here for the settings
    // format. They are built once on the first call.
    static const FormRules rules = ElementRules(FormFormat::Settings);
    return rules;
}

CMenu* CLayouteinstellungen::SharedMenu()
{
    static CMenu menu;
    return &menu;
}
