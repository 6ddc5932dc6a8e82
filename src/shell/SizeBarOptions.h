/*
 * Holds settings as plain fields behind virtual getter and setter pairs, and each setter stores
 * its argument unchecked. A fresh object starts with font size 12, font name "Verdana", colour
 * 0x80FF80, and the first and second values at 0. DECLARE_SERIAL, paired with IMPLEMENT_SERIAL in
 * the source file, lets the class take part in the serialization framework, and code reads and
 * changes the shared theSizeBarOptions.
 */
#pragma once
// CSizeBarOptions: display options of the docking panes (font, size and colour). One instance exists for the
// whole run.

#include "platform/Object.h"
#include "platform/String.h"
#include "platform/Types.h"

class CSizeBarOptions : public CObject
{
    DECLARE_SERIAL(CSizeBarOptions)

public:
    CSizeBarOptions() = default;

    virtual int GetFirstValue() const { return m_nFirstValue; }
    virtual void SetFirstValue(int value) { m_nFirstValue = value; }
    virtual int GetFontSize() const { return m_nFontSize; }
    virtual void SetFontSize(int size) { m_nFontSize = size; }
    virtual int GetSecondValue() const { return m_nSecondValue; }
    virtual void SetSecondValue(int value) { m_nSecondValue = value; }
    virtual COLORREF GetColor() const { return m_color; }
    virtual void SetColor(COLORREF color) { m_color = color; }
    virtual CString GetFontName() const { return m_strFontName; }
    virtual void SetFontName(const CString& name) { m_strFontName = name; }

private:
    int m_nFirstValue = 0;
    int m_nFontSize = 12;
    int m_nSecondValue = 0;
    COLORREF m_color = 0x80FF80;
    CString m_strFontName = "Verdana";
};

extern CSizeBarOptions theSizeBarOptions;
