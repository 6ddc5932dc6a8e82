#pragma once
// An outline counter such as 1.2.3: a chain of levels, each with its value. A counter may hang below a parent
// counter whose text then leads its own ("4" and 2 give "4.2").

#include "platform/Object.h"
#include "platform/String.h"

class CStrukturzaehler : public CObject
{
public:
    CStrukturzaehler() = default;
    CStrukturzaehler(const CStrukturzaehler&) = delete;
    CStrukturzaehler& operator=(const CStrukturzaehler&) = delete;
    // Deletes the deeper levels.
    ~CStrukturzaehler() override;

    virtual int GetValue() const { return m_nValue; }
    virtual void SetValue(int value) { m_nValue = value; }
    // Not owned.
    virtual CStrukturzaehler* GetParentCounter() const { return m_pParent; }
    virtual void SetParentCounter(CStrukturzaehler* parent) { m_pParent = parent; }
    // Owned: setting a level deletes the one held before.
    virtual CStrukturzaehler* GetNextLevel() const { return m_pNext; }
    virtual void SetNextLevel(CStrukturzaehler* next);

    // Appends a level with the value 1 behind the deepest one and returns it.
    CStrukturzaehler* AddLevel();
    // Drops the deepest level; a single level stays.
    void RemoveLastLevel();
    // Adds 1 to the deepest level.
    void Increment();
    CString Text() const;
    // The number of levels in the text, the parent's included.
    int Depth() const;

private:
    CStrukturzaehler* Deepest();

    int m_nValue = 1;
    CStrukturzaehler* m_pParent = nullptr;
    CStrukturzaehler* m_pNext = nullptr;
};
