#pragma once
// What an HTML editing control offers the form exchange: its document saved to and loaded from HTML text,
// and whether it has finished loading. A control takes part in DDX_HtmlEditText by implementing it.

#include "platform/String.h"

class IHtmlEditDocument
{
public:
    virtual ~IHtmlEditDocument() = default;

    // False when the control has no document yet.
    virtual bool HasDocument() const = 0;
    // False while the document is still loading.
    virtual bool IsDocumentComplete() const = 0;
    // The document as HTML; false when it cannot be saved.
    virtual bool SaveDocument(CString& html) = 0;
    virtual bool LoadDocument(const CString& html) = 0;
};
