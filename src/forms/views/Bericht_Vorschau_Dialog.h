#pragma once
// CBericht_Vorschau_Dialog: the editor view of a report preview. It shows the report's text lines in a memo in a
// fixed-pitch font, has buttons that make that font larger or smaller (the program option of the preview's font
// height) and one that copies the report to the clipboard as rich text and plain text, and answers GetReport with
// the report its entry holds at that moment, which the print commands (print, print without the dialog, print
// preview) print. A memo that holds text keeps it when the view is loaded again.

#include "forms/Bericht_Vorschau.h"
#include "report/views/Bericht_Form.h"

class CMemoEdit;
class wxButton;

class CBericht_Vorschau_Dialog : public CBericht_Form
{
public:
    static constexpr int kCmdFilePrint = 57607;
    static constexpr int kCmdFilePrintDirect = 57608;
    static constexpr int kCmdFilePrintPreview = 57609;

    static constexpr int kFontLarger = 5500;
    static constexpr int kCopyReport = 5501;
    static constexpr int kFontSmaller = 5502;
    static constexpr int kMemo = 5503;

    void SetTreeEntry(CTreeEntry* entry) override;
    CTreeEntry* GetEditedEntry() const override { return m_pEntry; }
    void EnableControls(BOOL enable) override;
    void LoadFromEntry() override;
    void SaveToEntry() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The report of the entry as it stands now; null without one.
    CBericht* GetReport() const override;
    // The print commands, then the commands every view handles.
    BOOL OnCommand(int commandId) override;
    CMemoEdit* GetMemo() const { return m_pMemo; }

    void OnFontLarger();
    void OnFontSmaller();
    void OnCopyReport();

protected:
    void CreateControls() override;
    void BuildLayout(CVerticalLayout& root) override;

private:
    // Gives the memo the fixed-pitch font at the option's height.
    void ApplyFont();
    void PostUpdateDocument();

    CBericht_Vorschau* m_pEntry = nullptr;
    CString m_strPreview;
    wxButton* m_pLarger = nullptr;
    wxButton* m_pSmaller = nullptr;
    wxButton* m_pCopy = nullptr;
    CMemoEdit* m_pMemo = nullptr;
};
