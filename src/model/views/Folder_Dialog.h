#pragma once
// CFolder_Dialog: the editor view of a folder: its name.

#include "model/views/TreeFormView.h"

class CFolder;
class CNotifyChangeEdit;
class CTransparentStatic;

class CFolder_Dialog : public CTreeFormView
{
public:
    static constexpr int kNameEdit = 1000;
    static constexpr int kNameLabel = 1001;

    CFolder_Dialog() = default;
    ~CFolder_Dialog() override;

    void SetTreeEntry(CTreeEntry* entry) override;
    CTreeEntry* GetEditedEntry() const override;
    void EnableControls(BOOL enable) override;
    void LoadFromEntry() override;
    void SaveToEntry() override;
    void DoDataExchange(CDataExchange* pDX) override;
    UINT GetTitleId() const override { return 11045; }

    virtual CString GetFolderName() const { return m_strName; }
    virtual void SetFolderName(const CString& name) { m_strName = name; }
    // An object the view owns and deletes when its window goes.
    virtual CObject* GetOwnedObject() const { return m_pOwnedObject; }
    virtual void SetOwnedObject(CObject* object) { m_pOwnedObject = object; }
    virtual CFolder* GetFolder() const { return m_pFolder; }
    virtual void SetFolder(CFolder* folder) { m_pFolder = folder; }

protected:
    void CreateControls() override;
    void BuildLayout(CVerticalLayout& root) override;

private:
    CString m_strName;
    CObject* m_pOwnedObject = nullptr;
    CFolder* m_pFolder = nullptr;
    CTransparentStatic* m_pLabel = nullptr;
    CNotifyChangeEdit* m_pEdit = nullptr;
};
