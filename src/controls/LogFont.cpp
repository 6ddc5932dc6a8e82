/*
 * Converts font descriptions kept as LOGFONT fields into wxFont objects, fills the fixed face-name
 * field, and turns point sizes into the negative pixel heights these fields use.
 */
#include "controls/LogFont.h"

#include <wx/gdicmn.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "controls/WxConvert.h"

void SetLogFontFace(LOGFONT& font, const char* face)
{
    std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
    if (!face)
        return;
    CString cut = face;
    // Whole characters are dropped from the end until the bytes fit in 31, so the memset leaves
    // the last byte zero.
    while (cut.GetLength() > static_cast<int>(sizeof(font.lfFaceName)) - 1)
        cut = CharLeft(cut, CharCount(cut) - 1);
    std::memcpy(font.lfFaceName, cut.GetString(), cut.GetLength());
}

wxFont WxFontFromLogFont(const LOGFONT& font)
{
    wxFontFamily family = wxFONTFAMILY_DEFAULT;
    switch (font.lfPitchAndFamily & 0xF0)
    {
        case FF_ROMAN:
            family = wxFONTFAMILY_ROMAN;
            break;
        case FF_SWISS:
            family = wxFONTFAMILY_SWISS;
            break;
        case FF_MODERN:
            family = wxFONTFAMILY_MODERN;
            break;
        case FF_SCRIPT:
            family = wxFONTFAMILY_SCRIPT;
            break;
        case FF_DECORATIVE:
            family = wxFONTFAMILY_DECORATIVE;
            break;
        default:
            // Without a family nibble, fixed pitch in the low two bits still picks the monospaced
            // family.
            if ((font.lfPitchAndFamily & 0x03) == FIXED_PITCH)
                family = wxFONTFAMILY_TELETYPE;
            break;
    }
    wxFontInfo info;
    // The sign of the height is dropped, so -16 and 16 both give 16 pixels.
    if (font.lfHeight != 0)
        info = wxFontInfo(wxSize(0, std::abs(static_cast<int>(font.lfHeight))));
    else
        info = wxFontInfo(wxNORMAL_FONT->GetPointSize());
    info.Family(family);
    // A zero or negative weight becomes 400; the clamp turns, say, 1000 into 900.
    int weight = font.lfWeight > 0 ? static_cast<int>(font.lfWeight) : FW_NORMAL;
    info.Weight(std::clamp(weight, 100, 900));
    info.Italic(font.lfItalic != 0).Underlined(font.lfUnderline != 0).Strikethrough(font.lfStrikeOut != 0);
    // One byte more than the field, so a face filling all 32 bytes still ends in zero.
    char face[sizeof(font.lfFaceName) + 1] = {};
    std::memcpy(face, font.lfFaceName, sizeof(font.lfFaceName));
    if (face[0])
        info.FaceName(wxString::FromUTF8(face));
    return wxFont(info);
}

int PointsToFontHeight(int points)
{
    int dpi = wxGetDisplayPPI().y;
    if (dpi <= 0)
        dpi = 96;
    return -static_cast<int>(std::lround(static_cast<double>(points) * dpi / 72.0));
}
