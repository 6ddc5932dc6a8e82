/*
 * Sets the defaults of a format: Arial, black from the colour table, and size 10 and style 0 from
 * the member initialisers. Formats are copied and compared field by field through the virtual
 * getters and setters.
 */
#include "layout/FragmentFormat.h"

#include "layout/ColorTable.h"

CFragmentFormat::CFragmentFormat() : m_fontName("Arial"), m_color(::GetColor(EColor::Black)) {}

void CFragmentFormat::CopyFrom(const CFragmentFormat& other)
{
    // Each field goes through its setter, so a subclass that overrides a setter sees every copied
    // value.
    SetFontName(other.GetFontName());
    SetSize(other.GetSize());
    SetColor(other.GetColor());
    SetStyle(other.GetStyle());
}

bool CFragmentFormat::IsEqual(const CFragmentFormat& other) const
{
    return GetFontName() == other.GetFontName() && GetSize() == other.GetSize() && GetColor() == other.GetColor() &&
           GetStyle() == other.GetStyle();
}
