/*
 * Evaluates a string expression by joining each factor's text into the caller's buffer and then
 * filling in the date and time placeholders. The clock is a file-level function pointer that every
 * expression shares; SetClock swaps it and hands back the previous one, so a test can put the old
 * clock back. The placeholders are filled in on the joined text, not factor by factor.
 */
#include "script/strings/StringAusdruck.h"

#include "foundation/dates/DateFormat.h"
#include "script/strings/Stringfaktor.h"

namespace
{
// The system's current time by default; because every expression shares this pointer, a swapped
// clock stays in effect until it is set back.
CStringAusdruck::Clock g_clock = &COleDateTime::GetCurrentTime;
}  // namespace

CStringAusdruck::CStringAusdruck() = default;

CStringAusdruck::~CStringAusdruck() = default;

CString CStringAusdruck::PadNumber(int number, int width) const
{
    CString text;
    text.Format("%d", number);
    // Zeros go in front until the width is reached: PadNumber(7, 2) gives "07", and
    // PadNumber(2024, 2) stays "2024".
    while (CharCount(text) < width)
        text = "0" + text;
    return text;
}

CString& CStringAusdruck::Evaluate(CString& text, void* context) const
{
    text.Empty();
    // The same scratch buffer serves every factor, and each factor's returned text is appended.
    CString part;
    for (const auto& factor : m_factors)
        text += factor->Evaluate(part, context);
    // Because this runs on the joined text, a placeholder split across factors, such as "[DA" &
    // "Y]", is still replaced.
    text = FillPlaceholders(text);
    return text;
}

CString CStringAusdruck::FillPlaceholders(CString text) const
{
    // A text without "[" returns without reading the clock.
    if (text.Find('[') < 0)
        return text;
    // One reading of the clock for all placeholders, so that date and time belong together.
    const COleDateTime now = g_clock();
    text.Replace("[DATE]", DateToString(now));
    text.Replace("[TIME]", TimeToString(now));
    text.Replace("[DAY]", PadNumber(now.GetDay(), 2));
    text.Replace("[MONTH]", PadNumber(now.GetMonth(), 2));
    text.Replace("[YEAR]", PadNumber(now.GetYear(), 4));
    text.Replace("[HOUR]", PadNumber(now.GetHour(), 2));
    text.Replace("[MINUTE]", PadNumber(now.GetMinute(), 2));
    return text;
}

void CStringAusdruck::AddFactor(std::unique_ptr<CStringfaktor> factor)
{
    m_factors.push_back(std::move(factor));
}

CStringAusdruck::Clock CStringAusdruck::SetClock(Clock clock)
{
    Clock previous = g_clock;
    g_clock = clock;
    return previous;
}
