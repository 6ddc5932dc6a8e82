#include "platform/SystemErrorText.h"

#include <libintl.h>

#include <cstring>

namespace
{
// The C library translates its messages into the character set of LC_CTYPE, which is plain ASCII until the
// program sets it, and would turn every umlaut into "?"; the program's texts are UTF-8 throughout.
void AskForUtf8Messages()
{
    static const bool asked = [] { return ::bind_textdomain_codeset("libc", "UTF-8") != nullptr; }();
    static_cast<void>(asked);
}
}  // namespace

std::string SystemErrorText(int error)
{
    AskForUtf8Messages();
    char buffer[256];
    // The GNU strerror_r returns the text, which is either in the buffer or one of the library's constants.
    return ::strerror_r(error, buffer, sizeof buffer);
}
