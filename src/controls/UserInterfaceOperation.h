#pragma once
// CUserInterfaceOperation: an operation the user runs with the mouse on a drawing (move, resize, draw a
// frame ...). It carries objects attached under text keys and knows its window through IUserInterfaceWnd;
// subclasses override the event hooks, which do nothing here.

#include <functional>

#include "layout/NamedObjects.h"
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/Types.h"

class IUserInterfaceWnd;

class CUserInterfaceOperation : public CObject
{
public:
    CUserInterfaceOperation() = default;
    explicit CUserInterfaceOperation(IUserInterfaceWnd* window) : m_pWindow(window) {}
    CUserInterfaceOperation(const CUserInterfaceOperation&) = delete;
    CUserInterfaceOperation& operator=(const CUserInterfaceOperation&) = delete;

    // The object attached under the id written as decimal text, or null.
    virtual CObject* QueryInterface(int id);
    // Answers null; a subclass may hand out interfaces it makes itself.
    virtual CObject* QueryInterfaceHook(int id);
    // FALSE when the key is absent; else removes it, deleting the object when asked.
    virtual BOOL RemoveAttachment(const CString& key, BOOL deleteIt);
    // The same for the first key in key order; FALSE when there is none.
    virtual BOOL RemoveFirstAttachment(BOOL deleteIt);
    // Appends every key.
    virtual void GetAttachmentKeys(CStringArray& keys) const;
    // Calls the function with (object, key) for every attachment; an empty function throws
    // std::bad_function_call.
    virtual void ForEachAttachment(const std::function<void(CObject* object, const CString& key)>& function) const;
    virtual IUserInterfaceWnd* GetWindow() const { return m_pWindow; }

    // Event hooks. Coordinates are client pixels of the window; flags are the mouse event's key states.
    virtual void OnStart() {}
    virtual void OnLButtonDown(UINT flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void OnLButtonUp(UINT flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void OnLButtonDblClk(UINT flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void OnRButtonDown(UINT flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void OnRButtonUp(UINT flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void OnMouseMove(UINT flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void OnKeyDown(UINT key, UINT flags) { (void)key, (void)flags; }
    virtual void OnKeyUp(UINT key, UINT flags) { (void)key, (void)flags; }
    // Whether the operation set the pointer's shape; TRUE keeps the window from setting its own.
    virtual BOOL OnSetCursor(int x, int y) { return (void)x, (void)y, TRUE; }
    virtual void OnCancel() {}
    virtual void OnEnd() {}

    void SetAttachment(const CString& key, CObject* object) { m_attachments.Set(key, object); }
    CObject* FindAttachment(const CString& key) const { return m_attachments.Lookup(key); }
    BOOL HasAttachment(const CString& key) const { return m_attachments.Has(key); }
    int GetAttachmentCount() const { return m_attachments.GetCount(); }
    void RemoveAllAttachments(BOOL deleteIt) { m_attachments.RemoveAll(deleteIt); }
    // A plain value for subclasses; the base never reads it.
    int GetValue() const { return m_nValue; }
    void SetValue(int value) { m_nValue = value; }

    // Captures the mouse for the operation's window; nothing without a window.
    void CaptureMouse();

private:
    CNamedObjects m_attachments;
    int m_nValue = 0;
    IUserInterfaceWnd* m_pWindow = nullptr;
};
