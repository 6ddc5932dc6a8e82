#pragma once
// CSizeValue: the width of one grid column or the height of one grid row during a distribution.

class CSizeValue
{
public:
    explicit CSizeValue(int size = 0) : m_nSize(size) {}
    virtual ~CSizeValue() = default;

    // Set once the size is fixed for the current distribution.
    virtual int IsSettled() const { return m_nSettled; }
    virtual void SetSettled(int settled) { m_nSettled = settled; }
    virtual int GetSize() const { return m_nSize; }
    virtual void SetSize(int size) { m_nSize = size; }

private:
    int m_nSettled = 0;
    int m_nSize;
};
