#pragma once
// CWebEntryView: the frame of the editor views of the web entries. A view lists its rows once (field id, label,
// kind, width) and this frame makes the controls, lays them out (label 140 pixels, the field beside it),
// exchanges them with the view's values and writes changed values into the entry.
//
// A field is written into the entry only when the user changed it since the view last showed or stored it; a
// field the user left alone is never written back, so a value that changed elsewhere meanwhile (another view, a
// property set by name) is kept, and the next reload shows it. The password and the session key are masked.

#include <vector>

#include "model/views/TreeFormView.h"
#include "platform/OleDateTime.h"

class wxComboBox;

enum class WebFieldKind
{
    Text,
    // A text shown masked, such as a password.
    Secret,
    // A time of day kept as "hh:mm"; what the user types is completed ("7" is 07:00, "730" 07:30).
    TimeOfDay,
    // The date and time of the last access.
    DateTime,
    // The session's user: a combo box of the project's login names.
    UserList,
};

struct WebFieldRow
{
    // The field's control id; its label has the next id.
    int fieldId;
    const char* label;
    WebFieldKind kind;
    int minWidth;
    int maxWidth;
};

class CWebEntryViewBase : public CTreeFormView
{
public:
    void EnableControls(BOOL enable) override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Stores what the user changed, then shows the entry as it is now in the fields the user left alone.
    void StoreAndExchange() override;

    // The view's value of the row as text (a date row answers its date and time text).
    const CString& GetRowText(std::size_t row) const { return m_texts.at(row); }
    void SetRowText(std::size_t row, const CString& text) { m_texts.at(row) = text; }
    const COleDateTime& GetRowDate() const { return m_date; }
    void SetRowDate(const COleDateTime& date) { m_date = date; }

protected:
    explicit CWebEntryViewBase(std::vector<WebFieldRow> rows);

    // The entry's value of a text row, and its setter; the entry is the view's typed entry.
    virtual CString EntryText(std::size_t row) const = 0;
    virtual void SetEntryText(std::size_t row, const CString& text) = 0;
    // The entry's date of the date row (only the session view has one).
    virtual COleDateTime EntryDate() const;
    virtual void SetEntryDate(const COleDateTime& date);
    virtual BOOL HasTypedEntry() const = 0;

    void CreateControls() override;
    void BuildLayout(CVerticalLayout& root) override;
    // The entry's values into the view's values, for a live entry.
    void LoadRows();
    // The changed values into the entry; marks the view modified when one differed.
    void StoreRows();
    // The user combo box of the view; null in the views without one.
    wxComboBox* GetUserCombo() const { return m_pUserCombo; }
    // Takes a row as shown into the entry state the view knows, so the row counts as unchanged from now on.
    void MarkRowSynchronized(std::size_t row, const CString& shown);
    std::size_t RowOfKind(WebFieldKind kind) const;

private:
    // The text the field shows for the view's value.
    CString DisplayText(std::size_t row) const;
    void ExchangeRow(CDataExchange* pDX, std::size_t row);
    BOOL RowDiffersFromEntry(std::size_t row) const;

    std::vector<WebFieldRow> m_rows;
    std::vector<CString> m_texts;
    COleDateTime m_date;
    // Per row: what the field showed when the view last filled or stored it, what it showed at the last reading,
    // and whether the user changed it in between.
    std::vector<CString> m_synced;
    std::vector<CString> m_seen;
    std::vector<bool> m_touched;
    std::vector<wxWindow*> m_fields;
    std::vector<wxWindow*> m_labels;
    wxComboBox* m_pUserCombo = nullptr;
};

// The frame typed by the entry class: the typed entry, the owned object and the view's caption.
template <typename TEntry>
class CWebEntryView : public CWebEntryViewBase
{
public:
    void SetTreeEntry(CTreeEntry* entry) override
    {
        CWebEntryViewBase::SetTreeEntry(entry);
        m_pEntry = dynamic_cast<TEntry*>(entry);
    }
    CTreeEntry* GetEditedEntry() const override { return m_pEntry; }
    // The edited entry as its own class; null for an entry of another class.
    virtual TEntry* GetEntry() const { return m_pEntry; }
    virtual void SetEntry(TEntry* entry) { m_pEntry = entry; }
    // An object the view owns and deletes with itself; none of the web views sets one.
    virtual CObject* GetOwnedObject() const { return m_pOwnedObject; }
    virtual void SetOwnedObject(CObject* object)
    {
        delete m_pOwnedObject;
        m_pOwnedObject = object;
    }
    ~CWebEntryView() override { delete m_pOwnedObject; }

    void LoadFromEntry() override { LoadRows(); }
    void SaveToEntry() override
    {
        if (!m_pEntry)
            return;
        StoreRows();
        if (IsModified())
            RecalculateView();
    }

protected:
    using CWebEntryViewBase::CWebEntryViewBase;
    BOOL HasTypedEntry() const override { return m_pEntry != nullptr; }

private:
    TEntry* m_pEntry = nullptr;
    CObject* m_pOwnedObject = nullptr;
};
