/*
 * Implements the core document: its title follows its path, and its views are told of changes by
 * walking a snapshot of the view list, so a view may leave while it is being told. Opening reads
 * the file through the virtual Serialize after emptying the contents. Saving asks the installed
 * prompt for a path when the document has none, and takes that path only after OnSaveDocument
 * succeeds. Closing tells each view, forgets them all, empties the contents and may delete the
 * object itself.
 */
#include "model/Document.h"

#include <algorithm>
#include <filesystem>

#include "model/DocTemplate.h"
#include "model/DocumentView.h"
#include "platform/Archive.h"
#include "platform/File.h"

IMPLEMENT_DYNAMIC(CDocument, CObject)

namespace
{
// The prompt lives in a function-local static, so it is built on first use and shared by every
// document.
std::function<BOOL(CDocument*, CString&)>& SavePathPrompt()
{
    static std::function<BOOL(CDocument*, CString&)> prompt;
    return prompt;
}
}  // namespace

void CDocument::SetSavePathPrompt(std::function<BOOL(CDocument*, CString&)> prompt)
{
    SavePathPrompt() = std::move(prompt);
}

CDocument::~CDocument()
{
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const CString& title)
{
    // The views hear of a change only: the project tree sets the title after every modification.
    if (title == m_strTitle)
        return;
    m_strTitle = title;
    ForEachView([](IDocumentView* view) { view->OnDocumentTitleChanged(); });
}

void CDocument::SetPathName(const CString& path)
{
    m_strPathName = path;
    // The title is the last path component: "C:/p/a.prj" gives "a.prj".
    SetTitle(CString(std::filesystem::path(path.str()).filename().string()));
}

void CDocument::AddView(IDocumentView* view)
{
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CDocument::RemoveView(IDocumentView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CDocument::ForEachView(const std::function<void(IDocumentView*)>& action)
{
    // A view may remove itself or others while it is told.
    const std::vector<IDocumentView*> views = m_views;
    for (IDocumentView* view : views)
    {
        // A view removed by an earlier call in this loop is skipped.
        if (std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            action(view);
    }
}

void CDocument::UpdateAllViews(IDocumentView* sender, LPARAM hint, CObject* hintObject)
{
    ForEachView(
        [&](IDocumentView* view)
        {
            if (view != sender)
                view->OnUpdate(sender, hint, hintObject);
        });
}

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    // Contents are emptied only after the file opened, so a file that cannot be opened leaves the
    // document untouched.
    DeleteContents();
    try
    {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        ar.m_strFileName = path;
        Serialize(ar);
        ar.Close();
    }
    catch (const CException&)
    {
        // A failed read leaves no half-read contents, and the modified flag keeps its old value.
        DeleteContents();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR)
{
    // The program saves only project documents, which write their own file form through the one routine that
    // replaces a file. A document type without a file form of its own has nothing it could write.
    return FALSE;
}

void CDocument::OnCloseDocument()
{
    // Iterating a copy keeps the loop valid if a view calls RemoveView from OnDocumentClosing.
    const std::vector<IDocumentView*> views = m_views;
    for (IDocumentView* view : views)
        view->OnDocumentClosing();
    m_views.clear();
    DeleteContents();
    // After this the caller must not touch the document.
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::CanCloseFrame(CFrameWnd*)
{
    return SaveModified();
}

BOOL CDocument::SaveModified()
{
    return TRUE;
}

BOOL CDocument::DoFileSave()
{
    CString path = m_strPathName;
    if (path.IsEmpty())
    {
        // With no prompt installed, or on cancel or an empty path, nothing is saved.
        if (!SavePathPrompt() || !SavePathPrompt()(this, path) || path.IsEmpty())
            return FALSE;
    }
    if (!OnSaveDocument(path))
        return FALSE;
    // The path changes only after a successful save, so a failed save keeps the old path and
    // title.
    SetPathName(path);
    return TRUE;
}
