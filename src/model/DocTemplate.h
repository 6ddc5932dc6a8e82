#pragma once
// CDocTemplate: one kind of document of the application and the documents of that kind that are open. A
// template joins the application's list of templates when it is made and leaves it when destroyed; every
// "is this document still open" test asks these lists.

#include <functional>
#include <vector>

#include "platform/Object.h"

class CDocument;

class CDocTemplate : public CObject
{
    DECLARE_DYNAMIC(CDocTemplate)

public:
    CDocTemplate();
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;
    // Its documents stay alive but belong to no template any more.
    ~CDocTemplate() override;

    // A document belongs to one template at a time.
    virtual void AddDocument(CDocument* document);
    virtual void RemoveDocument(CDocument* document);
    const std::vector<CDocument*>& GetDocuments() const { return m_documents; }

private:
    std::vector<CDocument*> m_documents;
};

// The application's templates, in the order they were made.
std::vector<CDocTemplate*> GetDocTemplates();
// Every document open in any template, in template order.
std::vector<CDocument*> GetOpenDocuments();
// TRUE when the pointer is one of the open documents; the pointer is compared, never followed.
BOOL IsOpenDocument(const CDocument* document);
