#pragma once
// CEditEx: the program's edit field on wx's text control, with its own background and text colours, an
// optional font of its own, an optional character filter and an optional context menu. The forms create it
// with their control id; the handlers below are virtual so the derived fields replace them one by one.

#include <wx/brush.h>
#include <wx/textctrl.h>

#include <memory>
#include <optional>

#include "controls/LogFont.h"
#include "platform/String.h"

class CMenu;

// Decides which typed characters a CEditEx lets through.
class CCharFilter
{
public:
    virtual ~CCharFilter() = default;
    // Nonzero accepts the character.
    virtual int AcceptChar(int ch) = 0;
};

class CEditEx : public wxTextCtrl
{
    wxDECLARE_DYNAMIC_CLASS(CEditEx);

public:
    CEditEx();
    ~CEditEx() override;

    // Creates the field as a child of the parent under the form's control id; style takes wx's text styles.
    bool Create(wxWindow* parent, int controlId, long style = 0);

    // The form's control id (not wx's id, which may differ).
    int GetControlId() const;

    CCharFilter* GetCharFilter() const { return m_pCharFilter; }
    // The filter stays the caller's; null switches filtering off.
    void SetCharFilter(CCharFilter* filter) { m_pCharFilter = filter; }

    // The ground of a field that takes no typing: a read-only one, or one that is switched off.
    static constexpr COLORREF kInactiveBackColor = 0xF0F0F0;

    // Each returns the colour it replaces. They apply while the field is enabled.
    COLORREF SetBackgroundColor(COLORREF color);
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetBackgroundColor() const { return m_backgroundColor; }
    COLORREF GetTextColor() const { return m_textColor; }

    // Replaces the own font by one made from these four values; returns 0 as setting a font does.
    LRESULT SetFontByName(int height, int weight, int pitchAndFamily, const char* face);
    // Nothing for a null pointer.
    void SetOwnFont(const LOGFONT* font);
    bool HasOwnFont() const { return m_ownFont.has_value(); }
    const LOGFONT* GetOwnFont() const { return m_ownFont ? &*m_ownFont : nullptr; }
    // Takes colours and own font from another field.
    void CopyLookFrom(CEditEx& other);

    // Only the low 16 bits count; 0 keeps the standard edit menu.
    int GetContextMenuId() const { return m_contextMenuId; }
    void SetContextMenuId(int id) { m_contextMenuId = id & 0xFFFF; }

    // The menu resource of a context-menu id (the field shows its first submenu); the application installs
    // it. Without one, or when it gives no menu with a submenu, the standard edit menu shows.
    using MenuSource = std::unique_ptr<CMenu> (*)(int menuId);
    static void SetMenuSource(MenuSource source);

    // The field's text as UTF-8.
    CString GetWindowText() const;
    // Replaces the text without any notification; the caret goes to the start, as after any text change
    // made by the program.
    void SetWindowText(const CString& text);

protected:
    virtual void CreateBackgroundBrush();
    // Shows the colours that currently apply.
    virtual void ApplyColors();
    // A field that is switched off is drawn grey with grey text, whatever colours it was given: the toolkit keeps
    // colours set on the field in every state, so without this a disabled field looks as if it took typing. True
    // when the field is switched off and drawn so.
    bool ApplyDisabledColors();
    // Enabling or disabling the field changes its colours.
    void DoEnable(bool enable) override;

    virtual void OnChar(wxKeyEvent& event);
    virtual void OnKeyDown(wxKeyEvent& event);
    virtual void OnSetFocus(wxFocusEvent& event);
    virtual void OnKillFocus(wxFocusEvent& event);
    virtual void OnMouseWheel(wxMouseEvent& event);
    virtual void OnContextMenu(wxContextMenuEvent& event);

    // Whether the character being handled came as an automatic repeat of a held key.
    bool IsKeyRepeat() const { return m_keyRepeat; }

    wxBrush m_backgroundBrush;

private:
    void DispatchChar(wxKeyEvent& event) { OnChar(event); }
    void DispatchKeyDown(wxKeyEvent& event);
    void DispatchKeyUp(wxKeyEvent& event);
    void DispatchSetFocus(wxFocusEvent& event) { OnSetFocus(event); }
    void DispatchKillFocus(wxFocusEvent& event) { OnKillFocus(event); }
    void DispatchMouseWheel(wxMouseEvent& event) { OnMouseWheel(event); }
    void DispatchContextMenu(wxContextMenuEvent& event) { OnContextMenu(event); }

    CCharFilter* m_pCharFilter = nullptr;
    COLORREF m_backgroundColor;
    COLORREF m_textColor;
    std::optional<LOGFONT> m_ownFont;
    int m_contextMenuId = 0;
    long m_heldKey = -1;  // raw code of the key held down, -1 after its release
    bool m_keyRepeat = false;
};
