#pragma once
// A structure path: texts naming a path through the tree, two data notes, five values, a text, an index and
// an entry. Its archive form has six versions; each reads what its version holds.

#include "model/DataNote.h"
#include "platform/String.h"

class CTreeEntry;

class CStructurpath : public CStringArray
{
    DECLARE_SERIAL(CStructurpath)

public:
    CStructurpath() = default;
    CStructurpath(const CStructurpath& other);
    CStructurpath& operator=(const CStructurpath& other);
    bool operator==(const CStructurpath& other) const;
    // Deletes an entry that was read from an archive.
    ~CStructurpath() override;

    void Serialize(CArchive& ar) override;

    virtual int GetValue1() const { return m_nValue1; }
    virtual void SetValue1(int value) { m_nValue1 = value; }
    virtual int GetValue2() const { return m_nValue2; }
    virtual void SetValue2(int value) { m_nValue2 = value; }
    virtual int GetValue3() const { return m_nValue3; }
    virtual void SetValue3(int value) { m_nValue3 = value; }
    virtual int GetValue4() const { return m_nValue4; }
    virtual void SetValue4(int value) { m_nValue4 = value; }
    virtual int GetValue5() const { return m_nValue5; }
    virtual void SetValue5(int value) { m_nValue5 = value; }
    virtual CString GetText() const { return m_strText; }
    virtual void SetText(const CString& text) { m_strText = text; }
    virtual int GetIndex() const { return m_nIndex; }
    virtual void SetIndex(int index) { m_nIndex = index; }
    // An entry set here stays its setter's; one read from an archive belongs to the path.
    virtual CTreeEntry* GetEntry() const { return m_pEntry; }
    virtual void SetEntry(CTreeEntry* entry);
    // The entry's position in its owner list; -1 when the entry is not live or has no owner list.
    virtual void UpdateIndex();
    // Values 0, text empty, index 0, current version 6.
    virtual void Reset();
    virtual CStructurpath* Clone() const;

    CDataNote& NoteA() { return m_noteA; }
    CDataNote& NoteB() { return m_noteB; }
    int GetCurrentVersion() const { return m_nCurrentVersion; }
    int GetStoreVersion() const { return m_nStoreVersion; }
    void SetStoreVersion(int version) { m_nStoreVersion = version; }

private:
    void ReleaseEntry();

    CDataNote m_noteA;
    CDataNote m_noteB;
    int m_nValue1 = 0;
    int m_nValue2 = 0;
    int m_nValue3 = 0;
    int m_nValue4 = 0;
    int m_nValue5 = 0;
    CString m_strText;
    int m_nIndex = 0;
    CTreeEntry* m_pEntry = nullptr;
    bool m_bOwnsEntry = false;
    int m_nCurrentVersion = 6;
    int m_nStoreVersion = 6;
};
