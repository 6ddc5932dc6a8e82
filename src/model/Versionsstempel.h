#pragma once
// A plain serialisable record of two dates and four integers.

#include "platform/Object.h"
#include "platform/OleDateTime.h"

class CVersionsstempel : public CObject
{
    DECLARE_SERIAL(CVersionsstempel)

public:
    CVersionsstempel() = default;
    // Copies travel through the archive form, as every model object does.
    CVersionsstempel(const CVersionsstempel& other);
    CVersionsstempel& operator=(const CVersionsstempel& other);

    void Serialize(CArchive& ar) override;

    virtual COleDateTime GetFirstDate() const { return m_firstDate; }
    virtual void SetFirstDate(const COleDateTime& date) { m_firstDate = date; }
    virtual int GetA() const { return m_nA; }
    virtual void SetA(int value) { m_nA = value; }
    virtual COleDateTime GetSecondDate() const { return m_secondDate; }
    virtual void SetSecondDate(const COleDateTime& date) { m_secondDate = date; }
    virtual int GetB() const { return m_nB; }
    virtual void SetB(int value) { m_nB = value; }
    virtual int GetC() const { return m_nC; }
    virtual void SetC(int value) { m_nC = value; }
    virtual int GetD() const { return m_nD; }
    virtual void SetD(int value) { m_nD = value; }
    // A to D back to 0 and the current version to 1; the dates stay.
    virtual void Reset();
    // A new stamp read back from the archive form; the caller owns it.
    virtual CVersionsstempel* Clone() const;

    // Equal when both write the same bytes.
    BOOL IsEqual(const CVersionsstempel& other) const;

    int GetCurrentVersion() const { return m_nCurrentVersion; }
    void SetCurrentVersion(int version) { m_nCurrentVersion = version; }
    int GetStoreVersion() const { return m_nStoreVersion; }
    void SetStoreVersion(int version) { m_nStoreVersion = version; }

private:
    COleDateTime m_firstDate;
    int m_nA = 0;
    COleDateTime m_secondDate;
    int m_nB = 0;
    int m_nC = 0;
    int m_nD = 0;
    int m_nCurrentVersion = 1;
    int m_nStoreVersion = 1;
};
