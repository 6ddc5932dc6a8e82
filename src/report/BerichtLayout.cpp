// The page layout of a report: page breaks and the pass over every entry that lays out one page.

#include "report/Bericht.h"
#include "report/Berichteintrag.h"

// The lowest Y the body may reach: the page height less the bottom border, the footer height and
// the gap above the footer.
int CBericht::GetBottomLimit() const
{
    return GetMaxY() - GetBorderBottom() - GetHeightFooter() - GetSpaceAboveFooter();
}

// Resets Y to the body's top, counts the page, and sets m_beyondCurrentPage once the count passes
// the page being printed.
void CBericht::StartNewPage(CDC& dc, CBerichteintrag* entry)
{
    m_positionY = GetBorderTop() + GetHeightHeader() + GetSpaceBeneathHeader();
    m_pageCounter += 1;
    m_maxPage = m_pageCounter;
    if (entry)
        entry->OnNewPage(dc);
    if (m_pageCounter > m_currentPage)
        m_beyondCurrentPage = 1;
}

// Moves first, then breaks only if the new position lies past the bottom limit.
void CBericht::Advance(CDC& dc, int height, CBerichteintrag* entry)
{
    m_positionY += height;
    if (m_positionY > GetBottomLimit())
        StartNewPage(dc, entry);
}

// Breaks before the block when it would end past the limit; Y itself is not advanced.
void CBericht::EnsureSpace(CDC& dc, int height, CBerichteintrag* entry)
{
    if (m_positionY + height > GetBottomLimit())
        StartNewPage(dc, entry);
}

bool CBericht::IsAtPageStart() const
{
    return m_positionY == -(GetBorderTop() + GetHeightHeader() + GetSpaceBeneathHeader());
}

void CBericht::PrintPage(CDC& dc)
{
    SetPositionX(GetBorderLeft());
    SetPositionY(-(GetBorderTop() + GetHeightHeader() + GetSpaceBeneathHeader()));
    DrawPicture(dc);
    DrawPageFrame(dc);
    ForEachEntry("Messen", [&dc](CBerichteintrag& entry) { entry.Measure(dc); });
    ForEachEntry("Zeichnen", [&dc](CBerichteintrag& entry) { entry.Draw(dc); });
}
