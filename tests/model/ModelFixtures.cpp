/*
 * Implements the test entry types, the test document, the recording view, the in-memory tree
 * control and the two test environments. CTestLeaf and CTestFolder log every visit into the shared
 * Trace vector, so a test can read the order in which common handling, own cases, base checks and
 * upward requests ran. A folder visits its Left list, then its Right list, then its own cases.
 * CTestDocument owns one CTestFolder root and forwards visitors to it. ModelEnvironment and
 * ClipboardProject install a recording view, and set up and tear down documents around each test.
 */
#include "model/ModelFixtures.h"

#include <algorithm>

#include "foundation/numbers/NumberFormat.h"
#include "model/DataNote.h"
#include "model/Folder.h"
#include "model/OSpider.h"
#include "model/Projekt.h"
#include "model/ReferenzCombobox.h"
#include "model/TreeAddBehind.h"
#include "model/TreeAddChild.h"
#include "model/TreeCheck.h"
#include "model/TreeDelete.h"
#include "model/TreeMark.h"
#include "model/TreeModify.h"
#include "model/XML_Quorvel_Dokument.h"
#include "platform/Archive.h"
#include "platform/Clipboard.h"
#include "platform/Exception.h"

namespace modeltest
{
IMPLEMENT_SERIAL(CTestLeaf, CTreeEntry, 1)
IMPLEMENT_SERIAL(CTestFolder, CTestLeaf, 1)
IMPLEMENT_SERIAL(CTestDocument, CTreeDocument, 1)

std::vector<std::string>& Trace()
{
    // A function-local static, so all fixtures and tests in the process share one log;
    // ModelEnvironment clears it on construction, so each test starts from an empty trace.
    static std::vector<std::string> trace;
    return trace;
}

// --- CTestLeaf ------------------------------------------------------------------------------------------

void CTestLeaf::Serialize(CArchive& ar)
{
    CTreeEntry::Serialize(ar);
    if (ar.IsStoring())
    {
        // The version number 1 is stored before the two texts; loading reads it back first.
        ar << 1 << m_strName << m_strValue;
        return;
    }
    // Any version other than 1 leaves name and value unchanged instead of failing the load.
    int version = 0;
    ar >> version;
    if (version == 1)
        ar >> m_strName >> m_strValue;
}

// Returns FALSE to tell the caller to stop and return result at once; TRUE lets the base
// AcceptSpider continue. The combobox case never stops, so a CTreeCheck visitor still reaches the
// second case after it.
BOOL CTestLeaf::RunOwnCases(CSpider* visitor, BOOL& result)
{
    // As the web users do: an entry of the asked type adds its name.
    if (visitor->IsActive() && visitor->GetClassId() == CReferenzCombobox::ClassId() &&
        CSpider::IsTarget(visitor, this))
    {
        // A dynamic cast, so a visitor that reports the combobox class id but has another type is
        // skipped, as is one with a null target list.
        auto* names = dynamic_cast<CReferenzCombobox*>(visitor);
        if (names && names->GetTargetList() && names->GetTypeName() == GetTypeName())
            names->GetTargetList()->Add(m_strName);
    }
    if (visitor->IsActive() && visitor->GetClassId() == CTreeCheck::ClassId() && CSpider::IsTarget(visitor, this))
    {
        Trace().push_back("own:" + m_strName.str());
        // Stopping returns FALSE with result TRUE, so AcceptSpider answers TRUE without running
        // CTreeEntry::AcceptSpider.
        if (m_bStopOwn)
        {
            result = TRUE;
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CTestLeaf::AcceptSpider(CSpider* visitor)
{
    // The common step runs first; when it answers FALSE, neither the own cases nor the base
    // handling run.
    if (!AcceptSpiderCommon(visitor))
        return FALSE;
    BOOL result = TRUE;
    if (!RunOwnCases(visitor, result))
        return result;
    return CTreeEntry::AcceptSpider(visitor);
}

BOOL CTestLeaf::AcceptSpiderCommon(CSpider* visitor)
{
    // onWalk fires only for COSpider visitors, and before the base common step runs.
    if (onWalk && visitor->GetClassId() == COSpider::ClassId())
        onWalk();
    // The base result is kept and returned after logging, so common:<name> is logged for each
    // CTreeCheck visit, even when the base refuses it.
    const BOOL result = CTreeEntry::AcceptSpiderCommon(visitor);
    if (visitor->GetClassId() == CTreeCheck::ClassId())
        Trace().push_back("common:" + m_strName.str());
    return result;
}

BOOL CTestLeaf::AcceptToTop(CToTop* request)
{
    // Logging comes before delegating, so the entry appears in Trace even when the base step ends
    // the request.
    Trace().push_back("up:" + m_strName.str());
    return CTreeEntry::AcceptToTop(request);
}

void CTestLeaf::Check(IDocumentView*)
{
    Trace().push_back("base:" + m_strName.str());
}

CString CTestLeaf::GetProperty(const CString& name) const
{
    // Name and Full Name both give the plain name. Unknown names give an empty text. DataNoteId
    // gives "-" when the entry has no data note.
    if (name == "Name" || name == "Full Name")
        return m_strName;
    if (name == "Value")
        return m_strValue;
    if (name == "DataNoteId")
        return GetDataNote() ? IntToStr(GetDataNote()->GetId()) : CString("-");
    return "";
}

BOOL CTestLeaf::SetProperty(const CString& name, const CString& value)
{
    // Only Value can be set; every other name, Name included, is refused with FALSE.
    if (name != "Value")
        return FALSE;
    m_strValue = value;
    return TRUE;
}

void CTestLeaf::ReplacePlaceholders(CString& text)
{
    // Only [Name] is replaced; any other placeholder stays in the text as it is.
    text.Replace("[Name]", m_strName);
}

void CTestLeaf::InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren)
{
    // Recalculate runs before the label and image index are read for the new item.
    Recalculate();
    HTREEITEM item = control->InsertItem(GetTreeLabel(), GetImageIndex(), GetImageIndex(), parent, TVI_LAST, this);
    // A nonzero withChildren inserts the children now. Otherwise an entry with children gets only
    // an expand placeholder, which the fake tree lists as an empty text.
    if (withChildren)
        InsertChildrenIntoTree(control, item, withChildren);
    else if (HasChildren(TRUE))
        AddExpandPlaceholder(control, item);
}

// --- CTestFolder ----------------------------------------------------------------------------------------

CTestFolder::~CTestFolder()
{
    // The entries of both lists are deleted first, then the arrays that held them.
    DeleteListEntries(m_pLeft);
    DeleteListEntries(m_pRight);
    delete m_pLeft;
    delete m_pRight;
}

void CTestFolder::Serialize(CArchive& ar)
{
    CTestLeaf::Serialize(ar);
    // WithLists is asked once for the archive, so storing and loading agree on whether the child
    // lists belong to the form; Left is always handled before Right.
    const BOOL withLists = WithLists(ar);
    if (ar.IsStoring())
    {
        WriteList(ar, &m_pLeft, withLists);
        WriteList(ar, &m_pRight, withLists);
    }
    else
    {
        ReadList(ar, &m_pLeft, withLists);
        ReadList(ar, &m_pRight, withLists);
    }
}

BOOL CTestFolder::AcceptSpider(CSpider* visitor)
{
    if (!AcceptSpiderCommon(visitor))
        return FALSE;
    // Children are visited before the folder's own cases, so the folder's own:<name> follows its
    // children's entries in Trace. Example: Root holding A gives common:Root, common:A, own:A,
    // then own:Root. A child that stops its own handling does not stop the folder, since
    // SpiderList's result is not checked.
    SpiderList(m_pLeft, visitor);
    SpiderList(m_pRight, visitor);
    BOOL result = TRUE;
    if (!RunOwnCases(visitor, result))
        return result;
    return CTreeEntry::AcceptSpider(visitor);
}

BOOL CTestFolder::SpiderChildren(CSpider* visitor)
{
    // The same Left-then-Right order as AcceptSpider, ahead of the base's handling.
    SpiderList(m_pLeft, visitor);
    SpiderList(m_pRight, visitor);
    return CTreeEntry::SpiderChildren(visitor);
}

void CTestFolder::AttachToDocument(CDocument* document)
{
    // The folder attaches first, then each entry of Left and of Right.
    CTreeEntry::AttachToDocument(document);
    AttachListToDocument(m_pLeft, document);
    AttachListToDocument(m_pRight, document);
}

CObArray* CTestFolder::GetChildList(const CString& listName)
{
    // Names match exactly; any other name, lowercase included, gives null.
    if (listName == "Left")
        return m_pLeft;
    if (listName == "Right")
        return m_pRight;
    return nullptr;
}

CString CTestFolder::GetChildListName(CObArray* list)
{
    // The null check keeps a null argument from matching a list that was never created, which is
    // null too.
    if (list && list == m_pLeft)
        return "Left";
    if (list && list == m_pRight)
        return "Right";
    return "";
}

// Walks Left and then Right as one sequence, skipping hidden entries. Example: Left = [a, b
// hidden], Right = [c]: for c the result is a. A child found in neither list gives the last shown
// entry of both lists.
CTreeEntry* CTestFolder::GetPreviousShownChild(CTreeEntry* child)
{
    CTreeEntry* lastShown = nullptr;
    for (CObArray* list : {m_pLeft, m_pRight})
    {
        if (!list)
            continue;
        for (int i = 0; i < list->GetSize(); ++i)
        {
            CTreeEntry* entry = static_cast<CTreeEntry*>(list->GetAt(i));
            if (entry == child)
                return lastShown;
            if (entry->IsShownInTree())
                lastShown = entry;
        }
    }
    return lastShown;
}

void CTestFolder::InsertChildrenIntoTree(ITreeControl* control, HTREEITEM item, int withChildren)
{
    // Left's items go into the tree before Right's, matching the order of GetPreviousShownChild.
    InsertListIntoTree(m_pLeft, control, item, withChildren);
    InsertListIntoTree(m_pRight, control, item, withChildren);
}

// --- CTestDocument --------------------------------------------------------------------------------------

CTestDocument::CTestDocument() : m_pRoot(new CTestFolder("Root")) {}

CTestDocument::~CTestDocument()
{
    delete m_pRoot;
}

void CTestDocument::SendToRoot(CSpider* visitor)
{
    // Nothing happens when the root is null, as after ReplaceRootEntry with an object that is not
    // a CTestFolder.
    if (m_pRoot)
        m_pRoot->AcceptSpider(visitor);
}

void CTestDocument::SendToRootPath(const CString& path, CSpider* visitor)
{
    if (m_pRoot)
        m_pRoot->SpiderPath(path, visitor);
}

void CTestDocument::ReplaceRootEntry(CObject* root)
{
    CTestFolder* previous = m_pRoot;
    // Any object that is not a CTestFolder leaves the document without a root.
    m_pRoot = DynamicDownCast<CTestFolder>(root);
    if (m_pRoot)
        m_pRoot->AttachToDocument(this);
    // The old root is deleted only when it differs from the new one, so passing the current root
    // again keeps it alive.
    if (previous != m_pRoot)
        delete previous;
}

// --- CRecordingView -------------------------------------------------------------------------------------

void CRecordingView::OnUpdate(IDocumentView*, LPARAM hint, CObject* hintObject)
{
    // Hint objects are told apart by dynamic type. A null or unknown hint object records only the
    // hint code. Add-behind puts the previous sibling in other, and add-child puts the parent
    // there.
    HintRecord record{hint, nullptr, nullptr};
    if (auto* modify = dynamic_cast<CTreeModify*>(hintObject))
        record.entry = modify->GetEntry();
    else if (auto* behind = dynamic_cast<CTreeAddBehind*>(hintObject))
        record = {hint, behind->GetEntry(), behind->GetPrevious()};
    else if (auto* child = dynamic_cast<CTreeAddChild*>(hintObject))
        record = {hint, child->GetEntry(), child->GetParent()};
    else if (auto* removal = dynamic_cast<CTreeDelete*>(hintObject))
        record.entry = removal->GetEntry();
    else if (auto* mark = dynamic_cast<CTreeMark*>(hintObject))
        record.entry = mark->GetEntry();
    hints.push_back(record);
    // The hint is recorded before the throw, so a test still sees the commit request the view
    // refused.
    if (hint == kHintCommitEdits && refuseCommit)
        throw CException();
}

// --- CFakeTreeControl -----------------------------------------------------------------------------------

std::vector<std::unique_ptr<CFakeTreeControl::Node>>& CFakeTreeControl::Siblings(Node* node)
{
    // A top-level node has no parent and lives in m_roots.
    return node->parent ? node->parent->children : m_roots;
}

const std::vector<std::unique_ptr<CFakeTreeControl::Node>>& CFakeTreeControl::Siblings(const Node* node) const
{
    return node->parent ? node->parent->children : m_roots;
}

HTREEITEM CFakeTreeControl::GetRootItem() const
{
    // A handle is a node's address; the first top-level node is the root item.
    return m_roots.empty() ? nullptr : reinterpret_cast<HTREEITEM>(m_roots.front().get());
}

HTREEITEM CFakeTreeControl::GetChildItem(HTREEITEM item) const
{
    const Node* node = ToNode(item);
    return node->children.empty() ? nullptr : reinterpret_cast<HTREEITEM>(node->children.front().get());
}

HTREEITEM CFakeTreeControl::GetNextSiblingItem(HTREEITEM item) const
{
    const Node* node = ToNode(item);
    const auto& siblings = Siblings(node);
    // Linear search among the siblings; the last sibling gives null, and so does a node that is
    // not found.
    for (std::size_t i = 0; i + 1 < siblings.size(); ++i)
    {
        if (siblings[i].get() == node)
            return reinterpret_cast<HTREEITEM>(siblings[i + 1].get());
    }
    return nullptr;
}

HTREEITEM CFakeTreeControl::GetPrevSiblingItem(HTREEITEM item) const
{
    const Node* node = ToNode(item);
    const auto& siblings = Siblings(node);
    for (std::size_t i = 1; i < siblings.size(); ++i)
    {
        if (siblings[i].get() == node)
            return reinterpret_cast<HTREEITEM>(siblings[i - 1].get());
    }
    return nullptr;
}

CTreeEntry* CFakeTreeControl::GetItemData(HTREEITEM item) const
{
    return ToNode(item)->data;
}

HTREEITEM CFakeTreeControl::InsertItem(const CString& text, int, int, HTREEITEM parent, HTREEITEM insertAfter,
                                       CTreeEntry* data)
{
    // The image indices are ignored. Only TVI_FIRST is handled specially: any other insertAfter
    // appends at the end.
    auto node = std::make_unique<Node>();
    node->text = text;
    node->data = data;
    node->parent = parent ? ToNode(parent) : nullptr;
    auto& siblings = node->parent ? node->parent->children : m_roots;
    Node* raw = node.get();
    if (insertAfter == TVI_FIRST)
        siblings.insert(siblings.begin(), std::move(node));
    else
        siblings.push_back(std::move(node));
    // The raw pointer is taken before the unique_ptr moves into the list, which then owns the
    // node.
    return reinterpret_cast<HTREEITEM>(raw);
}

BOOL CFakeTreeControl::DeleteItem(HTREEITEM item)
{
    Node* node = ToNode(item);
    auto& siblings = Siblings(node);
    // Erasing the owning unique_ptr frees the node and its whole subtree; the handle must not be
    // used afterwards.
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [node](const auto& n) { return n.get() == node; }),
                   siblings.end());
    return TRUE;
}

BOOL CFakeTreeControl::Expand(HTREEITEM item, UINT code)
{
    // Any code other than TVE_EXPAND counts as collapsing.
    ToNode(item)->expanded = code == TVE_EXPAND;
    return TRUE;
}

std::vector<std::string> CFakeTreeControl::ChildTexts(HTREEITEM item) const
{
    std::vector<std::string> texts;
    // A null item lists the top level.
    const auto& children = item ? ToNode(item)->children : m_roots;
    for (const auto& child : children)
        texts.push_back(child->text.str());
    return texts;
}

// --- ModelEnvironment -----------------------------------------------------------------------------------

ModelEnvironment::ModelEnvironment()
{
    // The previous main window is kept so the destructor can restore it; commands posted during
    // the test land in mainWindow.
    m_previousMainWindow = SetMainWindowCommands(&mainWindow);
    document = NewDocument();
    document->AddView(&view);
    Trace().clear();
}

ModelEnvironment::~ModelEnvironment()
{
    // Documents that IsOpenDocument does not report are skipped, so one a test closed itself is
    // not deleted here.
    for (CTestDocument* doc : m_documents)
    {
        if (IsOpenDocument(doc))
        {
            doc->RemoveView(&view);
            delete doc;
        }
    }
    SetMainWindowCommands(m_previousMainWindow);
}

CTestDocument* ModelEnvironment::NewDocument()
{
    // Each document joins the template and gets its root attached. It is remembered so the
    // destructor can close it. Only the constructor's first document gets the recording view.
    auto* doc = new CTestDocument;
    docTemplate.AddDocument(doc);
    doc->AttachRoot();
    m_documents.push_back(doc);
    return doc;
}

// --- ClipboardProject -----------------------------------------------------------------------------------

BOOL ClipboardProject::OpenProject()
{
    // Emptied before the document exists, so nothing left on the clipboard by an earlier test can
    // be pasted.
    GetClipboard().Empty();
    document = new CXML_Quorvel_Dokument;
    docTemplate.AddDocument(document);
    document->AddView(&view);
    // On failure the document is already in the template and has the view; CloseProject is still
    // needed to remove and delete it.
    if (!document->OnNewDocument())
        return FALSE;
    a = AddFolder("A");
    b = AddFolder("B");
    // Hints from adding A and B are dropped, so a test sees only its own.
    view.hints.clear();
    return TRUE;
}

void ClipboardProject::CloseProject()
{
    document->RemoveView(&view);
    delete document;
    document = nullptr;
    GetClipboard().Empty();
}

CFolder* ClipboardProject::AddFolder(const CString& name)
{
    auto* folder = new CFolder;
    folder->SetName(name);
    CObArray* list = document->GetProjekt()->GetFolders();
    // FALSE adds the folder to the project's list without notifying the views.
    folder->AddToList(&list, document->GetProjekt(), FALSE);
    return folder;
}
}  // namespace modeltest
