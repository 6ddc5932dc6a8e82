/*
 * Keeps one preview font height, either through the installed accessors or in the file-local
 * value, and clamps it into the range on every read and every write.
 */
#include "forms/PreviewFont.h"

#include <algorithm>

namespace
{
int s_height = 12;
PreviewFontGetter s_get = nullptr;
PreviewFontSetter s_set = nullptr;
}  // namespace

void InstallPreviewFontOption(PreviewFontGetter get, PreviewFontSetter set)
{
    s_get = get;
    s_set = set;
}

int GetPreviewFontHeight()
{
    // An installed getter wins: s_height is then neither read nor written.
    const int stored = s_get ? s_get() : s_height;
    return std::clamp(stored, kMinPreviewFontHeight, kMaxPreviewFontHeight);
}

int SetPreviewFontHeight(int points)
{
    const int height = std::clamp(points, kMinPreviewFontHeight, kMaxPreviewFontHeight);
    if (s_set)
        s_set(height);
    else
        s_height = height;
    return height;
}
