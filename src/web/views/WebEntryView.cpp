#include "web/views/WebEntryView.h"

#include <algorithm>

#include <wx/combobox.h>

#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/DateTimeEdit.h"
#include "controls/LayoutWindows.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/TransparentStatic.h"
#include "foundation/dates/DateArithmetic.h"
#include "foundation/dates/DateFormat.h"
#include "foundation/dates/DateParse.h"
#include "foundation/dates/TimeEditText.h"
#include "layout/GridLayout.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutStretch.h"
#include "model/TreeEntry.h"

namespace
{
constexpr int kLabelWidth = 140;
// Room between a label's text and its field.
constexpr int kLabelGap = 6;
constexpr int kRowHeight = 20;

// "hh:mm" as the time fields store it.
bool IsTimeOfDayText(const CString& text)
{
    if (text.GetLength() != 5 || text[2] != ':')
        return false;
    for (int i : {0, 1, 3, 4})
    {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

// Two stored log-out times mean the same time of day: "1:00" and "01:00" are one time.
bool SameTimeOfDay(const CString& first, const CString& second)
{
    return first == second ||
           (!first.IsEmpty() && !second.IsEmpty() && TimeOfDayToText(first) == TimeOfDayToText(second));
}

// Two last-access times are the same when both are unset or both are set to the same second. The foundation's
// comparison counts two unset values as different, which its other callers rely on; a view must not take an
// unset value for a change of itself.
bool SameAccessTime(const COleDateTime& first, const COleDateTime& second)
{
    if (!IsValidDate(first) && !IsValidDate(second))
        return true;
    return DateTimesEqual(first, second) != FALSE;
}
}  // namespace

CWebEntryViewBase::CWebEntryViewBase(std::vector<WebFieldRow> rows)
    : m_rows(std::move(rows)),
      m_texts(m_rows.size()),
      m_synced(m_rows.size()),
      m_seen(m_rows.size()),
      m_touched(m_rows.size(), false)
{
    MakeInvalidDate(m_date);
}

COleDateTime CWebEntryViewBase::EntryDate() const
{
    return m_date;
}

void CWebEntryViewBase::SetEntryDate(const COleDateTime&) {}

std::size_t CWebEntryViewBase::RowOfKind(WebFieldKind kind) const
{
    for (std::size_t row = 0; row < m_rows.size(); ++row)
    {
        if (m_rows[row].kind == kind)
            return row;
    }
    return m_rows.size();
}

void CWebEntryViewBase::CreateControls()
{
    for (const WebFieldRow& row : m_rows)
    {
        wxWindow* field = nullptr;
        switch (row.kind)
        {
            case WebFieldKind::Text:
            case WebFieldKind::Secret:
            case WebFieldKind::TimeOfDay:
            {
                auto* edit = new CNotifyChangeEdit;
                edit->Create(this, row.fieldId, row.kind == WebFieldKind::Secret ? wxTE_PASSWORD : 0);
                field = edit;
                break;
            }
            case WebFieldKind::DateTime:
            {
                auto* edit = new CDateTimeEdit;
                edit->Create(this, row.fieldId);
                field = edit;
                break;
            }
            case WebFieldKind::UserList:
                m_pUserCombo =
                    new wxComboBox(this, WxIdFromControlId(row.fieldId), wxString(), wxDefaultPosition, wxDefaultSize,
                                   0, nullptr, wxCB_DROPDOWN, wxDefaultValidator, ControlIdName(row.fieldId));
                field = m_pUserCombo;
                break;
        }
        m_fields.push_back(field);
        m_labels.push_back(new CTransparentStatic(this, WxIdFromControlId(row.fieldId + 1), row.label,
                                                  wxDefaultPosition, wxDefaultSize, ControlIdName(row.fieldId + 1)));
    }
    if (!m_fields.empty())
        SetFocusControl(m_fields.front());
}

void CWebEntryViewBase::BuildLayout(CVerticalLayout& root)
{
    // The labels are 140 pixels wide unless one needs more for its whole text in the desktop's font, which is wider
    // than the one the layout was made for; then all of them widen together, so the fields stay in one column.
    int labelWidth = kLabelWidth;
    for (const wxWindow* label : m_labels)
        labelWidth = std::max(labelWidth, label->GetTextExtent(label->GetLabel()).GetWidth() + kLabelGap);
    auto* grid = new CGridLayout;
    for (std::size_t row = 0; row < m_rows.size(); ++row)
    {
        grid->AddItem(NewLayoutWnd(m_labels[row], labelWidth, labelWidth, kRowHeight, kRowHeight));
        grid->AddItem(NewLayoutWnd(m_fields[row], m_rows[row].minWidth, m_rows[row].maxWidth, kRowHeight, kRowHeight));
        grid->NextRow();
    }
    root.AddItem(new CLayoutLayout(grid));
    // The stretch keeps the fields at the top.
    root.AddItem(new CLayoutStretch);
}

void CWebEntryViewBase::EnableControls(BOOL enable)
{
    for (wxWindow* field : m_fields)
    {
        if (auto* edit = dynamic_cast<CNotifyChangeEdit*>(field))
            edit->SetEditable(enable != FALSE);
        else if (field)
            field->Enable(enable != FALSE);
    }
}

void CWebEntryViewBase::LoadRows()
{
    if (!HasTypedEntry() || !IsLiveTreeEntry(GetEditedEntry()))
        return;
    for (std::size_t row = 0; row < m_rows.size(); ++row)
    {
        if (m_rows[row].kind == WebFieldKind::DateTime)
            m_date = EntryDate();
        else
            m_texts[row] = EntryText(row);
    }
}

CString CWebEntryViewBase::DisplayText(std::size_t row) const
{
    switch (m_rows[row].kind)
    {
        case WebFieldKind::TimeOfDay:
            return TimeOfDayToText(m_texts[row]);
        case WebFieldKind::DateTime:
            return IsValidDate(m_date) ? DateTimeToString(m_date) : CString();
        default:
            return m_texts[row];
    }
}

void CWebEntryViewBase::DoDataExchange(CDataExchange* pDX)
{
    RunFieldExchange(!m_fields.empty(),
                     [&]
                     {
                         for (std::size_t row = 0; row < m_rows.size(); ++row)
                             ExchangeRow(pDX, row);
                     });
}

void CWebEntryViewBase::ExchangeRow(CDataExchange* pDX, std::size_t row)
{
    wxWindow* field = m_fields[row];
    const CString shown = GetControlText(field);
    if (!pDX->m_bSaveAndValidate)
    {
        // A field the user typed into keeps the typing, unless a change made elsewhere is to be shown.
        if (IsForcedLoad() || shown.IsEmpty() || shown == m_synced[row])
        {
            const CString text = DisplayText(row);
            SetControlText(field, text);
            m_synced[row] = text;
        }
        return;
    }
    m_seen[row] = shown;
    m_touched[row] = shown != m_synced[row];
    if (!m_touched[row])
        return;
    switch (m_rows[row].kind)
    {
        case WebFieldKind::TimeOfDay:
        {
            // A time that does not read as one ("25") leaves the value as it was.
            CString typed;
            if (TimeOfDayFromInput(shown, typed) && (typed.IsEmpty() || IsTimeOfDayText(typed)))
                m_texts[row] = typed;
            else
                m_touched[row] = false;
            break;
        }
        case WebFieldKind::DateTime:
            if (shown.IsEmpty())
                m_date.SetStatus(COleDateTime::invalid);
            else
                m_date = StringToDateTime(shown);
            break;
        default:
            m_texts[row] = shown;
            break;
    }
}

BOOL CWebEntryViewBase::RowDiffersFromEntry(std::size_t row) const
{
    switch (m_rows[row].kind)
    {
        case WebFieldKind::TimeOfDay:
            return SameTimeOfDay(EntryText(row), m_texts[row]) ? FALSE : TRUE;
        case WebFieldKind::DateTime:
            return SameAccessTime(EntryDate(), m_date) ? FALSE : TRUE;
        default:
            return EntryText(row) != m_texts[row] ? TRUE : FALSE;
    }
}

void CWebEntryViewBase::StoreRows()
{
    if (!HasTypedEntry())
        return;
    for (std::size_t row = 0; row < m_rows.size(); ++row)
    {
        if (!m_touched[row])
            continue;
        if (RowDiffersFromEntry(row))
        {
            SetModified(TRUE);
            if (m_rows[row].kind == WebFieldKind::DateTime)
                SetEntryDate(m_date);
            else
                SetEntryText(row, m_texts[row]);
        }
        MarkRowSynchronized(row, m_seen[row]);
    }
}

void CWebEntryViewBase::MarkRowSynchronized(std::size_t row, const CString& shown)
{
    m_synced.at(row) = shown;
    m_touched.at(row) = false;
}

void CWebEntryViewBase::StoreAndExchange()
{
    CTreeFormView::StoreAndExchange();
    if (!HasTypedEntry())
        return;
    LoadRows();
    UpdateData(FALSE);
}
