#pragma once
// The arithmetic of the photo pane: picture extents between HIMETRIC units (0.01 mm) and screen pixels, and
// where a picture fitted into a window goes.

struct CPictureRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pixels for a HIMETRIC length at the given pixels per inch, rounded to the nearest pixel.
int HimetricToPixels(int himetric, int pixelsPerInch);
// The HIMETRIC length of a number of pixels at the given pixels per inch, rounded.
int PixelsToHimetric(int pixels, int pixelsPerInch);
// The largest rectangle of the picture's proportions inside the client area, centred along the axis that has
// room to spare. Empty when the picture or the client area has no extent.
CPictureRect FitPictureRect(int clientWidth, int clientHeight, int pictureWidth, int pictureHeight);
