#pragma once
// ParseAttempt: the bookkeeping every parse function shares. It remembers where the attempt started and skips
// the whitespace in front of the element; on failure it records the error where the attempt failed (the
// scanner keeps the furthest one) and puts the scanner back where the attempt started.

#include <initializer_list>
#include <memory>

#include "foundation/text/Scanner.h"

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

// A keyword on its own: TRUE, FALSE, NULL.
template <class Body, class Base>
std::unique_ptr<Base> ParseKeyword(CScanner& scanner, const char* keyword)
{
    ParseAttempt attempt(scanner);
    if (!scanner.MatchKeyword(keyword))
        return attempt.Fail(ParseAttempt::kMissing);
    return attempt.Make<Body>();
}

// One sub-rule whose element the body wraps, such as a literal as a factor.
template <class Body, class Base, class Inner, std::unique_ptr<Inner> (*Rule)(CScanner&)>
std::unique_ptr<Base> ParseWrapped(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    std::unique_ptr<Inner> inner = Rule(scanner);
    if (!inner)
        return attempt.Fail(ParseAttempt::kMissing);
    return attempt.Make<Body>(std::move(inner));
}

// A keyword followed by a sub-rule: an operator and its right operand, AND or OR and its factor.
template <class Body, class Base, class Inner, std::unique_ptr<Inner> (*Rule)(CScanner&)>
std::unique_ptr<Base> ParseKeywordThen(CScanner& scanner, const char* keyword)
{
    ParseAttempt attempt(scanner);
    if (!scanner.MatchKeyword(keyword))
        return attempt.Fail(ParseAttempt::kMissing);
    std::unique_ptr<Inner> inner = Rule(scanner);
    if (!inner)
        return attempt.Fail(ParseAttempt::kMissing);
    return attempt.Make<Body>(std::move(inner));
}

// A keyword (none when empty), then a sub-rule in parentheses.
template <class Body, class Base, class Inner, std::unique_ptr<Inner> (*Rule)(CScanner&)>
std::unique_ptr<Base> ParseParenthesised(CScanner& scanner, const char* keyword)
{
    ParseAttempt attempt(scanner);
    if ((*keyword && !scanner.MatchKeyword(keyword)) || !scanner.MatchKeyword("("))
        return attempt.Fail(ParseAttempt::kMissing);
    std::unique_ptr<Inner> inner = Rule(scanner);
    if (!inner || !scanner.MatchKeyword(")"))
        return attempt.Fail(ParseAttempt::kMissing);
    return attempt.Make<Body>(std::move(inner));
}
