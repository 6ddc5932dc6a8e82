/*
 * A text field on wx's text control that keeps its own background and text colours, an optional
 * font and an optional character filter. The constructor reads the system colours and routes each
 * bound event through a private dispatcher to a virtual handler, so derived fields can replace the
 * handlers one at a time. The colour and font setters store their values first and show them only
 * once the native window exists. Create then applies whatever was stored before it ran. A disabled
 * field always shows the inactive colours instead of the stored ones.
 */
#include "controls/EditEx.h"

#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <memory>

#include "controls/ControlIds.h"
#include "controls/DialogUtilities.h"
#include "controls/WxConvert.h"
#include "controls/WxDC.h"
#include "platform/Menu.h"

wxIMPLEMENT_DYNAMIC_CLASS(CEditEx, wxTextCtrl);

namespace
{
// Shared by every field and null until SetMenuSource installs it; while it is null, no field shows
// its own context menu.
CEditEx::MenuSource g_menuSource = nullptr;
}  // namespace

CEditEx::CEditEx()
    : m_backgroundColor(FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW))),
      m_textColor(FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)))
{
    // The brush is built here so that ApplyColors has a colour to show even when no setter is
    // called before Create.
    m_backgroundBrush = wxBrush(ToWxColour(m_backgroundColor));
    Bind(wxEVT_CHAR, &CEditEx::DispatchChar, this);
    Bind(wxEVT_KEY_DOWN, &CEditEx::DispatchKeyDown, this);
    Bind(wxEVT_KEY_UP, &CEditEx::DispatchKeyUp, this);
    Bind(wxEVT_SET_FOCUS, &CEditEx::DispatchSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CEditEx::DispatchKillFocus, this);
    Bind(wxEVT_MOUSEWHEEL, &CEditEx::DispatchMouseWheel, this);
    Bind(wxEVT_CONTEXT_MENU, &CEditEx::DispatchContextMenu, this);
}

CEditEx::~CEditEx() = default;

bool CEditEx::Create(wxWindow* parent, int controlId, long style)
{
    if (!wxTextCtrl::Create(parent, WxIdFromControlId(controlId), wxEmptyString, wxDefaultPosition, wxDefaultSize,
                            style, wxDefaultValidator, ControlIdName(controlId)))
        return false;
    // ApplyColors and SetFont need the native window, so colours and a font set before Create are
    // applied here.
    ApplyColors();
    if (m_ownFont)
        SetFont(WxFontFromLogFont(*m_ownFont));
    return true;
}

int CEditEx::GetControlId() const
{
    return ::GetControlId(this);
}

COLORREF CEditEx::SetBackgroundColor(COLORREF color)
{
    COLORREF previous = m_backgroundColor;
    m_backgroundColor = color;
    // ApplyColors shows the brush's colour, not m_backgroundColor, so the brush must be rebuilt
    // before it runs.
    CreateBackgroundBrush();
    ApplyColors();
    if (GetHandle())
        Refresh();
    return previous;
}

COLORREF CEditEx::SetTextColor(COLORREF color)
{
    COLORREF previous = m_textColor;
    m_textColor = color;
    ApplyColors();
    if (GetHandle())
        Refresh();
    return previous;
}

void CEditEx::CreateBackgroundBrush()
{
    m_backgroundBrush = wxBrush(ToWxColour(m_backgroundColor));
}

void CEditEx::ApplyColors()
{
    // Without a native window nothing can be shown yet; when the field is disabled, the inactive
    // colours win over the stored ones.
    if (!GetHandle() || ApplyDisabledColors())
        return;
    SetBackgroundColour(m_backgroundBrush.GetColour());
    SetForegroundColour(ToWxColour(m_textColor));
}

bool CEditEx::ApplyDisabledColors()
{
    if (IsEnabled())
        return false;
    SetBackgroundColour(ToWxColour(kInactiveBackColor));
    SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    return true;
}

