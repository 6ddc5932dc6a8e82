#pragma once
// CTextDocumentContext: what the segments of a text document see while they are laid out: the running
// position, a value handed through, and the area (left, top, width, height) they may fill.

class CTextDocumentContext
{
public:
    virtual ~CTextDocumentContext() = default;

    virtual void GetPosition(int& x, int& y) const
    {
        x = m_x;
        y = m_y;
    }
    virtual void SetPosition(int x, int y)
    {
        m_x = x;
        m_y = y;
    }
    virtual int GetValue() const { return m_nValue; }
    virtual void SetValue(int value) { m_nValue = value; }
    virtual void GetArea(int& left, int& top, int& width, int& height) const
    {
        left = m_area[0];
        top = m_area[1];
        width = m_area[2];
        height = m_area[3];
    }
    virtual void SetArea(int left, int top, int width, int height)
    {
        m_area[0] = left;
        m_area[1] = top;
        m_area[2] = width;
        m_area[3] = height;
    }

private:
    int m_x = 0;
    int m_y = 0;
    int m_nValue = 0;
    int m_area[4] = {0, 0, 0, 0};
};
