#pragma once
// CImportExportEntry: what the eleven entry types of import and export definitions share. Each type declares
// its fields once in GetFields (importexport/DefinitionFields.h), each with the archive version that brought it,
// where its archive versions put what is not a field (GetPlacement), its child lists with the XML element each
// list is written under, and its type name, which is a caption ("Import aus Textdatei"); its stored name (the
// factory key, "TypeOf" and the clipboard format) is the XML name ("Import_aus_Textdatei").
//
// The rules these types keep apart from the other entries: "TypeOf" is always written; the XML form reads a
// flag as set only for exactly "Y"; the archive form carries the data note as an object and reads every older
// layout, and a version the type does not know is a read error; the properties read flags as "Ja"/"Nein".
// Visitors are taken in this order: the common cases, the XML export (the entry writes itself with its
// children and nothing else happens), the type's own cases, the children list by list, the generic cases.

#include <memory>
#include <utility>
#include <vector>

#include "model/EntryFields.h"
#include "model/TreeEntry.h"

class CXMLExport;

// Where the archive versions of a type put what is not a field, around the fields each version carries
// (EntryField::Since): the transform base's own part, then the data note as an object, the fields, then the
// child lists.
struct ImportExportPlacement
{
    // The transform base's own part comes first.
    bool basePart = false;
    // The data note as an object, from this version on.
    int noteFrom = 1;
    // The first child list as an array object in every archive, from plainFrom to plainUntil (0: in none).
    int plainFrom = 1;
    int plainUntil = 0;
    // The first and the second child list as array objects, only in an archive with child lists, from these
    // versions on (0: in none).
    int treeFrom = 0;
    int secondTreeFrom = 0;
};

class CImportExportEntry : public CTreeEntry
{
    DECLARE_DYNAMIC(CImportExportEntry)

public:
    // The name in the factory, in "TypeOf", in the clipboard format and of the XML export's element.
    virtual const char* GetXmlName() const = 0;
    // The archive versions from 1 to the class version put the data note and the child lists thus.
    virtual ImportExportPlacement GetPlacement() const { return {}; }
    // The XML element of each child list, in the order of GetChildLists.
    virtual std::vector<const char*> GetChildListElements() const { return {}; }

    int GetClassVersion() const { return m_nClassVersion; }
    int GetStoreVersion() const { return m_nStoreVersion; }

