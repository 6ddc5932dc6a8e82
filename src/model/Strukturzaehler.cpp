/*
 * An outline counter kept as a chain of owned levels linked through m_pNext; AddLevel,
 * RemoveLastLevel and Increment all act at the deepest level. Text puts the parent counter's text
 * in front of the level values, with dots between them, and Depth counts those dots.
 */
#include "model/Strukturzaehler.h"

#include "foundation/numbers/NumberFormat.h"

CStrukturzaehler::~CStrukturzaehler()
{
    delete m_pNext;
}

void CStrukturzaehler::SetNextLevel(CStrukturzaehler* next)
{
    if (next == m_pNext)
        return;
    delete m_pNext;
    m_pNext = next;
}

CStrukturzaehler* CStrukturzaehler::Deepest()
{
    CStrukturzaehler* level = this;
    while (level->m_pNext)
        level = level->m_pNext;
    return level;
}

CStrukturzaehler* CStrukturzaehler::AddLevel()
{
    CStrukturzaehler* level = new CStrukturzaehler;
    // The deepest level has no next level, so linking the new one there replaces nothing.
    Deepest()->m_pNext = level;
    return level;
}

void CStrukturzaehler::RemoveLastLevel()
{
    if (!m_pNext)
        return;
    CStrukturzaehler* beforeLast = this;
    // Stops at the level just before the last one; with two levels that is this one.
    while (beforeLast->m_pNext->m_pNext)
        beforeLast = beforeLast->m_pNext;
    delete beforeLast->m_pNext;
    beforeLast->m_pNext = nullptr;
}

void CStrukturzaehler::Increment()
{
    ++Deepest()->m_nValue;
}

CString CStrukturzaehler::Text() const
{
    CString text;
    if (m_pParent)
    {
        const CString parentText = m_pParent->Text();
        // An empty parent text adds no leading dot.
        if (!parentText.IsEmpty())
            text = parentText + ".";
    }
    text += IntToStr(m_nValue);
    for (const CStrukturzaehler* level = m_pNext; level; level = level->m_pNext)
        text += "." + IntToStr(level->m_nValue);
    return text;
}

int CStrukturzaehler::Depth() const
{
    // Example: a parent text "4" with levels 2 and 1 gives "4.2.1", which has two dots, so the
    // depth is 3.
    const CString text = Text();
    int depth = 1;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == '.')
            ++depth;
    return depth;
}
