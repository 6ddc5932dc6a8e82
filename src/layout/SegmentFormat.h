#pragma once
// CSegmentFormat: the format of a paragraph: its character format and the paragraph's indents, line
// spacing and spacing before and after.

#include "layout/FragmentFormat.h"

class CSegmentFormat : public CFragmentFormat
{
public:
    virtual int GetLeftIndent() const { return m_nLeftIndent; }
    virtual void SetLeftIndent(int value) { m_nLeftIndent = value; }
    virtual int GetRightIndent() const { return m_nRightIndent; }
    virtual void SetRightIndent(int value) { m_nRightIndent = value; }
    virtual int GetLineSpacing() const { return m_nLineSpacing; }
    virtual void SetLineSpacing(int value) { m_nLineSpacing = value; }
    virtual int GetSpaceBefore() const { return m_nSpaceBefore; }
    virtual void SetSpaceBefore(int value) { m_nSpaceBefore = value; }
    virtual int GetSpaceAfter() const { return m_nSpaceAfter; }
    virtual void SetSpaceAfter(int value) { m_nSpaceAfter = value; }

    // The character format and the five paragraph values.
    void CopyFrom(const CSegmentFormat& other);
    bool IsEqual(const CSegmentFormat& other) const;

private:
    int m_nLeftIndent = 0;
    int m_nRightIndent = 0;
    int m_nLineSpacing = 1;
    int m_nSpaceBefore = 0;
    int m_nSpaceAfter = 0;
};
