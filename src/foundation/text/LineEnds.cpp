#include "foundation/text/LineEnds.h"

#include <algorithm>

CLineEndDecider::CLineEndDecider(std::optional<char> separator, Unit unit, std::size_t reach)
    : m_separator(separator), m_unit(unit), m_reach(reach)
{
    for (const char c : {'\r', '\n', '"'})
        m_endsField[static_cast<unsigned char>(c)] = true;
    if (separator)
        m_endsField[static_cast<unsigned char>(*separator)] = true;
}

std::size_t CLineEndDecider::See(std::string_view piece)
{
    if (m_decided)
        return piece.size();
    std::size_t ready = 0;
    if (!m_inWindow)
    {
        const char* first = FirstLineEnd(piece);
        ready = first != nullptr ? static_cast<std::size_t>(first - piece.data()) : piece.size();
        FollowQuotes(piece.substr(0, ready));
        if (first == nullptr)
            return ready;
        m_inWindow = true;
    }
    const std::size_t taken = TakeIntoWindow(piece.substr(ready));
    if (!m_decided)
        return ready;
    m_beyond = piece.size() - ready - taken;
    return piece.size();
}

void CLineEndDecider::End()
{
    if (!m_decided)
        Decide();
}

void CLineEndDecider::StartAtFirstLineEnd(bool insideQuotes, bool afterQuoteInside)
{
    m_inWindow = true;
    m_quotes = afterQuoteInside ? Quotes::Closing : insideQuotes ? Quotes::Inside : Quotes::Field;
}

// Follows the quotes through text before the first line end, which holds none: only the quotes and the separators
// before them matter there, so the text is searched for quotes rather than stepped through.
void CLineEndDecider::FollowQuotes(std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end)
    {
        if (m_quotes == Quotes::Inside)
        {
            const auto* quote = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
            if (quote == nullptr)
                return;
            m_quotes = Quotes::Closing;
            p = quote + 1;
            continue;
        }
        if (m_quotes == Quotes::Closing)
        {
            if (*p == '"')
            {
                m_quotes = Quotes::Inside;
                ++p;
                continue;
            }
            m_quotes = Quotes::Field;
        }
        // Outside quotes: a field starts after a separator, and the next quote opens a value only there.
        const auto* quote = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
        const char* const before = quote ? quote : end;
        if (before > p)
            m_quotes = m_separator && before[-1] == *m_separator ? Quotes::FieldStart : Quotes::Field;
        if (quote == nullptr)
            return;
        m_quotes = m_quotes == Quotes::FieldStart ? Quotes::Inside : Quotes::Field;
        p = quote + 1;
    }
}

// The window ends after its kReach-th character, with that character's last byte; a line feed right after a
// carriage return as its last character belongs to it.
std::size_t CLineEndDecider::TakeIntoWindow(std::string_view piece)
{
    std::size_t i = 0;
    bool complete = false;
    if (m_unit == Unit::Byte)
    {
        i = std::min(piece.size(), m_reach - m_windowChars);
        m_windowChars += i;
        complete = i < piece.size();
    }
    for (; !complete && i < piece.size(); ++i)
    {
        const bool starts = m_unit == Unit::Byte || (static_cast<unsigned char>(piece[i]) & 0xC0) != 0x80;
        if (!starts)
            continue;
        if (m_windowChars == m_reach)
        {
            complete = true;
            break;
        }
        ++m_windowChars;
    }
    if (complete && piece[i] == '\n' && (i > 0 ? piece[i - 1] : m_window.empty() ? '\0' : m_window.back()) == '\r')
        ++i;
    m_window.append(piece.substr(0, i));
    if (complete)
        Decide();
    return i;
}

// Whether a carriage return in the bytes has no line feed right after it.
bool CLineEndDecider::HasLoneCarriageReturn(std::string_view bytes)
{
    for (const char *p = bytes.data(), *end = p + bytes.size(); p < end; ++p)
    {
        p = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(end - p)));
        if (p == nullptr)
            return false;
        if (p + 1 == end || p[1] != '\n')
            return true;
    }
    return false;
}

void CLineEndDecider::Decide()
{
    m_decided = true;
    Count();
}

// Counts the line ends outside quotes in the window. Without a lone carriage return in it the line feeds keep the
// file whatever its quotes, so only such a window is stepped through.
void CLineEndDecider::Count()
{
    if (!HasLoneCarriageReturn(m_window))
        return;
    const std::string_view window = m_window;
    for (std::size_t i = 0; i < window.size();)
    {
        i = Skip(window, i);
        if (i < window.size())
            Step(window[i++]);
    }
    if (m_pendingCarriageReturn)
        ++m_loneCarriageReturns;
    m_carriageReturns = m_loneCarriageReturns > m_lineFeeds;
}

// Most characters change nothing: those inside a quoted value but its quote, and those in a field that neither end
// it nor end a line. Returns where the next one that may change something stands, from i on.
std::size_t CLineEndDecider::Skip(std::string_view text, std::size_t i) const
{
    if (m_pendingCarriageReturn)
        return i;
    if (m_quotes == Quotes::Inside)
    {
        const void* quote = std::memchr(text.data() + i, '"', text.size() - i);
        return quote ? static_cast<std::size_t>(static_cast<const char*>(quote) - text.data()) : text.size();
    }
    if (m_quotes == Quotes::Field)
    {
        while (i < text.size() && !m_endsField[static_cast<unsigned char>(text[i])])
            ++i;
    }
    return i;
}

// One character of the window.
void CLineEndDecider::Step(char c)
{
    // A carriage return outside quotes waits for the next character to tell a CR LF.
    if (m_pendingCarriageReturn)
    {
        m_pendingCarriageReturn = false;
        if (c == '\n')
        {
            ++m_lineFeeds;
            return;
        }
        ++m_loneCarriageReturns;
    }
    switch (m_quotes)
    {
        case Quotes::Inside:
            if (c == '"')
                m_quotes = Quotes::Closing;
            break;
        case Quotes::Closing:
            if (c == '"')
            {
                m_quotes = Quotes::Inside;
                break;
            }
            m_quotes = Quotes::Field;
            Outside(c);
            break;
        default:
            Outside(c);
            break;
    }
}

void CLineEndDecider::Outside(char c)
{
    if (c == '\n')
    {
        ++m_lineFeeds;
        m_quotes = Quotes::FieldStart;
    }
    else if (c == '\r')
    {
        m_pendingCarriageReturn = true;
        m_quotes = Quotes::FieldStart;
    }
    else if (m_separator && c == *m_separator)
        m_quotes = Quotes::FieldStart;
    else if (c == '"' && m_quotes == Quotes::FieldStart)
        m_quotes = Quotes::Inside;
    else
        m_quotes = Quotes::Field;
}
