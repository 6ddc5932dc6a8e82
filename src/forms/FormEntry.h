#pragma once
// CFormEntry: what the entries of a form layout share. Every form entry type has two names: the stored type name
// ("Formular_Text", GetTypeName), under which the factory makes it, its XML element carries "TypeOf" and its
// clipboard format is registered ("KESTO" + stored name), and the display name ("Formular Text", blanks for the
// underscores), which the data note records and the renderings show as their title. The base does, from the type's
// declared fields and child lists:
//   - the XML form: "TypeOf" always and first, the fields, then the child lists, each child made by the factory from
//     its "TypeOf" alone (a child without one, or of an unknown type, is skipped); "iID" is read, never written;
//   - the archive helpers: the version head (an unknown version fails the read), the data note as an object the
//     entry owns alone, the child lists;
//   - the child lists, created when first asked for (GetChildList) and deleted with the entry;
//   - visitors: the shared cases, the CSaveAll case, then the children list by list, where a child that raises ends
//     the walk of its own list only;
//   - the context menu (one per class, rebuilt on every display), the command ids it enables and the commands
//     "&Löschen", "&Kopieren", "&Einfügen" and the creation of children in front of a list;
//   - the properties "Key " + a text field's name, which answer like the text field and cannot be set (the fields
//     are declared so, FormFields.h).

#include <utility>
#include <vector>

#include "forms/FormClipboard.h"
#include "model/TreeEntry.h"

// What a form entry type takes from the clipboard and from drops, and the commands of its context menu.
struct FormRules
{
    // InsertFromDataObject, in order.
    std::vector<FormStep> insert;
    // CanInsertFromDataObject, in order.
    std::vector<FormTrial> trials;
    // The paste command: the own format goes behind the entry, each format of the list into it.
    FormFormat ownFormat = FormFormat::Text;
    std::vector<FormFormat> pasteList;
    // DropDataObject, in order.
    std::vector<FormStep> drop;
    // The context menu's items; none for a type without menu.
    std::vector<std::pair<UINT, const char*>> menu;
    // The command ids the type enables: single ids and ranges (first, last).
    std::vector<std::pair<UINT, UINT>> enabled;
    // The commands that create a default child of a stored type in front of a list.
    struct NewChild
    {
        UINT command;
        const char* typeName;
        const char* listName;
    };
    std::vector<NewChild> newChildren;
    // The commands that paste the clipboard's entry of a format in front of a list ("untergeordnet einfügen").
    struct PasteChild
    {
        UINT command;
        FormFormat format;
        const char* listName;
    };
    std::vector<PasteChild> pasteChildren;
    // The commands that are answered and do nothing.
    std::vector<UINT> noEffect;

    BOOL Enables(UINT commandId) const;
};

// The rules of the drawing elements (text, line, bitmap, layout settings), whose own format is given.
FormRules ElementRules(FormFormat ownFormat);

class CFormEntry : public CTreeEntry
{
    DECLARE_DYNAMIC(CFormEntry)

public:
    static constexpr UINT kCmdDelete = 2000;
    static constexpr UINT kCmdCopy = 2001;
    static constexpr UINT kCmdPaste = 2003;
    static constexpr UINT kCmdPrint = 13001;
    // The creation commands are 13000 + k, the paste-as-child commands 13100 + k for the child type k of a class.
    static constexpr UINT kCmdFirstNew = 13000;
    static constexpr UINT kCmdFirstPasteChild = 13100;

    // The display name: the stored type name with blanks for underscores.
    CString GetDisplayTypeName() const;
    // The data note records the display name.
    void EnsureDataNote() override;
    CString GetHelpPage() const override;

    BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName) override;
    BOOL ReadXml(tinyxml2::XMLElement* element) override;

    BOOL AcceptSpider(CSpider* visitor) override;
    BOOL SpiderChildren(CSpider* visitor) override;
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren) override
    {
        InsertItemIntoTree(control, parent, withChildren);
    }
    // The list of the name, created empty when it does not exist yet; null for a name the type has no list of.
    CObArray* GetChildList(const CString& listName) override;
    BOOL HasShownChildren();

    BOOL InsertFromDataObject(COleDataObject* dataObject, int index) override;
    BOOL CanInsertFromDataObject(COleDataObject* dataObject, int keyState) override;
    void PasteFromClipboard() override;
    BOOL DropDataObject(COleDataObject* dataObject, DROPEFFECT effect, CDocument* document) override;

    CMenu* LoadContextMenu() override;
    BOOL OnUpdateContextCommand(UINT commandId, CCmdUI* commandUi) override;
    int OnContextCommand(UINT commandId) override;
    void OnAfterPasteSaved() override {}

    // Asks "Eintrag wirklich löschen?" and removes the entry on Yes (not while background work runs).
    virtual void DeleteWithConfirmation();

protected:
    CFormEntry() = default;

    // The address of the type's list pointer of the name; null for a name it has no list of.
    virtual CObArray** ListSlot(const CString& listName)
    {
        (void)listName;
        return nullptr;
    }
    // The type's rules; none in the base.
    virtual const FormRules& Rules() const;
    // The type's one menu object, shared by all its entries; null for a type without menu.
    virtual CMenu* SharedMenu() { return nullptr; }
    // Runs a command of the type beyond the three shared ones, as its rules name them; FALSE for a command the
    // type does not handle and for a paste as a child that inserted nothing.
    virtual BOOL RunOwnCommand(UINT commandId);
    // Adds to the prepared menu (the element group offers its paste as a child here).
    virtual void CompleteMenu(CMenu& popup) { (void)popup; }

    // The version head of the archive form. Storing: the store version. Loading: the data note goes, the version
    // is read, a full archive resets the entry, a version not among the known ones fails the read and with the
    // switch "NOUPDATE" the version read becomes the store version. The version read or written.
    int SerializeHead(CArchive& ar, int& storeVersion, std::initializer_list<int> knownVersions);
    // The data note as an object that the entry owns alone.
    void SerializeDataNote(CArchive& ar);
    // The data note once more, as a reference to the one just written or read.
    void SerializeDataNoteAgain(CArchive& ar);
    // The declared child lists, in a full archive only.
    void SerializeLists(CArchive& ar);
    // Deletes every declared list with its entries (one entry that fails to go is reported, the others still go)
    // and leaves the list pointers null.
    void DeleteLists();
    // The reset every type shares: the lists go, the declared fields take their defaults, the data note goes.
    void ResetFormEntry();
    // A new entry of the stored type name put in front of the declared list and selected. 0 when the document is
    // missing or refuses to commit its pending edits, else the result of marking the document modified.
    int NewChildInFront(const CString& storedTypeName, const CString& listName);
    // The clipboard's entry of the format inserted as a child in front of the list; TRUE when one was inserted.
    BOOL PasteChildFromClipboard(FormFormat format, const CString& listName);
};
