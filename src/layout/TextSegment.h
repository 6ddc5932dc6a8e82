#pragma once
// CTextSegment: a block of a text document (a paragraph, a table ...) with its paragraph format. The
// document owns the formats; a segment only points at one.

#include "platform/Object.h"
#include "platform/String.h"

class CSegmentFormat;
class CTextDocumentContext;

class CTextSegment : public CObject
{
public:
    virtual CSegmentFormat* GetSegmentFormat() const { return m_pFormat; }
    virtual void SetSegmentFormat(CSegmentFormat* format) { m_pFormat = format; }
    // Lays the segment out at the context's position; takes and returns the running result.
    virtual int Layout(int value, CTextDocumentContext& context) = 0;

    CString GetText() const { return m_text; }
    void SetText(const CString& text) { m_text = text; }

private:
    CSegmentFormat* m_pFormat = nullptr;
    CString m_text;
};