void CEditEx::DoEnable(bool enable)
{
    wxTextCtrl::DoEnable(enable);
    // Enabling goes back to the stored colours; disabling switches to the inactive ones.
    ApplyColors();
}

// Only height, weight, pitch and family, and face are set; the font is stored even before Create,
// which applies it later.
LRESULT CEditEx::SetFontByName(int height, int weight, int pitchAndFamily, const char* face)
{
    LOGFONT font;
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    SetLogFontFace(font, face);
    m_ownFont = font;
    if (GetHandle())
    {
        SetFont(WxFontFromLogFont(font));
        Refresh();
    }
    return 0;
}

void CEditEx::SetOwnFont(const LOGFONT* font)
{
    if (!font)
        return;
    m_ownFont = *font;
    if (GetHandle())
    {
        SetFont(WxFontFromLogFont(*font));
        Refresh();
    }
}

void CEditEx::CopyLookFrom(CEditEx& other)
{
    // Copying from itself is skipped; when the other field has no own font, this field keeps its
    // own.
    if (&other == this)
        return;
    SetBackgroundColor(other.GetBackgroundColor());
    SetTextColor(other.GetTextColor());
    if (const LOGFONT* font = other.GetOwnFont())
    {
        LOGFONT copy = *font;
        SetOwnFont(&copy);
    }
}

void CEditEx::SetMenuSource(MenuSource source)
{
    g_menuSource = source;
}

CString CEditEx::GetWindowText() const
{
    return CStringFromWx(GetValue());
}

void CEditEx::SetWindowText(const CString& text)
{
    // ChangeValue sends no text-change event, unlike SetValue.
    ChangeValue(WxFromCString(text));
    SetInsertionPoint(0);
}

void CEditEx::OnChar(wxKeyEvent& event)
{
    wxChar ch = event.GetUnicodeKey();
    // A zero from the filter drops the character: the event is not skipped, so the control never
    // inserts it. Keys without a Unicode value bypass the filter.
    if (ch != WXK_NONE && m_pCharFilter && m_pCharFilter->AcceptChar(static_cast<int>(ch)) == 0)
    {
        wxBell();
        return;
    }
    event.Skip();
}

void CEditEx::OnKeyDown(wxKeyEvent& event)
{
    event.Skip();
}

void CEditEx::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
}

void CEditEx::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
}

void CEditEx::OnMouseWheel(wxMouseEvent& event)
{
    event.Skip();
}

void CEditEx::OnContextMenu(wxContextMenuEvent& event)
{
    // A menu is taken only when the id is nonzero and a source is installed; skipping the event
    // lets the control show its standard edit menu.
    std::unique_ptr<CMenu> resource = m_contextMenuId != 0 && g_menuSource ? g_menuSource(m_contextMenuId) : nullptr;
    CMenu* popup = resource ? resource->GetSubMenu(0) : nullptr;
    if (!popup)
    {
        event.Skip();
        return;
    }
    // The field owns the popup while it shows, so the chosen command comes to the field.
    std::unique_ptr<wxMenu> menu(BuildWxMenu(*popup));
    wxPoint where = event.GetPosition();
    // A menu opened from the keyboard arrives at wxDefaultPosition, which is passed on unchanged;
    // any other point is in screen coordinates and is converted to client coordinates for
    // PopupMenu.
    PopupMenu(menu.get(), where == wxDefaultPosition ? wxDefaultPosition : ScreenToClient(where));
}

void CEditEx::DispatchKeyDown(wxKeyEvent& event)
{
    long key = static_cast<long>(event.GetRawKeyCode());
    // A repeat is a key-down with the same raw code and no key-up in between; for example, holding
    // A gives false on the first key-down and true on each later one.
    m_keyRepeat = key == m_heldKey;
    m_heldKey = key;
    OnKeyDown(event);
}

void CEditEx::DispatchKeyUp(wxKeyEvent& event)
{
    m_heldKey = -1;
    m_keyRepeat = false;
    // Skipped so the control still processes the release.
    event.Skip();
}
