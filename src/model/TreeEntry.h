#pragma once
// CTreeEntry: the base of every entry of a project tree. It holds what every entry has (its data note with
// the entry's identity, its parent and the list that holds it, its document, attached interfaces and two
// listener lists) and defines the common virtual operations through which the document, the project tree,
// the editor views, the clipboard and the visitors treat all entries alike. Each entry type derives from it,
// keeps its own child lists (CObArray or CPropertySort members, named by the type name of their elements)
// and overrides what its kind needs. The base is never used alone.
//
// A container declares its child lists in GetChildLists (model/EntryFields.h), and the defaults below walk,
// show, find, attach, adopt, delete and store the children from that declaration. Its AcceptSpider runs
// AcceptSpiderCommon first (FALSE cuts off the subtree), then the type's own cases (AcceptOwnCases), hands the
// visitor to every child of every list in list order and ends with the generic cases. Its AttachToDocument
// attaches the entry and then every child to the same document.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/containers/PropertySource.h"
#include "model/TreeControl.h"
#include "model/TreeEntryNotify.h"
#include "platform/Menu.h"
#include "platform/ObArray.h"
#include "platform/Object.h"
#include "platform/OleData.h"
#include "platform/String.h"

class CArchive;
class CCmdUI;
class CDataNote;
class CDocument;
class CXmlKeptElements;
class EntryChildList;
class EntryFieldList;
class CInterface;
class COleDataObject;
class COleDataSource;
class CPropertySort;
class CProgressWndSpider;
class CSpider;
class CToTop;
class CTreeDocument;
class IDocumentView;
namespace tinyxml2
{
class XMLElement;
class XMLNode;
}  // namespace tinyxml2

class CTreeEntry : public CObject, public IPropertySource
{
    DECLARE_SERIAL(CTreeEntry)

public:
    using CListenerArray = CTypedPtrArray<CObArray, CTreeEntryNotify*>;

    CTreeEntry() = default;
    CTreeEntry(const CTreeEntry&) = delete;
    CTreeEntry& operator=(const CTreeEntry&) = delete;
    // Leaves the document's register, tells the removal listeners and deletes the data note. Children are
    // deleted by the containers' own destructors.
    ~CTreeEntry() override;

    // Loading deletes the data note, storing makes sure there is one; every entry type calls it first.
    void Serialize(CArchive& ar) override;

    // --- attachments (interfaces attached under a text key) ---------------------------------------------
    // The attachment under the decimal text of the id, or null.
    virtual CObject* QueryInterface(int id);
    virtual CObject* QueryInterfaceHook(int id);
    virtual BOOL RemoveAttachment(const CString& key, BOOL deleteIt);
    virtual BOOL RemoveFirstAttachment(BOOL deleteIt);
    virtual void GetAttachmentKeys(CStringArray& keys) const;
    virtual void ForEachAttachment(const std::function<void(CInterface*, const CString&)>& action);

    virtual CString GetIconFile() const;
    virtual CString GetDisplayName() const;
    // Tells the document that the entry was inserted. TRUE.
    virtual BOOL NotifyDocumentInserted();
    // Applies a change: the document hears of it before, the listeners and views after.
    virtual void ApplyChange(int value);
    // Gives the entry a data note with the document's next id (nothing without document).
    virtual void EnsureDataNote();
    virtual void EnsureDataNotes();
    virtual BOOL CanModify();
    // Tells the document and the ancestors that the entry was modified; TRUE without document.
    virtual BOOL NotifyModified();
    virtual BOOL CanDelete();
    virtual BOOL NotifyDeleted();

