#pragma once
// IDocumentView: what a document sees of one of its views. The GUI's views (the project tree, the editor
// views) implement it and register with their document; tests use fakes. The model never includes a GUI
// header: every view hint, every pending-edit request and every close reaches the views through this port.

#include "platform/Types.h"

class CObject;
class CDocument;
class CTreeEntry;

class IDocumentView
{
public:
    virtual ~IDocumentView() = default;

    // A document's hint (UpdateAllViews). A view that must refuse a hint (storing its pending edits for hint
    // 14) throws a CException; the document turns that into a refusal.
    virtual void OnUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject) = 0;
    // The document is closing: the view lets go of it. The document forgets the view afterwards.
    virtual void OnDocumentClosing() {}
    // The document's title changed: a view whose window names the document shows the new title.
    virtual void OnDocumentTitleChanged() {}
    // The entry the view edits; null for views that edit none.
    virtual CTreeEntry* GetEditedEntry() const { return nullptr; }
    virtual BOOL HasKeyboardFocus() const { return FALSE; }
};
