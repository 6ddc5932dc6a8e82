/*
 * Places three tool buttons above a multiline memo and binds each click to its handler. The font
 * handlers move the shared preview height by kPreviewFontStep through the clamped setter, apply
 * the memo font again and then send the update-document command through OnCommand. The copy
 * handler sends the same command after copying. SetTreeEntry keeps the entry only when it is a
 * report preview, and the readers test it before use.
 */
#include "forms/views/Bericht_Vorschau_Dialog.h"

#include <wx/button.h>

#include <algorithm>

#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/LayoutWindows.h"
#include "controls/MemoEdit.h"
#include "forms/PreviewFont.h"
#include "foundation/text/ResourceText.h"
#include "layout/HorizontalLayout.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutStretch.h"
#include "model/views/EditorViewList.h"
#include "platform/WindowMessages.h"

namespace
{
constexpr UINT kStrLargerTip = 10563;
constexpr UINT kStrSmallerTip = 10564;
constexpr UINT kStrCopyTip = 10565;
constexpr int kButtonSize = 28;

// Creates an exact-fit button whose window id and name come from the control id, with its tooltip
// taken from the resource text.
wxButton* NewToolButton(wxWindow* view, int controlId, const char* text, UINT tipId)
{
    auto* button = new wxButton(view, WxIdFromControlId(controlId), text, wxDefaultPosition, wxDefaultSize,
                                wxBU_EXACTFIT, wxDefaultValidator, ControlIdName(controlId));
    button->SetToolTip(wxString::FromUTF8(LoadStr(tipId).GetString()));
    return button;
}
}  // namespace

void CBericht_Vorschau_Dialog::SetTreeEntry(CTreeEntry* entry)
{
    CBericht_Form::SetTreeEntry(entry);
    // Null when the entry is not a report preview.
    m_pEntry = dynamic_cast<CBericht_Vorschau*>(entry);
}

CBericht* CBericht_Vorschau_Dialog::GetReport() const
{
    // An entry that is no longer live in the tree also gives null.
    return m_pEntry && IsLiveTreeEntry(m_pEntry) ? m_pEntry->GetBericht() : nullptr;
}

BOOL CBericht_Vorschau_Dialog::OnCommand(int commandId)
{
    switch (commandId)
    {
        case kCmdFilePrint:
            Print(true);
            return TRUE;
        case kCmdFilePrintDirect:
            Print(false);
            return TRUE;
        case kCmdFilePrintPreview:
            ShowPrintPreview();
            return TRUE;
        default:
            return CBericht_Form::OnCommand(commandId);
    }
}

void CBericht_Vorschau_Dialog::CreateControls()
{
    m_pLarger = NewToolButton(this, kFontLarger, "A+", kStrLargerTip);
    m_pSmaller = NewToolButton(this, kFontSmaller, "A-", kStrSmallerTip);
    m_pCopy = NewToolButton(this, kCopyReport, "Kopieren", kStrCopyTip);
    m_pLarger->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFontLarger(); });
    m_pSmaller->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFontSmaller(); });
    m_pCopy->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCopyReport(); });
    m_pMemo = new CMemoEdit;
    m_pMemo->Create(this, kMemo, wxTE_MULTILINE | wxHSCROLL);
    m_pMemo->SetFieldKey("CBericht_Vorschau_PREVIEW");
    // Applied here so that the memo shows the option's height from its creation, before any button
    // is pressed.
    ApplyFont();
}

void CBericht_Vorschau_Dialog::BuildLayout(CVerticalLayout& root)
{
    auto* buttons = new CHorizontalLayout;
    for (wxButton* button : {m_pLarger, m_pSmaller, m_pCopy})
    {
        // Each button is at least kButtonSize wide, and wider when its text needs it; its height
        // stays at kButtonSize.
        const int width = std::max(kButtonSize, button->GetBestSize().GetWidth());
        buttons->AddItem(NewLayoutWnd(button, width, width, kButtonSize, kButtonSize));
    }
    buttons->AddItem(new CLayoutStretch);
    root.AddItem(new CLayoutLayout(buttons));
    root.AddItem(NewLayoutWnd(m_pMemo, 200, 9999, 200, 9999));
}

void CBericht_Vorschau_Dialog::ApplyFont()
{
    if (m_pMemo)
        m_pMemo->SetFontByName(GetPreviewFontHeight(), 400, 0, "Courier new");
}

void CBericht_Vorschau_Dialog::PostUpdateDocument()
{
    // The registered message number is passed as a command id into this view's own OnCommand,
    // whose default case hands it to the base handler.
    OnCommand(static_cast<int>(RegisterWindowMessage("KESTOUPDATEDOCUMENT")));
}

void CBericht_Vorschau_Dialog::OnFontLarger()
{
    // Example: at 12 points this stores 14; at 72 the request for 74 is clamped, so 72 is stored
    // again.
    SetPreviewFontHeight(GetPreviewFontHeight() + kPreviewFontStep);
    ApplyFont();
    PostUpdateDocument();
}

void CBericht_Vorschau_Dialog::OnFontSmaller()
{
    // From 8 this stores 6; a second press asks for 4 and stores 6 again.
    SetPreviewFontHeight(GetPreviewFontHeight() - kPreviewFontStep);
    ApplyFont();
    PostUpdateDocument();
}

void CBericht_Vorschau_Dialog::OnCopyReport()
{
    CopyReportToClipboard(GetReport());
    PostUpdateDocument();
}

void CBericht_Vorschau_Dialog::EnableControls(BOOL enable)
{
    // Buttons that do not exist yet are skipped, so a call before CreateControls leaves them
    // alone.
    for (wxButton* button : {m_pLarger, m_pSmaller, m_pCopy})
    {
        if (button)
            button->Enable(enable != FALSE);
    }
    if (m_pMemo)
        m_pMemo->SetEditable(enable != FALSE);
}

void CBericht_Vorschau_Dialog::LoadFromEntry()
{
    if (m_pEntry && IsLiveTreeEntry(m_pEntry))
        m_strPreview = m_pEntry->GetPreview();
}

void CBericht_Vorschau_Dialog::SaveToEntry()
{
    if (!m_pEntry || !IsLiveTreeEntry(m_pEntry))
        return;
    // Only a different text marks the view modified and is written back; an equal text leaves the
    // entry untouched.
    if (m_strPreview != m_pEntry->GetPreview())
    {
        SetModified(TRUE);
        m_pEntry->SetPreview(m_strPreview);
    }
}

void CBericht_Vorschau_Dialog::DoDataExchange(CDataExchange* pDX)
{
    // The memo shows the report's lines; nothing of it is stored, and a memo that holds text keeps it.
    RunFieldExchange(m_pMemo != nullptr,
                     [&]
                     {
                         // This runs on a load only, and only with an entry; a save reads nothing
                         // back from the memo.
                         if (!pDX->m_bSaveAndValidate && m_pEntry && m_pMemo->GetValue().empty())
                             m_pMemo->SetLines(*m_pEntry->GetStringArray());
                     });
}

REGISTER_EDITOR_VIEW(CBericht_Vorschau_Dialog);