    // --- visitors and requests ----------------------------------------------------------------------
    // Hands the visitor to the root of the top document of the entry's document chain. FALSE without
    // document.
    virtual BOOL SendToAll(CSpider* visitor);
    // Hands the visitor down a path of child-list names ("A\B") from that root. FALSE without open document.
    virtual BOOL SendToPath(const CString& path, CSpider* visitor);
    // Hands the request to the parent; TRUE when the parent is not a live entry.
    virtual BOOL SendToParent(CToTop* request);
    // Runs the visitor over this subtree twice, counting and working, under a progress window. FALSE when
    // the user cancelled.
    virtual BOOL SendWithProgress(CProgressWndSpider* visitor);
    // The generic cases every entry answers; TRUE.
    virtual BOOL AcceptSpider(CSpider* visitor);
    // The visitor for the children only: containers hand it to each child, then OnVisit. TRUE.
    virtual BOOL SpiderChildren(CSpider* visitor);
    virtual BOOL SpiderPath(const CString& path, CSpider* visitor);
    // The generic upward cases; climbs to the parent unless a case answers. FALSE when stopped.
    virtual BOOL AcceptToTop(CToTop* request);
    // The cases every entry runs before its children; FALSE cuts off the subtree.
    virtual BOOL AcceptSpiderCommon(CSpider* visitor);
    // A container's own visitor cases, run by the default AcceptSpider before its children; none in the base.
    virtual void AcceptOwnCases(CSpider* visitor);

