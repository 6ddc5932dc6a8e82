#pragma once
// The wx image list of the project tree, made from the shared list of bitmap ids. A bitmap that no picture
// file provides is drawn as a small coloured sign, so every index still has an image of its own.

class wxImageList;

// A new 16 x 16 image list with one image per id of theTreeImageList (loading its ids first when that has
// not happened yet). The caller owns it.
wxImageList* CreateTreeImageList();