    // --- archive and XML ---------------------------------------------------------------------------------
    // Loading a version the type does not know throws CArchiveException (badSchema): reading on would take the
    // following bytes for the wrong fields.
    void Serialize(CArchive& ar) override;
    BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName) override;
    BOOL ReadXml(tinyxml2::XMLElement* element) override;
    // The children with their lists, the fields back to their defaults and the data note go; the store version
    // stays.
    void ResetToDefaults() override;

    // --- properties by name -----------------------------------------------------------------------------
    // The listed properties (texts and flags), then "DataNoteId", appended.
    virtual void AppendPropertyNames(CStringArray& names) const;
    // One new export field (import field) per property of the type, texts, flags and numbers alike, named after
    // the property and appended to the list below the parent: the building blocks of an answer to the field
    // requests of a new definition.
    virtual void AddPropertiesAsExportFields(CObArray* list, CTreeEntry* parent) const;
    virtual void AddPropertiesAsImportFields(CObArray* list, CTreeEntry* parent) const;
    // No entry of these types offers an interface, whatever is attached to it.
    CObject* QueryInterface(int id) override;
    CObject* QueryInterfaceHook(int id) override;

    // --- tree ---------------------------------------------------------------------------------------------
    CString GetHelpPage() const override;
    // The image the type registered under its XML name.
    int GetImageIndex() const override;
    // TRUE when the entry has children, or a child of its lists is shown in the tree.
    virtual BOOL HasShownChildren();
    void EnsureDataNotes() override;

    // --- context commands, clipboard, paste and drop ---------------------------------------------------------
    // What a type's context menu holds and which commands it claims.
    struct CommandTable
    {
        // Of "Löschen" (2000), "Kopieren" (2001) and "Einfügen" (2003), those the type answers.
        std::vector<UINT> shared;
        // The child slots k of the type: the XML names of the types that its commands 13000 + k and 13100 + k
        // (new child, paste as first child) deal with.
        std::vector<std::pair<int, const char*>> slots;
        // 13005 (ask the ancestors for fields) and 13006 (run), for the definitions.
        std::vector<UINT> further;
        // Commands answered without any effect.
        std::vector<UINT> idle;
        // The menu items in order; 0 is a separator.
        std::vector<std::pair<UINT, const char*>> menu;
        // The XML names of the types a paste or drop onto the entry puts right behind it.
        std::vector<const char*> siblings;
        // "Einfügen" is answered but inserts nothing.
        bool pasteInsertsNothing = false;
    };
    virtual const CommandTable& GetCommandTable() const;
    // The fields that count only while a flag is set: the field's caption and the flag's. The copy renderings
    // leave such a row out while the flag is clear; the editor views keep its control locked.
    virtual std::vector<std::pair<const char*, const char*>> GetConditionalRows() const { return {}; }

    CMenu* LoadContextMenu() override;
    int OnContextCommand(UINT commandId) override;
    BOOL OnUpdateContextCommand(UINT commandId, CCmdUI* commandUi) override;
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren) override;
    // The entry's archive form under "KESTO" and its XML name, with a Rich Text and a plain-text description.
    COleDataSource* CreateDataSource() override;
    // A copy that cannot be made leaves the clipboard as it was and is logged.
    void CopyToClipboard() override;
    void PasteFromClipboard() override;
    BOOL CanInsertFromDataObject(COleDataObject* dataObject, int index) override;
    BOOL InsertFromDataObject(COleDataObject* dataObject, int index) override;
    // The drop's own result; a drop that inserts nothing is logged.
    BOOL DropDataObject(COleDataObject* dataObject, DROPEFFECT effect, CDocument* document) override;
    // The run of a definition (context command 13006); nothing elsewhere.
    virtual BOOL RunDefinition() { return FALSE; }
    // The request for first fields of a definition (context command 13005); nothing elsewhere.
    virtual BOOL FillFields() { return FALSE; }
    // A new default child of the type (XML name) at the top of its list, selected; null when the document is
    // closed or its views keep pending edits.
    CTreeEntry* AddNewChild(const char* xmlName);

    // The Rich Text and plain-text descriptions of the copy: the type name, the texts and flags (numbers left
    // out; a row that belongs to a flag only while it is set), and in the Rich Text the labels of the children.
    // Texts are escaped for Rich Text.
    void Describe(CString& richText, CString& plainText);

    // --- visitors -----------------------------------------------------------------------------------------
    BOOL AcceptSpider(CSpider* visitor) override;
    BOOL SpiderChildren(CSpider* visitor) override;

protected:
    explicit CImportExportEntry(int classVersion) : m_nStoreVersion(classVersion), m_nClassVersion(classVersion) {}

    // The type's own visitor cases; FALSE stops the visit at this entry (its children and the generic cases are
    // left out). TRUE in the base.
    virtual BOOL AcceptOwnVisitor(CSpider* visitor);
    // The transform base's own part inside a transform's archive form; nothing elsewhere.
    virtual void ArchiveBasePart(CArchive& ar);
    // The data note as an object. A note read that another entry of the same stream already holds is a read
    // error, so that no note gets two owners; the same note read twice for one entry is kept once.
    void ArchiveDataNote(CArchive& ar);
    // Hands the visitor to every child of every list, in order. A framework exception raised below one list
    // ends that list; an XML export is never continued after one: it is logged and passed on.
    void SpiderChildLists(CSpider* visitor);

    int m_nStoreVersion;

private:
    int m_nClassVersion;
    std::unique_ptr<CMenu> m_pMenu;

    // The archive form of the version after its number.
    void ArchiveVersion(CArchive& ar, int version);
    void ArchiveList(CArchive& ar, int index, BOOL always);
    void WriteForXmlExport(CXMLExport* visitor);
};
