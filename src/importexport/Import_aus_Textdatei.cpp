#include "importexport/Import_aus_Textdatei.h"

#include "importexport/ImportExportRequests.h"
#include "importexport/Import_Feld.h"
#include "model/EntryFields.h"
#include "model/TreeEntryFactory.h"
#include "model/VisitorCast.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CImport_aus_Textdatei, CImportExportEntry, 1)
REGISTER_TREE_ENTRY(CImport_aus_Textdatei, .typeName = "Import_aus_Textdatei", .image = 5076,
                    .children = {{"CImport_Feld", "Import-Feld"}}, .editorView = "CImport_aus_Textdatei_Dialog");

namespace
{
constexpr UINT kStrSemikolon = 10092;
}  // namespace

CImport_aus_Textdatei::CImport_aus_Textdatei() : CImportExportEntry(8)
{
    GetImportExportFields().Reset(*this);
}

CImport_aus_Textdatei::~CImport_aus_Textdatei()
{
    DeleteChildLists();
}

const ImportExportFieldList& CImport_aus_Textdatei::GetImportExportFields() const
{
    using T = CImport_aus_Textdatei;
    using F = ImportExportField;
    static const ImportExportFieldList fields = {
        F::Text("Dateiname", "Dateiname", &T::m_strDateiname),
        F::TextFromTable("Trennzeichen", "Trennzeichen", &T::m_strTrennzeichen, kStrSemikolon),
        F::Flag("Textdatei_enthalt_eine_Kopfzeile", "Textdatei enthält eine Kopfzeile", &T::m_nKopfzeile, 0),
        F::Flag("immer_beim_Offnen_des_Projektes_importieren", "immer beim Öffnen des Projektes importieren",
                &T::m_nBeimOffnen, 0),
        F::Flag("Programm_vor_Import_starten", "Programm vor Import starten", &T::m_nProgrammStarten, 0),
        F::Text("Programm", "Programm", &T::m_strProgramm),
        F::Flag("Warten_nach_Programmausfuhrung", "Warten nach Programmausführung", &T::m_nWarten, 1),
        F::Flag("Datei_nach_Import_loschen", "Datei nach Import löschen", &T::m_nLoschen, 0),
        F::Flag("Oben_einfugen", "Oben einfügen", &T::m_nObenEinfugen, 0),
    };
    return fields;
}

const std::vector<ImportExportLayout>& CImport_aus_Textdatei::GetLayouts() const
{
    static const std::vector<ImportExportLayout> layouts = {
        {1, {"Dateiname", "Trennzeichen", "Textdatei_enthalt_eine_Kopfzeile", "@plain"}},
        {2,
         {"Dateiname", "Trennzeichen", "Textdatei_enthalt_eine_Kopfzeile",
          "immer_beim_Offnen_des_Projektes_importieren", "@plain"}},
        {3,
         {"Dateiname", "Trennzeichen", "Textdatei_enthalt_eine_Kopfzeile",
          "immer_beim_Offnen_des_Projektes_importieren", "Programm_vor_Import_starten", "Programm",
          "Warten_nach_Programmausfuhrung", "@plain"}},
        {4,
         {"@note", "Dateiname", "Trennzeichen", "Textdatei_enthalt_eine_Kopfzeile",
          "immer_beim_Offnen_des_Projektes_importieren", "Programm_vor_Import_starten", "Programm",
          "Warten_nach_Programmausfuhrung", "@plain"}},
        {5,
         {"@note", "Dateiname", "Trennzeichen", "Textdatei_enthalt_eine_Kopfzeile",
          "immer_beim_Offnen_des_Projektes_importieren", "Programm_vor_Import_starten", "Programm",
          "Warten_nach_Programmausfuhrung"}},
        {6,
         {"@note", "Dateiname", "Trennzeichen", "Textdatei_enthalt_eine_Kopfzeile",
          "immer_beim_Offnen_des_Projektes_importieren", "Programm_vor_Import_starten", "Programm",
          "Warten_nach_Programmausfuhrung", "@tree"}},
        {7,
         {"@note", "Dateiname", "Trennzeichen", "Textdatei_enthalt_eine_Kopfzeile",
          "immer_beim_Offnen_des_Projektes_importieren", "Programm_vor_Import_starten", "Programm",
          "Warten_nach_Programmausfuhrung", "Datei_nach_Import_loschen", "@tree"}},
        {8,
         {"@note", "Dateiname", "Trennzeichen", "Textdatei_enthalt_eine_Kopfzeile",
          "immer_beim_Offnen_des_Projektes_importieren", "Programm_vor_Import_starten", "Programm",
          "Warten_nach_Programmausfuhrung", "Datei_nach_Import_loschen", "Oben_einfugen", "@tree"}},
    };
    return layouts;
}

const EntryChildLists& CImport_aus_Textdatei::GetChildLists() const
{
    static const EntryChildLists lists = {
        EntryChildList::Of("Import-Feld", "CImport_Feld", &CImport_aus_Textdatei::m_importFelder).Appends(),
    };
    return lists;
}

BOOL CImport_aus_Textdatei::AcceptToTop(CToTop* request)
{
    if (auto* info = AsVisitor<CDateiInfo>(request))
    {
        info->SetDateiname(m_strDateiname);
        info->SetTrennzeichen(SeparatorCharacter(m_strTrennzeichen));
    }
    return CImportExportEntry::AcceptToTop(request);
}

void CImport_aus_Textdatei::OnInserted()
{
    if (m_importFelder.GetSize() == 0)
        FillImportFields();
}

CTreeEntry* CImport_aus_Textdatei::RequestNewRecord()
{
    CImport_NewTreeEntry request;
    AcceptToTop(&request);
    return request.GetRecord();
}

CObArray* CImport_aus_Textdatei::RequestImportList()
{
    CImport_Info request;
    AcceptToTop(&request);
    return request.GetRecordList();
}

BOOL CImport_aus_Textdatei::RequestImportFields()
{
    CImport_AddImportfield request;
    request.SetFieldList(&m_importFelder);
    request.SetImport(this);
    return AcceptToTop(&request);
}

CTreeEntry* CImport_aus_Textdatei::RequestImportParent()
{
    CImport_Info request;
    AcceptToTop(&request);
    return request.GetParent();
}

BOOL CImport_aus_Textdatei::FillImportFields()
{
    return RequestImportFields();
}
