/*
 * Implements the document template. It splits its document string into parts, creates documents by
 * run-time class name, and opens a path by first returning an already open document of the same
 * file. A new document joins the template's list before it is read and is removed and deleted
 * again on every failure. Closing goes through each document's own close, which deletes it.
 */
#include "shell/MultiDocTemplate.h"

#include <exception>
#include <filesystem>
#include <new>
#include <system_error>

#include "model/Document.h"
#include "platform/Object.h"

CMultiDocTemplate::CMultiDocTemplate(UINT resourceId, const CString& documentString, const char* documentClassName)
    : m_nResourceId(resourceId), m_strDocumentString(documentString), m_pszDocumentClass(documentClassName)
{
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    CloseAllDocuments();
}

CString CMultiDocTemplate::GetDocString(DocStringIndex index) const
{
    const std::string& text = m_strDocumentString.str();
    std::size_t begin = 0;
    // Skips index line feeds. For "A\nB\nC" and index 2, begin moves to 2 and then to 4, end is
    // npos and the result is "C"; for index 3 the search from 4 finds no feed and the result is
    // empty.
    for (int part = 0; part < index; ++part)
    {
        begin = text.find('\n', begin);
        if (begin == std::string::npos)
            return CString();
        ++begin;
    }
    const std::size_t end = text.find('\n', begin);
    return CString(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin).c_str());
}

CDocument* CMultiDocTemplate::CreateNewDocument() const
{
    const CRuntimeClass* documentClass = CRuntimeClass::FromName(m_pszDocumentClass);
    if (!documentClass)
        return nullptr;
    return DynamicDownCast<CDocument>(documentClass->CreateObject());
}

namespace
{
bool SameFile(const CString& a, const CString& b)
{
    std::error_code error;
    // Equal text spares the file system. With an error code, equivalent returns false instead of
    // throwing, so a path that cannot be checked counts as a different file.
    return a == b || std::filesystem::equivalent(a.str(), b.str(), error);
}
}  // namespace

CDocument* CMultiDocTemplate::OpenDocumentFile(const CString& path, CString* errorText)
{
    for (CDocument* open : GetDocuments())
    {
        if (SameFile(open->GetPathName(), path))
            return open;
    }
    CDocument* document = CreateNewDocument();
    if (!document)
    {
        if (errorText)
            *errorText = "Die Dokumentart ist in diesem Programm nicht verfügbar.";
        return nullptr;
    }
    // Added before reading so the document belongs to the template while it loads; each failure
    // path below removes it again.
    AddDocument(document);
    BOOL opened = FALSE;
    try
    {
        opened = document->OnOpenDocument(path);
    }
    catch (const std::bad_alloc&)
    {
        // Out of memory is the caller's to tell: its text ("std::bad_alloc") means nothing to the user.
        RemoveDocument(document);
        delete document;
        throw;
    }
    catch (const std::exception& e)
    {
        // Any other exception counts as a failed open with its message as the reason, because
        // opened is still FALSE.
        if (errorText)
            *errorText = e.what();
    }
    if (!opened)
    {
        // A reason that is already present, such as an exception's message, is kept over the
        // document's own failure text.
        if (errorText && errorText->IsEmpty())
            *errorText = document->GetOpenFailure();
        RemoveDocument(document);
        delete document;
        return nullptr;
    }
    // Stored only after a successful read, so later opens of the same file find this document in
    // the loop above.
    document->SetPathName(path);
    return document;
}

void CMultiDocTemplate::CloseAllDocuments()
{
    // The list is read again on every pass because each close removes the front document from it.
    while (!GetDocuments().empty())
    {
        CDocument* document = GetDocuments().front();
        // Closing deletes the document, which leaves this template's list on its way out.
        document->m_bAutoDelete = TRUE;
        document->OnCloseDocument();
    }
}
