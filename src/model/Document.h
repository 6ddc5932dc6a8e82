#pragma once
// CDocument: the core side of a document of the document/view framework: title, path, modified flag, its
// views (reached through IDocumentView) and the life cycle of new, open, save and close. The GUI's frames
// and dialogs stay outside; where the framework asks the user, it goes through the user-interface port.

#include <functional>
#include <vector>

#include "platform/Object.h"
#include "platform/String.h"

class CArchive;
class CDocTemplate;
class CFrameWnd;
class IDocumentView;

class CDocument : public CObject
{
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;
    // Leaves its template's list of open documents.
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    // Every view hears of a new title; the same title again is no news.
    virtual void SetTitle(const CString& title);
    const CString& GetPathName() const { return m_strPathName; }
    // Also takes the file name as title.
    virtual void SetPathName(const CString& path);

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

    void AddView(IDocumentView* view);
    void RemoveView(IDocumentView* view);
    const std::vector<IDocumentView*>& GetViews() const { return m_views; }
    // Every view but the sender gets the hint, in the order in which they were added.
    void UpdateAllViews(IDocumentView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual void DeleteContents() {}
    void Serialize(CArchive& ar) override;
    // Empties the document: contents, path, modified flag. TRUE.
    virtual BOOL OnNewDocument();
    // Reads the file through Serialize; FALSE when it cannot be opened or read.
    virtual BOOL OnOpenDocument(LPCTSTR path);
    // Why the last OnOpenDocument returned FALSE, in a few words without the path; empty when it gave no reason.
    const CString& GetOpenFailure() const { return m_strOpenFailure; }
    // Writes the document's file. Each document type that can be saved supplies its own file form; the base has
    // none and answers FALSE.
    virtual BOOL OnSaveDocument(LPCTSTR path);
    // Lets the views go, empties the document and, with auto-delete set, deletes it.
    virtual void OnCloseDocument();
    // The frame is about to close: TRUE when the document may go (SaveModified).
    virtual BOOL CanCloseFrame(CFrameWnd* frame);
    // Asks whether to save a modified document. TRUE when closing may go on.
    virtual BOOL SaveModified();
    // Saves under the path, or asks for one first when the document has none.
    virtual BOOL DoFileSave();

    // Asks the user for the path of a document that has none; FALSE when cancelled. The GUI installs it;
    // without one a document without path cannot be saved.
    static void SetSavePathPrompt(std::function<BOOL(CDocument*, CString&)> prompt);

    // Deleted by OnCloseDocument.
    BOOL m_bAutoDelete = TRUE;

protected:
    void SetOpenFailure(const CString& reason) { m_strOpenFailure = reason; }

private:
    // Tells each view in turn, leaving out the views that left the document meanwhile.
    void ForEachView(const std::function<void(IDocumentView*)>& action);

    friend class CDocTemplate;

    CString m_strTitle;
    CString m_strPathName;
    CString m_strOpenFailure;
    BOOL m_bModified = FALSE;
    std::vector<IDocumentView*> m_views;
    CDocTemplate* m_pDocTemplate = nullptr;
};
