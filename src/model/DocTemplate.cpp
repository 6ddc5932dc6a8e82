/*
 * Keeps a process-wide list of live document templates, each holding its documents and setting
 * their back pointers, so that open documents can be listed or looked up across all templates. A
 * template adds itself when constructed and removes itself when destroyed.
 */
#include "model/DocTemplate.h"

#include <algorithm>

#include "model/Document.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CObject)

namespace
{
std::vector<CDocTemplate*>& Templates()
{
    // A function-local static, created on first use, so templates built during static
    // initialization still find it.
    static std::vector<CDocTemplate*> templates;
    return templates;
}
}  // namespace

CDocTemplate::CDocTemplate()
{
    Templates().push_back(this);
}

CDocTemplate::~CDocTemplate()
{
    // The back pointers are cleared so documents do not point at a destroyed template.
    for (CDocument* document : m_documents)
        document->m_pDocTemplate = nullptr;
    auto& templates = Templates();
    templates.erase(std::remove(templates.begin(), templates.end(), this), templates.end());
}

void CDocTemplate::AddDocument(CDocument* document)
{
    if (!document || document->m_pDocTemplate == this)
        return;
    // A document belongs to one template at a time, so it is taken from its old one first.
    if (document->m_pDocTemplate)
        document->m_pDocTemplate->RemoveDocument(document);
    m_documents.push_back(document);
    document->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* document)
{
    auto it = std::find(m_documents.begin(), m_documents.end(), document);
    if (it == m_documents.end())
        return;
    m_documents.erase(it);
    document->m_pDocTemplate = nullptr;
}

std::vector<CDocTemplate*> GetDocTemplates()
{
    return Templates();
}

std::vector<CDocument*> GetOpenDocuments()
{
    std::vector<CDocument*> documents;
    for (CDocTemplate* docTemplate : Templates())
        documents.insert(documents.end(), docTemplate->GetDocuments().begin(), docTemplate->GetDocuments().end());
    return documents;
}

BOOL IsOpenDocument(const CDocument* document)
{
    if (!document)
        return FALSE;
    for (CDocTemplate* docTemplate : Templates())
    {
        const auto& documents = docTemplate->GetDocuments();
        if (std::find(documents.begin(), documents.end(), document) != documents.end())
            return TRUE;
    }
    return FALSE;
}
