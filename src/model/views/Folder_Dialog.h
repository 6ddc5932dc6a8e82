/*
 * Declares the folder's view as an entry form view that still shows entries of other classes, with
 * GetEntry null for them. The name lives in m_strName, readable through GetFolderName; the two ids
 * name the edit and its label.
 */
#pragma once
// CFolder_Dialog: the editor view of a folder: its name.

#include "model/Folder.h"
#include "model/views/EntryFormView.h"

class CNotifyChangeEdit;
class CTransparentStatic;

class CFolder_Dialog : public CEntryFormView<CFolder, ForeignEntry::Shown>
{
public:
    static constexpr int kNameEdit = 1000;
    static constexpr int kNameLabel = 1001;

    void EnableControls(BOOL enable) override;
    void LoadFromEntry() override;
    void SaveToEntry() override;
    void DoDataExchange(CDataExchange* pDX) override;
    UINT GetTitleId() const override { return 11045; }

    virtual CString GetFolderName() const { return m_strName; }
    virtual void SetFolderName(const CString& name) { m_strName = name; }

protected:
    void CreateControls() override;
    void BuildLayout(CVerticalLayout& root) override;

private:
    CString m_strName;
    CTransparentStatic* m_pLabel = nullptr;
    CNotifyChangeEdit* m_pEdit = nullptr;
};
