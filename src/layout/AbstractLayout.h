#pragma once
// CAbstractLayout: the base of every layout. A view owns its root layout, fills it once with items and
// nested layouts, and arranges it over its client area on every size change. Besides placing, a layout
// keeps margins, a flag that a boolean signal can set, and a map of named objects it does not own.

#include <functional>
#include <map>

#include "foundation/runtime/Signal.h"
#include "layout/DistanceDefinition.h"
#include "platform/String.h"

class CDC;
class CWnd;

class CAbstractLayout
{
public:
    // Receives the boolean signals connected to the layout's own slot and copies their value into the flag.
    class I_SignalHandler : public ISignalHandler
    {
    public:
        explicit I_SignalHandler(CAbstractLayout* owner) : m_pOwner(owner) {}

        // The owner owns the adaptor, so the count is bookkeeping only: the adaptor never deletes itself.
        int AddRef() override
        {
            ++m_nRefCount;
            return 1;
        }
        int Release() override
        {
            --m_nRefCount;
            return 1;
        }
        CInterface* QueryInterface(int id) override;
        void OnSignal(CSlot* slot, INT_PTR argument) override;

        int GetRefCount() const { return m_nRefCount; }
        CAbstractLayout* GetOwner() const { return m_pOwner; }
        void SetOwner(CAbstractLayout* owner) { m_pOwner = owner; }

    private:
        int m_nRefCount = 0;
        CAbstractLayout* m_pOwner;
    };

    CAbstractLayout();
    CAbstractLayout(const CAbstractLayout&) = delete;
    CAbstractLayout& operator=(const CAbstractLayout&) = delete;
    virtual ~CAbstractLayout();

    // Flag := the parameter's value, when one is given.
    virtual void CopyFlagFrom(CBoolParameter* parameter);
    // The named object stored under the id written as decimal text; else, for the signal-handler id, the
    // embedded adaptor; else null.
    virtual CObject* QueryInterface(int id);
    // For the signal-handler id a new adaptor bound to this layout, which the caller owns; else null.
    virtual CInterface* CreateInterface(int id);
    // Removes the entry, deleting its object when asked; FALSE when the name is absent.
    virtual BOOL RemoveNamed(const CString& name, BOOL deleteObject);
    // Removes the first entry in map order, deleting its object when asked; FALSE when the map is empty.
    virtual BOOL RemoveFirstNamed(BOOL deleteObject);
    // Appends every name.
    virtual void GetNames(CStringArray& names) const;
    virtual void ForEachNamed(const std::function<void(CObject* object, const CString& name)>& callback) const;
    virtual int HasVisibleItem(CWnd* window) = 0;
    virtual int GetMaxHeight(CWnd* window) = 0;
    virtual int GetMaxWidth(CWnd* window) = 0;
    virtual int GetMinHeight(CWnd* window) = 0;
    virtual int GetMinWidth(CWnd* window) = 0;
    // Places the items inside the rectangle, in the coordinates of the window.
    virtual void Arrange(CWnd* window, int left, int top, int right, int bottom) = 0;
    // A plain property for the owner: placing never reads it.
    virtual int GetFlag() const { return m_nFlag; }
    virtual void SetFlag(int flag) { m_nFlag = flag; }
    virtual void SetMargins(int left, int top, int right, int bottom);
    // Paints the layout's frame, shifted back by the scroll position; the base paints nothing.
    virtual void DrawFrame(CDC* dc, int scrollX, int scrollY);

    CDistanceDefinition* GetMargins() { return &m_margins; }
    const CDistanceDefinition* GetMargins() const { return &m_margins; }
    // The object stored under the name, or null.
    CObject* LookupNamed(const CString& name) const;
    // Stores or replaces an entry; a replaced object is not deleted.
    void SetNamed(const CString& name, CObject* object);
    BOOL HasNamed(const CString& name) const;
    void RemoveAllNamed(BOOL deleteObjects);
    // The slot through which a boolean signal sets the flag: connect it with GetSignalHandler().
    CSlot* GetFlagSlot() { return &m_slot; }
    I_SignalHandler* GetSignalHandler() { return &m_signalHandler; }

private:
    I_SignalHandler m_signalHandler;
    int m_nFlag = 1;
    CSlot m_slot;
    std::map<CString, CObject*> m_named;
    CDistanceDefinition m_margins;
};
