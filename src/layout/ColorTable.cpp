/*
 * Builds the colour table from hexadecimal texts on first use and answers colours by name, by role
 * number and by chart-series index. Outside each range the answer is 0 (black) or an empty text.
 * Lightening and darkening shift the three colour bytes by a clamped amount.
 */
#include "layout/ColorTable.h"

#include <algorithm>
#include <array>

#include "foundation/numbers/NumberFormat.h"

namespace
{
// Entries must stay in the order of EColor, whose values index this array and the table built from
// it.
constexpr std::array<const char*, static_cast<int>(EColor::Count)> kColorHex = {
    "00FFFF", "000000", "0000FF", "FFF8DC", "A9A9A9", "006400", "8B0000", "00BFFF", "1E90FF", "FFD700",
    "808080", "008000", "FF69B4", "7FD4FF", "55FF7F", "FFB6C1", "800000", "D0D0D0", "000080", "808000",
    "FFA500", "FFC0CB", "FF0000", "C0C0C0", "4682B4", "E4FFFF", "FFFFFF", "FFFF00"};

constexpr std::array<EColor, 10> kRoleColors = {
    EColor::White, EColor::Navy,  EColor::Cornsilk, EColor::DeepSkyBlue, EColor::White,
    EColor::Black, EColor::Black, EColor::Black,    EColor::DodgerBlue,  EColor::Black};

// Built on first use rather than by a static constructor, so a layout made during static initialisation
// still finds its frame colour.
const std::array<COLORREF, static_cast<int>(EColor::Count)>& Table()
{
    static const auto table = []
    {
        std::array<COLORREF, static_cast<int>(EColor::Count)> colors{};
        for (std::size_t i = 0; i < colors.size(); ++i)
            colors[i] = HexToColor(kColorHex[i]);
        return colors;
    }();
    return table;
}

bool InTable(EColor color)
{
    // Rejects values cast from integers outside the enum, negative ones included.
    return static_cast<int>(color) >= 0 && color < EColor::Count;
}

COLORREF ShiftBytes(COLORREF color, int delta)
{
    // Each byte is clamped on its own, and RGB rebuilds the colour from three bytes, dropping any
    // top byte.
    auto shift = [delta](int byte) { return static_cast<BYTE>(std::clamp(byte + delta, 0, 255)); };
    return RGB(shift(GetRValue(color)), shift(GetGValue(color)), shift(GetBValue(color)));
}
}  // namespace

COLORREF GetColor(EColor color)
{
    return InTable(color) ? Table()[static_cast<int>(color)] : 0;
}

const char* GetColorHex(EColor color)
{
    return InTable(color) ? kColorHex[static_cast<int>(color)] : "";
}

COLORREF GetRoleColor(int role)
{
    // Roles start at 1: role 2 reads kRoleColors[1], which is Navy.
    return role >= 1 && role <= static_cast<int>(kRoleColors.size()) ? GetColor(kRoleColors[role - 1]) : 0;
}

COLORREF LightenColor(COLORREF color, int percent)
{
    // Integer arithmetic: 50 percent gives 50 × 255 / 100 = 127; a negative percent darkens.
    return ShiftBytes(color, percent * 255 / 100);
}

COLORREF DarkenColor(COLORREF color, int percent)
{
    return ShiftBytes(color, -(percent * 255 / 100));
}

COLORREF SeriesColor(int index)
{
    static constexpr std::array<COLORREF, 9> kSeries = {0xFF0000, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF,
                                                        0x7F7FFF, 0xFF7F7F, 0x2AFF7F, 0xFFAA55};
    return index >= 0 && index < static_cast<int>(kSeries.size()) ? kSeries[index] : 0;
}