    // --- tree control ------------------------------------------------------------------------------
    virtual void InsertChildrenIntoTree(ITreeControl* control, HTREEITEM item, int withChildren);
    // Inserts every entry of the list that is shown in the tree.
    virtual void InsertListIntoTree(CObArray* list, ITreeControl* control, HTREEITEM item, int withChildren);
    virtual void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren);

    // Containers: a copy of the object put into the matching child list; null in the base.
    virtual CTreeEntry* AdoptChild(CObject* object);
    virtual BOOL InsertFromDataObject(COleDataObject* dataObject, int index);
    // Equal when both write the same bytes into partial archives (child lists left out).
    virtual BOOL IsEqual(CTreeEntry* other);
    // The last child shown in the tree before the given one, through the lists in their order; for a child
    // in no list, the last shown child of all. Null in the base.
    virtual CTreeEntry* GetPreviousShownChild(CTreeEntry* child);
    virtual CObArray* GetChildList(const CString& listName);
    virtual CString GetChildListName(CObArray* list);
    // A registered type's menu holds its three shared commands (EntryCommands); null for a type without them.
    // A context-menu command that puts a new default child into one of the declared child lists and selects it;
    // a command of 0 is a separator.
    struct NewChildCommand
    {
        UINT command;
        const char* text;
        const char* listName;
    };
    // The type's new-child commands, shown after the shared ones; the base builds the menu, runs and enables them.
    virtual std::vector<NewChildCommand> GetNewChildCommands() const { return {}; }
    virtual CMenu* LoadContextMenu();
    // A copy without children; the caller owns it.
    virtual CTreeEntry* CloneShallow();
    // A copy with all children; the caller owns it.
    virtual CTreeEntry* CloneDeep();
    // The top of the linked-document chain of the entry's document; null without document.
    virtual CTreeDocument* GetMainDocument();
    // Sets the document (null for a document that is no tree document), gives the entry its data note and
    // id there, and enters it in the document's registers.
    virtual void AttachToDocument(CDocument* document);
    // Stores the document pointer only.
    virtual void SetDocument(CTreeDocument* document);
    virtual CTreeDocument* GetDocument();
    virtual int GetStateFlag() const;
    virtual void SetStateFlag(int flag);
    // Called after the entry was added to a list.
    virtual void OnInserted();
    // The base runs the three shared commands of a registered type; 0.
    virtual int OnContextCommand(UINT commandId);
    // The id of the context command "Kopieren" ("Löschen" and "Einfügen" follow); the registered one in the base,
    // 0 for none.
    virtual UINT GetCopyCommandId() const;
    virtual void OnCopyCreated();
    virtual void RaiseStateFlag();
    // The entry leaves the tree: listeners, selection, the document's id map, the ancestors.
    virtual BOOL DeleteFromTree();
    virtual BOOL DropDataObject(COleDataObject* dataObject, DROPEFFECT effect, CDocument* document);
    virtual void PasteFromClipboard();
    virtual void CopyToClipboard();
    // The entry changed; before is its state before the change, for overrides that compare.
    virtual void OnChanged(CTreeEntry* before);
    virtual void OnAfterPasteSaved();
    virtual void OnAfterInsert();
    // Fires the entry-selected event.
    virtual void OnSelected();
    virtual BOOL OnUpdateContextCommand(UINT commandId, CCmdUI* commandUi);
    // Sets the data note's id only while it is -1.
    virtual void SetDataNoteIdIfUnset(int id);
    virtual BOOL HasChildren(BOOL shownOnly);
    // Called before the children are counted.
    virtual void PrepareChildCount();
    // 1 for an entry that the user created, pasted or inserted; copied into every clone.
    virtual int GetCopyFlag() const;
    virtual void SetCopyFlag(int flag);
    virtual CTreeEntry* GetParent() const;
    virtual void SetParent(CTreeEntry* parent);
    // The parent's child list that holds this entry.
    virtual CObArray* GetOwnerList() const;
    virtual void SetOwnerList(CObArray* list);
    virtual BOOL CanAdopt(CObject* object);
    virtual CString GetTreeLabel() const;
    virtual CString GetListLabel() const;
    virtual CString GetHelpPage() const;
    // The image the type registered; 0 for none.
    virtual int GetImageIndex() const;
    virtual CString GetToolTip() const;
    // Lists paint the entry's row in this colour when it is not 0.
    virtual COLORREF GetTextColor() const;
    virtual CString GetDescription() const;
    // Recomputes derived values.
    virtual void Recalculate();
    // Consistency check; the view is the editor view that just committed, or null.
    virtual void Check(IDocumentView* view);
    // Called before a full archive load. A container deletes its declared lists' children and its data note;
    // nothing in the base.
    virtual void ResetToDefaults();

    // --- child lists in the archive form; withLists is FALSE for a partial archive -------------------------
    virtual BOOL ReadSortedList(CArchive& ar, CPropertySort** list, BOOL withLists);
    virtual BOOL ReadAppendList(CArchive& ar, CObArray* target, BOOL withLists);
    virtual BOOL ReadList(CArchive& ar, CObArray** list, BOOL withLists);
    virtual BOOL ReadSortList(CArchive& ar, CPropertySort** list, BOOL withLists);
    virtual BOOL WriteObjectIf(CArchive& ar, CObject* object, BOOL withLists);
    virtual BOOL WriteList(CArchive& ar, CObArray** list, BOOL withLists);
    virtual BOOL WriteSortedListAsArray(CArchive& ar, CPropertySort** list, BOOL withLists);
    virtual BOOL WriteSortList(CArchive& ar, CPropertySort** list, BOOL withLists);

    // --- listener lists: A hears of removals, B of changes -----------------------------------------------
    virtual BOOL RemoveListAAt(int index, BOOL deleteIt);
    virtual BOOL RemoveFromListA(CTreeEntryNotify* listener, BOOL deleteIt);
    virtual int ForEachInListA(const std::function<void(CTreeEntryNotify*)>& action);
    virtual BOOL RemoveListBAt(int index, BOOL deleteIt);
    virtual BOOL RemoveFromListB(CTreeEntryNotify* listener, BOOL deleteIt);
    virtual int ForEachInListB(const std::function<void(CTreeEntryNotify*)>& action);

    // --- properties by name --------------------------------------------------------------------------
    // The fields the entry type declares (model/EntryFields.h); none in the base. The properties, the
    // placeholders and the field parts of the stored forms come from them.
    virtual const EntryFieldList& GetFields() const;
    // The child lists the entry type declares (model/EntryFields.h), in list order; none in the base.
    virtual const std::vector<EntryChildList>& GetChildLists() const;
    // A declared property; empty for any other name.
    CString GetProperty(const CString& name) const override;
    // Replaces "[Name]" by the property Name for each declared property, in declared order.
    virtual void ReplacePlaceholders(CString& text);
    // Fills the merge fields "<<Name>>" and "<<-Name>>" of an RTF text with the values the entry or its
    // ancestors give for those names; unknown fields stay with keepUnknown, else they vanish.
    virtual void MergeRtfFields(CString& rtf, BOOL keepUnknown);
    // Sets a declared property; FALSE for any other name.
    virtual BOOL SetProperty(const CString& name, const CString& value);

    // Waits up to 2000 s for background work; TRUE when nothing runs any more.
    virtual BOOL IsIdle();
    // Both a paste target and its parent must accept drops; an entry that does not is shown read-only.
    virtual BOOL AcceptsDrop();
    virtual BOOL IsIdleDefault();
    // Children that are not shown are left out of the tree control and of the shown-children count.
    virtual BOOL IsShownInTree();
    virtual void SetDocumentBusy(BOOL busy);
    // The document's busy flag; TRUE without document.
    virtual BOOL IsDocumentBusy();
    virtual BOOL ReadXml(tinyxml2::XMLElement* element);
    virtual BOOL CanInsertFromDataObject(COleDataObject* dataObject, int index);
    virtual COleDataSource* CreateDataSource();
    virtual BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName);
    // Deletes the current note and takes the new one.
    virtual void SetDataNote(CDataNote* note);
    // 1 while a new or pasted entry is being wired into the tree.
    virtual int GetInsertingFlag() const;
    virtual void SetInsertingFlag(int flag);
    // From the root down, the list name and id of each entry (the root only its id). FALSE without note.
    virtual BOOL BuildStructurpath(CStringArray& path);
    // The key under which the GUI finds the entry's editor view: the class name followed by "_Dialog", as the
    // type registered it; empty for an entry without editor view.
    virtual CString GetFormViewClass() const;
    // The class name without the leading C, as the type registered it; empty for an unregistered class.
    virtual CString GetTypeName() const;
    // Called before a drag move.
    virtual void PrepareMove();

    // --- structure ------------------------------------------------------------------------------------
    // Creates the list when *list is null, links and attaches the entry, appends it, sends the insertion
    // hint when asked, then OnInserted.
    void AddToList(CObArray** list, CTreeEntry* parent, BOOL notify);
    // The same, inserting at the index.
    void InsertIntoList(CObArray** list, CTreeEntry* parent, BOOL notify, int index);
    // Takes the entry out of its owner list and deletes it. FALSE when it is not in its owner list.
    BOOL RemoveAndDelete();
    // The document of this entry or of its first ancestor that has one.
    CTreeDocument* FindDocument() const;
    CDataNote* GetDataNote() const { return m_pDataNote; }
    // The "DataNoteId" property every entry answers: the data note's id, or "-" without one.
    CString GetDataNoteIdText() const;
    CObject* FindAttachment(const CString& key) const;
    // Attaches an object under the key; an earlier object under the key is replaced, not deleted.
    void SetAttachment(const CString& key, CInterface* object);
    int CountChildren(BOOL shownOnly);
    // Hint 5 to the main document's views so that the project tree selects the entry; the main document.
    CDocument* MarkInViews(int mode);
    // Hint 1 for this entry, naming the view that caused the change.
    void SendModifyHint(IDocumentView* sourceView);
    // Copies the source's archive form into this entry (with children when asked). FALSE for null.
    BOOL CopyFrom(CTreeEntry* source, BOOL withChildren);
    void NotifyRemovedListeners();
    void NotifyChangedListeners();
    // The number of leading ancestors (from the root down) that both entries share.
    int CommonAncestorCount(CTreeEntry* other);
    void AddListenerA(CTreeEntryNotify* listener) { m_listenersA.Add(listener); }
    void AddListenerB(CTreeEntryNotify* listener) { m_listenersB.Add(listener); }

    // --- tree control operations ---------------------------------------------------------------------
    // Steps through the siblings from start (the first root item when null) until the item of the entry.
    HTREEITEM FindTreeItem(ITreeControl* control, CTreeEntry* entry, BOOL forward, HTREEITEM start);
    void CollapseTreeItem(ITreeControl* control);
    void RefillTreeChildren(ITreeControl* control);
    // Gives an item without children an empty placeholder child, so the control shows an expand button.
    void AddExpandPlaceholder(ITreeControl* control, HTREEITEM item);

