#pragma once
// CTextFragment: a piece of a paragraph: words, a picture, a nested segment or a table. A fragment points
// at its character format (owned by the document), or at none when it takes the paragraph's.

#include "platform/Object.h"
#include "platform/String.h"

class CFragmentFormat;

class CTextFragment : public CObject
{
public:
    virtual int GetValue() const { return m_nValue; }
    virtual void SetValue(int value) { m_nValue = value; }

    CFragmentFormat* GetFormat() const { return m_pFormat; }
    void SetFormat(CFragmentFormat* format) { m_pFormat = format; }
    CString GetText() const { return m_text; }
    void SetText(const CString& text) { m_text = text; }

private:
    int m_nValue = 0;
    CString m_text;
    CFragmentFormat* m_pFormat = nullptr;
};
