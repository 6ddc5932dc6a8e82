#pragma once
// CFragmentFormat: the character format of a piece of text: font, point size, style bits and colour.

#include "platform/Object.h"
#include "platform/String.h"

class CFragmentFormat : public CObject
{
public:
    // Style bit of bold text.
    static constexpr int StyleBold = 1;

    CFragmentFormat();

    virtual CString GetFontName() const { return m_fontName; }
    virtual void SetFontName(const CString& name) { m_fontName = name; }
    virtual int GetSize() const { return m_nSize; }
    virtual void SetSize(int size) { m_nSize = size; }
    virtual int GetStyle() const { return m_nStyle; }
    virtual void SetStyle(int style) { m_nStyle = style; }
    virtual COLORREF GetColor() const { return m_color; }
    virtual void SetColor(COLORREF color) { m_color = color; }

    // Takes font name, size, colour and style of the other format.
    void CopyFrom(const CFragmentFormat& other);
    // Same font name (case counts), size, colour and style.
    bool IsEqual(const CFragmentFormat& other) const;
    void AddStyle(int bits) { SetStyle(GetStyle() | bits); }
    void RemoveStyle(int bits) { SetStyle(GetStyle() & ~bits); }

private:
    CString m_fontName;
    int m_nSize = 10;
    int m_nStyle = 0;
    COLORREF m_color = 0;
};
