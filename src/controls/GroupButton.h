#pragma once
// CGroupButton: what CLeftButton and CLinkButton share: an owner-drawn button that takes part in a
// CButtonGroup through its embedded IButtonGroupItem adaptor, follows the pointer with its hot state, and
// keeps objects under text keys (interfaces handed out by QueryInterface). A click sends a button command
// to the parent.

#include <functional>

#include <wx/control.h>

#include "controls/ButtonGroupItem.h"
#include "layout/NamedObjects.h"
#include "platform/String.h"

class CGroupButton : public wxControl
{
public:
    // The group-item interface of a button. Its reference count never deletes it.
    class CAdaptor : public IButtonGroupItem
    {
    public:
        explicit CAdaptor(CGroupButton* owner) : m_pOwner(owner) {}
        int AddRef() override { return ++m_nRefCount, 1; }
        int Release() override { return --m_nRefCount, 1; }
        CInterface* QueryInterface(int id) override;
        wxWindow* GetWindow() override { return m_pOwner; }

        int GetRefCount() const { return m_nRefCount; }
        CGroupButton* GetOwner() const { return m_pOwner; }
        void SetOwner(CGroupButton* owner) { m_pOwner = owner; }

    private:
        int m_nRefCount = 0;
        CGroupButton* m_pOwner;
    };

    CGroupButton();
    ~CGroupButton() override;

    // Creates the button with the caption "xxx" and an empty rectangle (the layout places it).
    BOOL Create(wxWindow* parent, int controlId);

    // Paints the button into the item rectangle in its current state.
    virtual void DrawItem(wxDC& dc, const wxRect& item) = 0;
    // The object stored under the id as decimal text; else, for the group-item id, the embedded adaptor;
    // else null.
    virtual CObject* QueryInterface(int id);
    // For the group-item id a new adaptor bound to this button, which the caller owns; else null.
    virtual IButtonGroupItem* CreateInterface(int id);
    virtual BOOL RemoveNamed(const CString& name, BOOL deleteObject);
    virtual BOOL RemoveFirstNamed(BOOL deleteObject);
    virtual void GetNames(CStringArray& names) const;
    virtual void ForEachNamed(const std::function<void(CObject* object, const CString& name)>& callback) const;

    CObject* LookupNamed(const CString& name) const { return m_named.Lookup(name); }
    void SetNamed(const CString& name, CObject* object) { m_named.Set(name, object); }
    BOOL HasNamed(const CString& name) const { return m_named.Has(name); }
    void RemoveAllNamed(BOOL deleteObjects) { m_named.RemoveAll(deleteObjects); }
    int GetNamedCount() const { return m_named.GetCount(); }

    // The embedded adaptor, which holds the selected and hot states.
    IButtonGroupItem* GetGroupItem() { return &m_adaptor; }
    // The background and text colours of the current state: selected wins over hot.
    void GetStateColors(COLORREF& background, COLORREF& text) const;

    bool AcceptsFocus() const override { return true; }

protected:
    void OnMouseMove(wxMouseEvent& event);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    CAdaptor m_adaptor;
    CNamedObjects m_named;
    bool m_pressed = false;
};
