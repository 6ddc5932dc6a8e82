#pragma once
// The height of the report preview's font, in points: one program option for every preview view of the run
// ("Schriftgrose_Berichtvorschau" of the options, 12 when nothing is stored). The shell keeps the options and
// installs the accessors; without them the height lives here. The height stays between kMinPreviewFontHeight and
// kMaxPreviewFontHeight: a stored value outside is used as the nearest bound, and a change never leaves the range,
// so that the smaller-font button cannot reach a height of 0 (the platform's default) or below.

inline constexpr int kMinPreviewFontHeight = 6;
inline constexpr int kMaxPreviewFontHeight = 72;
inline constexpr int kPreviewFontStep = 2;

using PreviewFontGetter = int (*)();
using PreviewFontSetter = void (*)(int points);

// Installs where the option is kept; nulls put back the height kept here.
void InstallPreviewFontOption(PreviewFontGetter get, PreviewFontSetter set);
// The height within the range.
int GetPreviewFontHeight();
// Stores the height, brought into the range; returns what was stored.
int SetPreviewFontHeight(int points);
