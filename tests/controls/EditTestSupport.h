#pragma once
// A shown frame with a panel to put controls on, the errors the controls report, and the key, focus and
// wheel events a user would cause, sent straight to a control.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

#include "foundation/runtime/NewValue.h"
#include "foundation/runtime/Signal.h"
#include "platform/UserInterface.h"
#include "platform/WindowMessages.h"

namespace edittest
{
// X key symbols of the number-pad plus and the main Enter key.
constexpr long kRawKeypadAdd = 0xFFAB;
constexpr long kRawReturn = 0xFF0D;
constexpr long kRawPlus = 0x2B;

inline void SendChar(wxWindow* window, int ch, long raw = 0, bool ctrl = false)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = ch;
    event.m_uniChar = ch;
    event.m_rawCode = static_cast<wxUint32>(raw ? raw : ch);
    event.SetControlDown(ctrl);
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// Sends the key press; returns whether the control let it go on (skipped it).
inline bool SendKeyDown(wxWindow* window, int keyCode, long raw = 0, bool ctrl = false)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = keyCode;
    event.m_rawCode = static_cast<wxUint32>(raw ? raw : keyCode);
    event.SetControlDown(ctrl);
    event.SetEventObject(window);
    return !window->GetEventHandler()->ProcessEvent(event);
}

inline void SendKeyUp(wxWindow* window, int keyCode, long raw = 0)
{
    wxKeyEvent event(wxEVT_KEY_UP);
    event.m_keyCode = keyCode;
    event.m_rawCode = static_cast<wxUint32>(raw ? raw : keyCode);
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// Types the text character by character as key presses would.
inline void Type(wxWindow* window, const wxString& text)
{
    for (wxUniChar ch : text)
        SendChar(window, static_cast<int>(ch.GetValue()));
}

inline void SendFocus(wxWindow* window, bool gained)
{
    wxFocusEvent event(gained ? wxEVT_SET_FOCUS : wxEVT_KILL_FOCUS, window->GetId());
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

inline void SendWheel(wxWindow* window, int rotation, wxPoint where)
{
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.m_x = where.x;
    event.m_y = where.y;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// Records what a control tells its owner, in arrival order.
class OwnerLog : public ISignalHandler
{
public:
    explicit OwnerLog(wxWindow* parent) : m_parent(parent)
    {
        m_modifiedId = static_cast<int>(RegisterWindowMessage("KESTOMODIFIED"));
        m_plusId = static_cast<int>(RegisterWindowMessage("KESTOPLUSPRESSED"));
        parent->Bind(wxEVT_MENU, &OwnerLog::OnModified, this, m_modifiedId);
        parent->Bind(wxEVT_MENU, &OwnerLog::OnPlus, this, m_plusId);
    }
    ~OwnerLog() override
    {
        if (!m_parent)
            return;
        m_parent->Unbind(wxEVT_MENU, &OwnerLog::OnModified, this, m_modifiedId);
        m_parent->Unbind(wxEVT_MENU, &OwnerLog::OnPlus, this, m_plusId);
    }
    OwnerLog(const OwnerLog&) = delete;
    OwnerLog& operator=(const OwnerLog&) = delete;

    // Logs "signal old>new", marked "(queued)" when a posted command is already waiting at the parent.
    void OnSignal(CSlot*, INT_PTR argument) override
    {
        auto* change = dynamic_cast<NewValue<CString>*>(SignalParameterFrom(argument));
        std::string entry = change ? "signal " + change->GetOldValue().str() + ">" + change->GetNewValue().str()
                                   : "signal " + std::to_string(argument);
        entries.push_back(entry + Queued());
    }
    void Change(const CString& oldText, const CString& newText)
    {
        entries.push_back("change " + oldText.str() + ">" + newText.str() + Queued());
    }
    // Delivers the posted commands.
    void Deliver() { wxTheApp->ProcessPendingEvents(); }
    std::vector<std::string> Take()
    {
        Deliver();
        std::vector<std::string> taken;
        taken.swap(entries);
        return taken;
    }

    std::vector<std::string> entries;

private:
    void OnModified(wxCommandEvent&) { entries.push_back("modified"); }
    void OnPlus(wxCommandEvent&) { entries.push_back("plus"); }
    std::string Queued() const { return wxTheApp->HasPendingEvents() ? " (queued)" : ""; }

    wxWeakRef<wxWindow> m_parent;
    int m_modifiedId = 0;
    int m_plusId = 0;
};

// A shown frame with a panel, and the errors reported meanwhile.
class ControlFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousUi = SetUserInterface(&ui);
        frame = new wxFrame(nullptr, wxID_ANY, "Test", wxDefaultPosition, wxSize(400, 300));
        panel = new wxPanel(frame);
        frame->Show();
    }
    void TearDown() override
    {
        frame->Close(true);
        wxTheApp->Yield(true);
        SetUserInterface(m_previousUi);
    }
    std::vector<CString> ReportedErrors() const
    {
        std::vector<CString> errors;
        for (const auto& request : ui.Requests())
            if (request.kind == CScriptedUserInterface::RequestKind::reportError)
                errors.push_back(request.text);
        return errors;
    }

    CScriptedUserInterface ui;
    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;

private:
    IUserInterface* m_previousUi = nullptr;
};
}  // namespace edittest
