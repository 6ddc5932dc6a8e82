#pragma once
// COptions_Dialog: the dialog "Parameter" of the ribbon command of that name. One tab, "Allgemein", with the
// check boxes for automatic conversion and for the web-browser control. It edits a COptions object only
// when confirmed with "Ok"; saving to the registry is the caller's business.
//
//     if (ShowOptionsDialog(&theOptions, nullptr))
//         theOptions.Save();

#include "controls/DialogEx.h"
#include "layout/VerticalLayout.h"

class CCheckBox;
class COptions;
class wxButton;
class wxNotebook;

class COptions_Dialog : public CDialogEx
{
public:
    static constexpr int kTabControl = 1000;
    static constexpr int kAutoCheck = 1001;
    static constexpr int kWebviewerCheck = 1003;
    static constexpr int kCancelButton = 1007;
    static constexpr int kOkButton = 1008;

    explicit COptions_Dialog(wxWindow* parent = nullptr);

    virtual void LoadFromOptions();
    virtual BOOL GetAutomatischStarten() const { return m_bAutomatischStarten; }
    virtual void SetAutomatischStarten(BOOL on) { m_bAutomatischStarten = on; }
    virtual BOOL GetWebviewerVerwenden() const { return m_bWebviewerVerwenden; }
    virtual void SetWebviewerVerwenden(BOOL on) { m_bWebviewerVerwenden = on; }
    virtual COptions* GetOptions() const { return m_pOptions; }
    virtual void SetOptions(COptions* options) { m_pOptions = options; }
    // Writes the dialog's two values into the options.
    void ApplyToOptions();

    void OnOK() override;
    // Copies the members into the check boxes (save FALSE) or back (save TRUE).
    void DoDataExchange(BOOL save);
    // Shows the page's controls for tab 0, hides them for any other, and lays the dialog out again.
    void SelectTab(int tab);

    CVerticalLayout& GetLayout() { return m_layout; }
    int GetSizePassCount() const { return m_nSizePasses; }

    // The client size a size message asks for: with height 0 the middle of the layout's limits, at most
    // 1000 x 600 but never below the minima; otherwise the client size held within the limits.
    static wxSize ComputeClientSize(int cx, int cy, int minW, int maxW, int minH, int maxH);

protected:
    BOOL CreateDialogControls() override;
    void AfterCreate() override;

private:
    void OnSize(wxSizeEvent& event);

    BOOL m_bAutomatischStarten = FALSE;
    BOOL m_bWebviewerVerwenden = FALSE;
    COptions* m_pOptions = nullptr;
    CCheckBox* m_pAutoCheck = nullptr;
    CCheckBox* m_pWebviewerCheck = nullptr;
    wxNotebook* m_pTabs = nullptr;
    wxButton* m_pCancel = nullptr;
    wxButton* m_pOk = nullptr;
    CVerticalLayout m_layout;
    int m_nSizePasses = 0;
    BOOL m_bInitialized = FALSE;
    BOOL m_bSizing = FALSE;
};

// Runs the dialog for the options; TRUE, with the options changed, when the user confirmed with "Ok".
BOOL ShowOptionsDialog(COptions* options, wxWindow* parent);
