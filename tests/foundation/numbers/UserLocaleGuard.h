#pragma once
// Points the user's number conventions at a chosen locale for the lifetime of the object, and lets the next
// reader see the real environment again afterwards.

#include "foundation/numbers/LocaleNumbers.h"
#include "support/TestSupport.h"

class UserLocaleGuard
{
public:
    // Null leaves a variable unset.
    explicit UserLocaleGuard(const char* lang, const char* lcNumeric = nullptr, const char* lcAll = nullptr)
        : m_all("LC_ALL", lcAll), m_numeric("LC_NUMERIC", lcNumeric), m_lang("LANG", lang)
    {
        ResetLocaleCache();
    }
    ~UserLocaleGuard() { ResetLocaleCache(); }
    UserLocaleGuard(const UserLocaleGuard&) = delete;
    UserLocaleGuard& operator=(const UserLocaleGuard&) = delete;

private:
    qvtest::ScopedEnv m_all;
    qvtest::ScopedEnv m_numeric;
    qvtest::ScopedEnv m_lang;
};
