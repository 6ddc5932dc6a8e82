#pragma once
// A scripted window for layout tests: records where it was moved, answers visibility, scroll position and
// screen scale as set, and finds children by id.

#include <map>
#include <vector>

#include "layout/DC.h"
#include "layout/Wnd.h"
#include "platform/Geometry.h"

namespace qvtest
{
class FakeWnd : public CWnd
{
public:
    const void* GetSafeHandle() const override { return exists ? this : nullptr; }
    BOOL IsWindowVisible() const override { return visible; }
    void MoveWindow(int x, int y, int width, int height, BOOL) override
    {
        rect = CRect(x, y, x + width, y + height);
        ++moves;
    }
    CWnd* GetDlgItem(int id) override
    {
        auto it = children.find(id);
        return it == children.end() ? nullptr : it->second;
    }
    int GetScrollPos(int bar) const override { return bar == SB_HORZ ? scrollX : scrollY; }
    double GetDpiScale() const override { return scale; }

    bool exists = true;
    BOOL visible = TRUE;
    CRect rect;
    int moves = 0;
    int scrollX = 0;
    int scrollY = 0;
    double scale = 1.0;
    std::map<int, CWnd*> children;
};

// Another adapter of the same real window: same handle, different object.
class AliasWnd : public FakeWnd
{
public:
    explicit AliasWnd(const FakeWnd* target) : m_target(target) {}
    const void* GetSafeHandle() const override { return m_target->GetSafeHandle(); }

private:
    const FakeWnd* m_target;
};

// Records the layouts' drawing calls.
class RecordingDC : public CDC
{
public:
    struct Call
    {
        enum Kind
        {
            Rectangle,
            Fill,
            Text
        } kind;
        CRect rect;
        COLORREF pen = 0;
        COLORREF brush = 0;
        CString text;
        CFontSpec font;
    };

    void Rectangle(const CRect& r, COLORREF pen, COLORREF brush) override
    {
        calls.push_back({Call::Rectangle, r, pen, brush, {}, {}});
    }
    void FillSolidRect(const CRect& r, COLORREF color) override
    {
        calls.push_back({Call::Fill, r, color, color, {}, {}});
    }
    void TextOut(int x, int y, const CString& text, const CFontSpec& font, COLORREF color) override
    {
        calls.push_back({Call::Text, CRect(x, y, x, y), color, 0, text, font});
    }

    std::vector<Call> calls;
};
}  // namespace qvtest
