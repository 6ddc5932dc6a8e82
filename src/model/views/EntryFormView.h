#pragma once
// CEntryFormView: the frame of an editor view that edits entries of one class. It keeps the edited entry typed as
// that class, owns the view's owned object, writes a field back only when it differs (marking the view
// modified), and lays out the rows that the views share: a label of 140 pixels beside a field that takes the
// rest of the width, each row 20 pixels high.

#include "controls/LayoutWindows.h"
#include "layout/GridLayout.h"
#include "model/views/TreeFormView.h"

// What a view does with an entry of another class: the project's and the folder's views still show it (without
// fields of their own), the tables' views keep the entry they had.
enum class ForeignEntry
{
    Shown,
    Ignored,
};

template <typename TEntry, ForeignEntry foreignEntry>
class CEntryFormView : public CTreeFormView
{
public:
    static constexpr int kLabelWidth = 140;
    static constexpr int kRowHeight = 20;

    CEntryFormView() = default;
    ~CEntryFormView() override { delete m_pOwnedObject; }

    void SetTreeEntry(CTreeEntry* entry) override
    {
        auto* typed = dynamic_cast<TEntry*>(entry);
        if (!typed && foreignEntry == ForeignEntry::Ignored)
            return;
        CTreeFormView::SetTreeEntry(entry);
        m_pEntry = typed;
    }
    CTreeEntry* GetEditedEntry() const override { return m_pEntry; }

    // The edited entry as its own class; null for an entry of another class.
    virtual TEntry* GetEntry() const { return m_pEntry; }
    virtual void SetEntry(TEntry* entry) { m_pEntry = entry; }
    // An object the view owns and deletes when its window goes.
    virtual CObject* GetOwnedObject() const { return m_pOwnedObject; }
    virtual void SetOwnedObject(CObject* object) { m_pOwnedObject = object; }

protected:
    // Writes the view's value into the entry when the entry's value differs, and marks the view modified.
    template <typename TValue, typename TEntryValue>
    void StoreField(const TValue& value, TEntryValue (TEntry::*get)() const, void (TEntry::*set)(TValue))
    {
        if (value != TValue((m_pEntry->*get)()))
        {
            SetModified(TRUE);
            (m_pEntry->*set)(value);
        }
    }
    template <typename TValue, typename TEntryValue, typename TSetValue>
    void StoreField(const TValue& value, TEntryValue (TEntry::*get)() const, void (TEntry::*set)(const TSetValue&))
    {
        if (value != TValue((m_pEntry->*get)()))
        {
            SetModified(TRUE);
            (m_pEntry->*set)(TSetValue(value));
        }
    }

    // One row of the grid: the label, then the field from minWidth on as wide as the view allows.
    static void AddLabeledRow(CGridLayout& grid, wxWindow* label, wxWindow* field)
    {
        grid.AddItem(NewLayoutWnd(label, kLabelWidth, kLabelWidth, kRowHeight, kRowHeight));
        grid.AddItem(NewLayoutWnd(field, kLabelWidth, 9999, kRowHeight, kRowHeight));
    }

private:
    TEntry* m_pEntry = nullptr;
    CObject* m_pOwnedObject = nullptr;
};
