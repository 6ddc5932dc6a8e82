#pragma once
// A font described the way the forms describe one: height in pixels (negative: the character height without
// the internal leading), weight 100 to 900, pitch and family, and a face name. A height of 0 means the
// default size.

#include <wx/font.h>

#include "platform/Types.h"

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr int DEFAULT_PITCH = 0;
constexpr int FIXED_PITCH = 1;
constexpr int VARIABLE_PITCH = 2;
constexpr int FF_DONTCARE = 0x00;
constexpr int FF_ROMAN = 0x10;
constexpr int FF_SWISS = 0x20;
constexpr int FF_MODERN = 0x30;
constexpr int FF_SCRIPT = 0x40;
constexpr int FF_DECORATIVE = 0x50;

struct LOGFONT
{
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};

// Copies the face name, cut to the 31 bytes the field holds without splitting a character.
void SetLogFontFace(LOGFONT& font, const char* face);
wxFont WxFontFromLogFont(const LOGFONT& font);
// The pixel height of a point size on the screen, as a font height: -points × dots per inch / 72, rounded.
int PointsToFontHeight(int points);
