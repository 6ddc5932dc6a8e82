#pragma once
// CProjekt_Dialog: the editor view of the project root: the project's name, and two link buttons that create
// the first input table and the first export table. Each button shows only while the project lacks that kind
// of table and has no folders, so a new project leads the user to its first steps.

#include "model/Projekt.h"
#include "model/views/EntryFormView.h"

class CAktionButton;
class CNotifyChangeEdit;
class CTransparentStatic;

class CProjekt_Dialog : public CEntryFormView<CProjekt, ForeignEntry::Shown>
{
public:
    static constexpr int kNameEdit = 1000;
    static constexpr int kNameLabel = 1001;
    static constexpr int kNewSourceButton = 1002;
    static constexpr int kNewTargetButton = 1003;

    void EnableControls(BOOL enable) override;
    void LoadFromEntry() override;
    void SaveToEntry() override;
    void RecalculateView() override { UpdateButtons(); }
    void DoDataExchange(CDataExchange* pDX) override;
    UINT GetTitleId() const override { return 10010; }

    virtual CString GetProjektname() const { return m_strName; }
    virtual void SetProjektname(const CString& name) { m_strName = name; }

    // Shows "Neue Quelldatei" only while the project has neither input tables nor folders, "Neue Zieldatei"
    // only while it has neither export tables nor folders; lays the view out again when that changed.
    void UpdateButtons();
    void OnNewSourceFile();
    void OnNewTargetFile();

protected:
    void CreateControls() override;
    void BuildLayout(CVerticalLayout& root) override;

private:
    void NewTable(const char* listName);

    CString m_strName;
    CTransparentStatic* m_pLabel = nullptr;
    CNotifyChangeEdit* m_pEdit = nullptr;
    CAktionButton* m_pNewSource = nullptr;
    CAktionButton* m_pNewTarget = nullptr;
};
