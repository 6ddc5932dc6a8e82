#pragma once
// Comparing and testing texts. The comparisons give below 0, 0 or above 0, so they serve as sort comparators.

#include "platform/String.h"

// Byte-by-byte comparison of the unsigned bytes: -1, 0 or 1. For UTF-8 this is code-point order.
int CompareStr(const CString& a, const CString& b);
// Case-insensitive comparison in which only the ASCII letters are folded, whatever the C library's locale.
int CompareStrNoCase(const CString& a, const CString& b);
int CompareCStrNoCase(const char* a, const char* b);
// As CompareStr after every "\r" has been removed from both.
int CompareIgnoringCR(const CString& a, const CString& b);

// With ignoreCase both texts are upper-cased first.
BOOL BeginsWith(const CString& text, const CString& prefix, BOOL ignoreCase);
// Case-sensitive; TRUE for an empty prefix.
BOOL BeginsWithExact(const CString& text, const CString& prefix);
// Note the order: prefix first. TRUE for an empty prefix; letters compare without regard to case.
BOOL BeginsWithNoCase(const CString& prefix, const CString& text);
BOOL ContainsNoCase(const CString& text, const CString& part);
// TRUE when a is not empty and occurs in b, else whether b occurs in a (so an empty b gives TRUE).
BOOL EitherContainsNoCase(const CString& a, const CString& b);
