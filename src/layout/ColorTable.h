#pragma once
// The program's named colours (COLORREF: red in the low byte, then green, then blue) and the small colour
// arithmetic that the layouts and the owner-drawn controls use.

#include "platform/Types.h"

constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue)
{
    return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) | (static_cast<COLORREF>(blue) << 16);
}
constexpr BYTE GetRValue(COLORREF color)
{
    return static_cast<BYTE>(color & 0xFF);
}
constexpr BYTE GetGValue(COLORREF color)
{
    return static_cast<BYTE>((color >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF color)
{
    return static_cast<BYTE>((color >> 16) & 0xFF);
}

// The colour table, in the order of its hexadecimal texts.
enum class EColor
{
    Aqua,         // 00FFFF
    Black,        // 000000
    Blue,         // 0000FF
    Cornsilk,     // FFF8DC
    DarkGray,     // A9A9A9
    DarkGreen,    // 006400
    DarkRed,      // 8B0000
    DeepSkyBlue,  // 00BFFF
    DodgerBlue,   // 1E90FF
    Gold,         // FFD700
    Gray,         // 808080
    Green,        // 008000
    HotPink,      // FF69B4
    LightBlue,    // 7FD4FF
    LightGreen,   // 55FF7F
    LightPink,    // FFB6C1
    Maroon,       // 800000
    FrameGray,    // D0D0D0, the default frame colour of the linear layouts
    Navy,         // 000080
    Olive,        // 808000
    Orange,       // FFA500
    Pink,         // FFC0CB
    Red,          // FF0000
    Silver,       // C0C0C0
    SteelBlue,    // 4682B4
    PaleCyan,     // E4FFFF
    White,        // FFFFFF
    Yellow,       // FFFF00
    Count
};

// The table's colour; black for a value outside the table.
COLORREF GetColor(EColor color);
// The hexadecimal text ("RRGGBB") the table colour was made from; empty outside the table.
const char* GetColorHex(EColor color);

// The ten role colours, numbered 1 to 10 (white, navy, cornsilk, deep sky blue, white, black, black, black,
// dodger blue, black); black for any other number.
COLORREF GetRoleColor(int role);

// Each colour byte raised by percent × 255 / 100, at most 255; the top byte of the result is 0.
COLORREF LightenColor(COLORREF color, int percent);
// Each colour byte lowered by percent × 255 / 100, at least 0; the top byte of the result is 0.
COLORREF DarkenColor(COLORREF color, int percent);
// The colour of chart series 0 to 8; 0 for any other index.
COLORREF SeriesColor(int index);
