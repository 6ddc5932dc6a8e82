#pragma once
// Entry types, a project-like document, a recording view and an in-memory tree control for the model tests.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/desktop/ShellServices.h"
#include "model/DocTemplate.h"
#include "model/DocumentView.h"
#include "model/MainWindowCommands.h"
#include "model/TreeControl.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"

class CFolder;
class CXML_Quorvel_Dokument;

namespace modeltest
{
// Sets the NOUPDATE switch (theNoUpdateFlag) for the lifetime of the object.
class NoUpdateFlag
{
public:
    explicit NoUpdateFlag(int value) : m_old(theNoUpdateFlag) { theNoUpdateFlag = value; }
    ~NoUpdateFlag() { theNoUpdateFlag = m_old; }
    NoUpdateFlag(const NoUpdateFlag&) = delete;
    NoUpdateFlag& operator=(const NoUpdateFlag&) = delete;

private:
    int m_old;
};

// What the test entries did, in order ("common:A", "own:A", "base:A", "up:A").
std::vector<std::string>& Trace();

// A leaf with a name; its own case answers CTreeCheck and logs it.
class CTestLeaf : public CTreeEntry
{
    DECLARE_SERIAL(CTestLeaf)

public:
    explicit CTestLeaf(const CString& name = "") : m_strName(name) {}

    void Serialize(CArchive& ar) override;
    BOOL AcceptSpider(CSpider* visitor) override;
    BOOL AcceptSpiderCommon(CSpider* visitor) override;
    BOOL AcceptToTop(CToTop* request) override;
    void Check(IDocumentView* view) override;
    CString GetTreeLabel() const override { return m_strName; }
    CString GetTypeName() const override { return "TestLeaf"; }
    CString GetProperty(const CString& name) const override;
    BOOL SetProperty(const CString& name, const CString& value) override;
    void ReplacePlaceholders(CString& text) override;
    BOOL IsShownInTree() override { return m_bShown; }
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren) override;

    CString m_strName;
    CString m_strValue;
    BOOL m_bShown = TRUE;
    // Leaves the go-on flag of the own case at 0.
    BOOL m_bStopOwn = FALSE;
    // Runs whenever a callable visitor (a tree walk) meets the entry.
    std::function<void()> onWalk;

protected:
    // The shape every entry type gives its own cases: FALSE ends the entry's handling.
    BOOL RunOwnCases(CSpider* visitor, BOOL& result);
};

// A container with the child lists "Left" and "Right", in that order.
class CTestFolder : public CTestLeaf
{
    DECLARE_SERIAL(CTestFolder)

public:
    explicit CTestFolder(const CString& name = "") : CTestLeaf(name) {}
    ~CTestFolder() override;

    void Serialize(CArchive& ar) override;
    BOOL AcceptSpider(CSpider* visitor) override;
    BOOL SpiderChildren(CSpider* visitor) override;
    void AttachToDocument(CDocument* document) override;
    CObArray* GetChildList(const CString& listName) override;
    CString GetChildListName(CObArray* list) override;
    CTreeEntry* GetPreviousShownChild(CTreeEntry* child) override;
    CString GetTypeName() const override { return "TestFolder"; }
    void InsertChildrenIntoTree(ITreeControl* control, HTREEITEM item, int withChildren) override;

    // Appends a new child to the list ("Left" or "Right") and returns it.
    template <typename T>
    T* Add(const CString& name, const CString& listName = "Left", BOOL notify = FALSE)
    {
        T* child = new T(name);
        child->AddToList(listName == "Left" ? &m_pLeft : &m_pRight, this, notify);
        return child;
    }

    CObArray* m_pLeft = nullptr;
    CObArray* m_pRight = nullptr;
};

// A document that holds a CTestFolder root, as the project document holds its project.
class CTestDocument : public CTreeDocument
{
    DECLARE_SERIAL(CTestDocument)

public:
    CTestDocument();
    ~CTestDocument() override;

    void SendToRoot(CSpider* visitor) override;
    void SendToRootPath(const CString& path, CSpider* visitor) override;
    CTreeEntry* GetRootEntry() override { return m_pRoot; }
    void ReplaceRootEntry(CObject* root) override;

    CTestFolder* Root() { return m_pRoot; }

private:
    CTestFolder* m_pRoot = nullptr;
};

struct HintRecord
{
    LPARAM hint;
    CTreeEntry* entry;  // the hint's entry, when it has one
    CTreeEntry* other;  // the previous sibling of hint 2, the parent of hint 3
};

class CRecordingView : public IDocumentView
{
public:
    void OnUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject) override;
    void OnDocumentClosing() override { ++closings; }
    BOOL HasKeyboardFocus() const override { return focused; }

    std::vector<HintRecord> hints;
    BOOL refuseCommit = FALSE;
    BOOL focused = FALSE;
    int closings = 0;
};

class CRecordingMainWindow : public IMainWindowCommands
{
public:
    void PostCommand(UINT commandId, LPARAM) override { commands.push_back(commandId); }
    std::vector<UINT> commands;
};

// A tree control in memory.
class CFakeTreeControl : public ITreeControl
{
public:
    struct Node
    {
        CString text;
        CTreeEntry* data = nullptr;
        Node* parent = nullptr;
        std::vector<std::unique_ptr<Node>> children;
        BOOL expanded = FALSE;
    };

    HTREEITEM GetRootItem() const override;
    HTREEITEM GetChildItem(HTREEITEM item) const override;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const override;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const override;
    CTreeEntry* GetItemData(HTREEITEM item) const override;
    HTREEITEM InsertItem(const CString& text, int image, int selectedImage, HTREEITEM parent, HTREEITEM insertAfter,
                         CTreeEntry* data) override;
    BOOL DeleteItem(HTREEITEM item) override;
    BOOL Expand(HTREEITEM item, UINT code) override;

    static Node* ToNode(HTREEITEM item) { return reinterpret_cast<Node*>(item); }
    // The texts of the item's children ("" for a placeholder), or of the top level for null.
    std::vector<std::string> ChildTexts(HTREEITEM item) const;

private:
    std::vector<std::unique_ptr<Node>>& Siblings(Node* node);
    const std::vector<std::unique_ptr<Node>>& Siblings(const Node* node) const;

    std::vector<std::unique_ptr<Node>> m_roots;
};

// An open test document with a template, a recording view and a recording main window; closes it at the end.
class ModelEnvironment
{
public:
    ModelEnvironment();
    ~ModelEnvironment();
    ModelEnvironment(const ModelEnvironment&) = delete;
    ModelEnvironment& operator=(const ModelEnvironment&) = delete;

    // A further document of the same template.
    CTestDocument* NewDocument();

    CDocTemplate docTemplate;
    CTestDocument* document;
    CRecordingView view;
    CRecordingMainWindow mainWindow;

private:
    IMainWindowCommands* m_previousMainWindow;
    std::vector<CTestDocument*> m_documents;
};

// An open project document with the folders "A" and "B" and a recording view without hints, for the copy and
// paste tests; the process clipboard is emptied before and after.
class ClipboardProject
{
public:
    // FALSE when the new document could not be made; CloseProject is due either way.
    BOOL OpenProject();
    void CloseProject();
    CFolder* AddFolder(const CString& name);

    CDocTemplate docTemplate;
    CRecordingView view;
    CXML_Quorvel_Dokument* document = nullptr;
    CFolder* a = nullptr;
    CFolder* b = nullptr;
};
}  // namespace modeltest
