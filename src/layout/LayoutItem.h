#pragma once
// CLayoutItem: what a layout places. A layout asks its items for their minimum and maximum sizes, assigns
// each a width and a height, and finally tells each item to place itself in a rectangle. Sizes are pixels
// in the coordinates of the window passed along (the view or dialog that owns the controls).

#include "platform/Object.h"

class CDC;
class CDistanceDefinition;
class CWnd;

// The largest size an item can take: stands for "no limit" throughout the layout engine.
constexpr int kLayoutUnbounded = 9999;

class CLayoutItem : public CObject
{
public:
    CLayoutItem() = default;
    CLayoutItem(const CLayoutItem&) = delete;
    CLayoutItem& operator=(const CLayoutItem&) = delete;

    // Set while the item's length is fixed for the current distribution; cleared by the layout at the
    // start of every arrangement.
    virtual int IsSettled() const { return m_nSettled; }
    virtual void SetSettled(int settled) { m_nSettled = settled; }
    // Height and width assigned by the layout (or rewritten by the item when it is placed).
    virtual int GetHeight() const { return m_nHeight; }
    virtual void SetHeight(int height) { m_nHeight = height; }
    virtual int GetWidth() const { return m_nWidth; }
    virtual void SetWidth(int width) { m_nWidth = width; }
    // TRUE when the item places exactly this window.
    virtual int IsWindow(CWnd* window) const
    {
        (void)window;
        return FALSE;
    }
    virtual int IsStretch() const { return FALSE; }
    // Whether the item takes length in its layout; window is the one passed to the layout.
    virtual int IsVisible(CWnd* window) = 0;
    // Whether the item shows something, so that a layout holding only spaces, stretches and hidden controls
    // counts as hidden.
    virtual int HasVisible(CWnd* window) { return IsVisible(window); }
    virtual CDistanceDefinition* GetMargins() = 0;
    virtual int GetMaxHeight(CWnd* window) = 0;
    virtual int GetMaxWidth(CWnd* window) = 0;
    virtual int GetMinHeight(CWnd* window) = 0;
    virtual int GetMinWidth(CWnd* window) = 0;
    virtual void Place(CWnd* window, int left, int top, int right, int bottom) = 0;
    // Paints what the item owns (the frames of a nested layout), shifted back by the scroll position.
    virtual void Draw(CDC* dc, int scrollX, int scrollY)
    {
        (void)dc;
        (void)scrollX;
        (void)scrollY;
    }

private:
    int m_nSettled = 0;
    int m_nHeight = 0;
    int m_nWidth = 0;
};

// clamp(v, low, high) of the layout arithmetic: low when v < low, else the smaller of v and high, so low wins
// when low > high.
inline int LayoutClamp(int value, int low, int high)
{
    return value < low ? low : (value < high ? value : high);
}
