#pragma once
// ParseAttempt: the bookkeeping every parse function shares. It remembers where the attempt started and skips
// the whitespace in front of the element; on failure it records the error where the attempt failed (the
// scanner keeps the furthest one) and puts the scanner back where the attempt started.

#include <initializer_list>
#include <memory>

#include "foundation/Scanner.h"

class ParseAttempt
{
public:
    // The parse codes: a missing keyword, punctuation or sub-expression; no alternative of a choice matched.
    static constexpr int kMissing = 15;
    static constexpr int kNoAlternative = 40;

    explicit ParseAttempt(CScanner& scanner) : m_scanner(scanner), m_start(scanner.GetPosition())
    {
        m_scanner.SkipWhitespace();
    }

    // A new element that begins where the attempt started, before the whitespace.
    template <class Element, class... Args>
    std::unique_ptr<Element> Make(Args&&... args) const
    {
        auto element = std::make_unique<Element>(std::forward<Args>(args)...);
        element->SetSourcePosition(m_start);
        return element;
    }

    int Start() const { return m_start; }

    std::nullptr_t Fail(int code) const
    {
        m_scanner.SkipWhitespace();
        m_scanner.SetError(1, code);
        m_scanner.SetPosition(m_start);
        return nullptr;
    }

private:
    CScanner& m_scanner;
    int m_start;
};

// A choice among alternatives, tried in order, with the rule's hook last: the first body that parses goes into a
// new handle. When none matches, the choice fails with kNoAlternative.
template <class Handle, class Body>
std::unique_ptr<Handle> ParseChoice(CScanner& scanner,
                                    std::initializer_list<std::unique_ptr<Body> (*)(CScanner&)> alternatives,
                                    std::unique_ptr<Body> (*hook)(CScanner&))
{
    ParseAttempt attempt(scanner);
    for (auto alternative : alternatives)
    {
        if (std::unique_ptr<Body> body = alternative(scanner))
            return attempt.Make<Handle>(std::move(body));
    }
    if (hook)
    {
        if (std::unique_ptr<Body> body = hook(scanner))
            return attempt.Make<Handle>(std::move(body));
    }
    return attempt.Fail(ParseAttempt::kNoAlternative);
}