protected:
    // The archive form of the entry's own part for a type with the one archive version 1: the version (storing
    // the store version, which a reader skips as unknown when it is another), then the declared fields.
    // Loading resets a full archive's entry first, and with the switch "NOUPDATE" the version read becomes the
    // store version. TRUE when the fields were read or written, so that the type's child lists follow.
    BOOL SerializeFields(CArchive& ar, int& storeVersion);
    // The XML form of the entry's own part: a new element under the name (with "TypeOf" when the name is not
    // the type name) holding the declared fields. The caller adds its child lists and inserts the element.
    tinyxml2::XMLElement* NewXmlElementWithFields(tinyxml2::XMLNode* parent, const CString& elementName);
    // Reads the declared fields from the element; FALSE for none.
    BOOL ReadXmlFieldsFrom(tinyxml2::XMLElement* element);
    // The whole archive form of a container: the base part, SerializeFields, then every declared list as one
    // typed array (only in an archive with lists).
    void SerializeEntry(CArchive& ar, int& storeVersion);
    // Every declared list as one typed array (only in an archive with lists).
    void SerializeChildLists(CArchive& ar);
    // The whole XML form of a container: the fields, every declared list under its name, then the elements
    // that the kept elements hold (when given) as read. FALSE when the fields cannot be read.
    BOOL ReadXmlEntry(tinyxml2::XMLElement* element, CXmlKeptElements* kept = nullptr);
    BOOL WriteXmlEntry(tinyxml2::XMLNode* parent, const CString& elementName, const CXmlKeptElements* kept = nullptr);
    // Deletes the children of every declared list, each list from the first to the last; the lists stay.
    void DeleteChildLists();
    // A default child of the declared list's type put into the list (at the end or the front, as declared)
    // and selected; null when the document is closed or its pending edits cannot be committed.
    CTreeEntry* NewSelectedChild(const char* listName);
    // The tree insertion every entry type shown in the tree uses: one item with the label and image, last under
    // the parent; the children at once when asked for, otherwise a placeholder until the item is first opened.
    void InsertItemIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren);
    // The context menu with the shared commands followed by the type's own items (id 0 is a separator).
    CMenu* LoadEntryContextMenu(std::initializer_list<std::pair<UINT, const char*>> ownItems);
    // Hands the visitor to the AcceptSpider of every entry of the list, in list order.
    static void SpiderList(CObArray* list, CSpider* visitor);
    // Attaches every entry of the list to the document.
    static void AttachListToDocument(CObArray* list, CDocument* document);
    // Deletes every entry of the list and empties it.
    static void DeleteListEntries(CObArray* list);
    // TRUE when the archive carries child lists (its name is not ".").
    static BOOL WithLists(const CArchive& ar);

