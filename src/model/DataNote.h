#pragma once
// CDataNote: the identity of a tree entry within its document and its date stamps, the date of its last
// change among them. Knows the archive versions 1 and 2, which share one layout.

#include "platform/Object.h"
#include "platform/OleDateTime.h"
#include "platform/String.h"

class EntryFieldList;

class CDataNote : public CObject
{
    DECLARE_SERIAL(CDataNote)

public:
    // Every stamp is the current local date and time.
    CDataNote();
    // Copies travel through the archive form; the store version follows the current version.
    CDataNote(const CDataNote& other);
    CDataNote& operator=(const CDataNote& other);
    // Equal when both write the same bytes into a partial archive.
    bool operator==(const CDataNote& other) const;

    void Serialize(CArchive& ar) override;

    virtual COleDateTime GetStamp1() const { return m_stamp1; }
    virtual void SetStamp1(const COleDateTime& date) { m_stamp1 = date; }
    virtual COleDateTime GetStamp2() const { return m_stamp2; }
    virtual void SetStamp2(const COleDateTime& date) { m_stamp2 = date; }
    virtual COleDateTime GetChangedOn() const { return m_changedOn; }
    virtual void SetChangedOn(const COleDateTime& date) { m_changedOn = date; }
    // The entry's id within its document; -1 marks an id not yet set.
    virtual int GetId() const { return m_nId; }
    virtual void SetId(int id) { m_nId = id; }
    virtual COleDateTime GetStamp4() const { return m_stamp4; }
    virtual void SetStamp4(const COleDateTime& date) { m_stamp4 = date; }
    // The type name of the entry the note belongs to.
    virtual CString GetTypeName() const { return m_strTypeName; }
    virtual void SetTypeName(const CString& name) { m_strTypeName = name; }
    virtual CString GetText() const { return m_strText; }
    virtual void SetText(const CString& text) { m_strText = text; }
    virtual int GetNumber() const { return m_nNumber; }
    virtual void SetNumber(int number) { m_nNumber = number; }
    // Stamps to now, texts empty, number 0, current version 2; the id stays.
    virtual void Reset();
    // A copy read back from a partial archive; the caller owns it.
    virtual CDataNote* Clone() const;

    int GetCurrentVersion() const { return m_nCurrentVersion; }
    void SetCurrentVersion(int version) { m_nCurrentVersion = version; }
    int GetStoreVersion() const { return m_nStoreVersion; }
    void SetStoreVersion(int version) { m_nStoreVersion = version; }

private:
    // The archive form, the same in versions 1 and 2; the note has no XML form and no properties.
    static const EntryFieldList& Fields();

    COleDateTime m_stamp1;
    COleDateTime m_stamp2;
    COleDateTime m_changedOn;
    int m_nId = 0;
    COleDateTime m_stamp4;
    CString m_strTypeName;
    CString m_strText;
    int m_nNumber = 0;
    int m_nCurrentVersion = 2;
    int m_nStoreVersion = 2;
};
