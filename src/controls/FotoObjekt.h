#pragma once
// What the picture preview window asks of its owner: the tags over a picture (captioned rectangles and
// ellipses in picture pixels) and the photo object that supplies them and moves on to the next picture.
// The window never owns or deletes either.

#include <vector>

#include "platform/Geometry.h"
#include "platform/String.h"

class CFotoKennzeichnung
{
public:
    virtual ~CFotoKennzeichnung() = default;
    // Left, top, right and bottom in picture pixels.
    virtual void GetRect(CRect& rect) const = 0;
    virtual CString GetText() const = 0;
    virtual void SetRect(int left, int top, int right, int bottom) = 0;
    // TRUE for a rectangle, FALSE for an ellipse.
    virtual BOOL IsRectangle() const = 0;
};

using TagList = std::vector<CFotoKennzeichnung*>;

class CFotoObjekt
{
public:
    virtual ~CFotoObjekt() = default;
    // The tag begun by BeginTag, or null.
    virtual CFotoKennzeichnung* GetNewTag() = 0;
    // Go on to the next picture.
    virtual void Advance() = 0;
    // The user released the mouse after drawing a new tag.
    virtual void EndTag() = 0;
    // Begins a new tag on the picture file.
    virtual void BeginTag(const CString& path) = 0;
    virtual void FillTags(TagList& tags) = 0;
    virtual void FillOtherTags(TagList& tags) { tags.clear(); }
};
