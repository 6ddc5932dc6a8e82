#pragma once
// The one place where the program turns a system error number into the text the user reads. Every message that
// quotes a system error takes its reason from here, so all of them speak the language of the user's locale.

#include <string>

// The C library's text for the error number in the language of the process's LC_MESSAGES locale, as UTF-8
// whatever the character set of LC_CTYPE ("Datei oder Verzeichnis nicht gefunden" under de_DE, "No such file or
// directory" under C). An unknown number gives the library's text for it, which names the number.
std::string SystemErrorText(int error);
