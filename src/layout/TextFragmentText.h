#pragma once
// CTextFragmentText: words of one format, joined by single blanks.

#include "layout/TextFragment.h"

class CTextFragmentText : public CTextFragment
{
public:
    virtual CString GetWords() const { return m_words; }
    virtual void SetWords(const CString& words) { m_words = words; }

    // Appends a blank and the word.
    void AppendWord(const CString& word) { m_words += " " + word; }

private:
    CString m_words;
};
