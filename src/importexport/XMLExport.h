#pragma once
// CXMLExport: the visitor that carries an XML writer (report/XML_Seite.h) through the tree. Every entry that
// takes part writes one element named after its type with one value element per property, and its children
// inside it. An entry whose children could not all be written marks the export failed and passes the
// exception on, so whoever started the export never takes a cut-off file for a complete one.

#include "model/Spider.h"

class CXML_Seite;

class CXMLExport : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    CXMLExport() = default;
    explicit CXMLExport(CXML_Seite* page) : m_pPage(page) {}

    // The writer the entries write to; not owned.
    virtual CXML_Seite* GetPage() const { return m_pPage; }
    virtual void SetPage(CXML_Seite* page) { m_pPage = page; }

    BOOL HasFailed() const { return m_bFailed; }
    void SetFailed(BOOL failed) { m_bFailed = failed; }

private:
    CXML_Seite* m_pPage = nullptr;
    BOOL m_bFailed = FALSE;
};
