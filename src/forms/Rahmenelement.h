#pragma once
// CRahmenelement: the frame part that the layout settings and the element groups are built on. Stored on its own
// it is an entry without fields, label, editor view, clipboard format or context menu.

#include "forms/FormEntry.h"
#include "model/EntryFields.h"

class CRahmenelement : public CFormEntry
{
    DECLARE_SERIAL(CRahmenelement)

public:
    CRahmenelement() = default;

    // The version and the data note.
    void Serialize(CArchive& ar) override;
    CString GetTreeLabel() const override { return CString(); }
    CString GetHelpPage() const override { return ".htm"; }
    void ResetToDefaults() override { ResetFormEntry(); }
    const EntryFieldList& GetFields() const override;
    // The frame element has no clipboard format: nothing to put on the clipboard.
    COleDataSource* CreateDataSource() override { return nullptr; }

    int GetFrameStoreVersion() const { return m_nFrameStoreVersion; }

private:
    int m_nFrameStoreVersion = 1;
};