private:
    // The declared child list of the name; null for none.
    const EntryChildList* FindDeclaredList(const CString& listName) const;
    // AttachToDocument for the entry alone.
    void AttachOwnPart(CDocument* document);
    void SendInsertionHint();
    void LinkReadEntry(CTreeEntry* entry, CObArray* list);
    CTreeEntry* ReadClone(BOOL withChildren);

    CDataNote* m_pDataNote = nullptr;
    int m_nStateFlag = 0;
    int m_nCopyFlag = 0;
    CTreeEntry* m_pParent = nullptr;
    CObArray* m_pOwnerList = nullptr;
    int m_nInsertingFlag = 0;
    std::map<CString, CInterface*> m_attachments;
    CTreeDocument* m_pDocument = nullptr;
    CListenerArray m_listenersA;
    CListenerArray m_listenersB;
    std::unique_ptr<CMenu> m_pContextMenu;
};

// TRUE when the entry is the ancestor or lies below it; false when either is null.
bool LiesWithin(const CTreeEntry* entry, const CTreeEntry* ancestor);
// FALSE for null, for the value -1 and for a pointer that no open tree document knows as an entry. Ask it
// before using an entry pointer that may have been deleted.
BOOL IsLiveTreeEntry(const CObject* entry);
// The document number in the upper 32 bits and the id in the lower 32 bits; 0 when the entry has no note or no
// document.
std::uint64_t EntryKey(const CTreeEntry* entry);
std::uint64_t MakeEntryKey(const CTreeDocument* document, int id);
