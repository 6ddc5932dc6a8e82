/*
 * Converts between HIMETRIC and pixels with integer rounding, and fits a picture into a client
 * area while keeping its proportions.
 */
#include "shell/PhotoGeometry.h"

int HimetricToPixels(int himetric, int pixelsPerInch)
{
    // Adds half of 2540 before dividing, which rounds. At 96 pixels per inch, 2540 (one inch)
    // gives 96 pixels and 1000 gives (96000 + 1270) / 2540 = 38.
    return static_cast<int>((static_cast<long long>(pixelsPerInch) * himetric + 1270) / 2540);
}

int PixelsToHimetric(int pixels, int pixelsPerInch)
{
    if (pixelsPerInch <= 0)
        return 0;
    // The product is widened to long long so that it cannot overflow int; adding half the divisor
    // rounds.
    return static_cast<int>((static_cast<long long>(pixels) * 2540 + pixelsPerInch / 2) / pixelsPerInch);
}

CPictureRect FitPictureRect(int clientWidth, int clientHeight, int pictureWidth, int pictureHeight)
{
    CPictureRect rect;
    // A picture without extent would divide by zero; it simply has nothing to show.
    if (pictureWidth <= 0 || pictureHeight <= 0 || clientWidth <= 0 || clientHeight <= 0)
        return rect;
    rect.width = clientWidth;
    // Tries the full width first. For a 400×300 client and a 200×200 picture the height would be
    // 400, which exceeds 300, so the height becomes 300, the width 300 and x = (400 - 300) / 2 =
    // 50.
    rect.height = static_cast<int>(static_cast<long long>(pictureHeight) * clientWidth / pictureWidth);
    if (rect.height > clientHeight)
    {
        rect.height = clientHeight;
        rect.width = static_cast<int>(static_cast<long long>(pictureWidth) * clientHeight / pictureHeight);
        rect.x = (clientWidth - rect.width) / 2;
    }
    else
    {
        rect.y = (clientHeight - rect.height) / 2;
    }
    return rect;
}
