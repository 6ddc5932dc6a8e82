#pragma once
// Puts the date functions under one user locale for the lifetime of the object: LC_ALL and LC_TIME are
// removed, LANG is set, and the cached date pattern is forgotten on the way in and out.

#include "foundation/dates/DateFormat.h"
#include "support/TestSupport.h"

class DateTestLocale
{
public:
    explicit DateTestLocale(const char* lang)
        : m_all("LC_ALL", nullptr), m_time("LC_TIME", nullptr), m_lang("LANG", lang)
    {
        ResetDateFormatPattern();
    }
    ~DateTestLocale() { ResetDateFormatPattern(); }

private:
    qvtest::ScopedEnv m_all;
    qvtest::ScopedEnv m_time;
    qvtest::ScopedEnv m_lang;
};
