#pragma once
// CMultiDocTemplate: the template of a kind of document of which several may be open at once. It knows the
// document's strings (title, file filter, extension ...) and the run-time class of its documents, makes
// and opens documents, and keeps the open ones. Frames and views are the GUI's business.

#include "model/DocTemplate.h"
#include "platform/String.h"

class CDocument;

class CMultiDocTemplate : public CDocTemplate
{
public:
    // The document string holds seven parts separated by line feeds (window title, document name, name for
    // new files, filter name, filter extension, file-type id, file-type name).
    CMultiDocTemplate(UINT resourceId, const CString& documentString, const char* documentClassName);
    ~CMultiDocTemplate() override;

    enum DocStringIndex
    {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };
    // One part of the document string; empty when there is none.
    CString GetDocString(DocStringIndex index) const;
    UINT GetResourceId() const { return m_nResourceId; }

    // A new document of the template's class, not yet added; null when the class is not known.
    CDocument* CreateNewDocument() const;
    // The open document of that path, or a new one read from the file. Null when the file cannot be read;
    // the reason is in errorText then.
    CDocument* OpenDocumentFile(const CString& path, CString* errorText = nullptr);
    // Closes every open document of the template.
    void CloseAllDocuments();

private:
    UINT m_nResourceId;
    CString m_strDocumentString;
    const char* m_pszDocumentClass;
};
