/*
 * A request sent toward the top of the tree that carries one document pointer, null unless passed
 * to the constructor or set later.
 */
#pragma once
// Asks for the document of an entry.

#include "model/ToTop.h"

class CTreeDocument;

class CttGetMyDocument : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    explicit CttGetMyDocument(CTreeDocument* document = nullptr) : m_pDocument(document) {}

    virtual CTreeDocument* GetDocument() const { return m_pDocument; }
    virtual void SetDocument(CTreeDocument* value) { m_pDocument = value; }

private:
    CTreeDocument* m_pDocument;
};
