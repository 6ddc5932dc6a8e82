// System error texts come in the language of the process's message locale, and as UTF-8 even while the character
// set locale is still plain C, as it is in the unattended run.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <string>

#include "platform/SystemErrorText.h"

namespace
{
// Sets LC_MESSAGES and LC_CTYPE for the lifetime of the object.
class MessageLocale
{
public:
    MessageLocale() : m_messages(std::setlocale(LC_MESSAGES, nullptr)), m_ctype(std::setlocale(LC_CTYPE, nullptr)) {}
    ~MessageLocale()
    {
        std::setlocale(LC_MESSAGES, m_messages.c_str());
        std::setlocale(LC_CTYPE, m_ctype.c_str());
    }
    bool Use(const char* messages) { return std::setlocale(LC_MESSAGES, messages) && std::setlocale(LC_CTYPE, "C"); }

private:
    std::string m_messages;
    std::string m_ctype;
};

TEST(SystemErrorTextTest, TheReasonSpeaksTheMessageLocale)
{
    struct Case
    {
        const char* locale;
        int error;
        const char* text;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", ENOENT, "Datei oder Verzeichnis nicht gefunden"},
        {"de_DE.UTF-8", ENOSPC, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
        {"de_DE.UTF-8", 9999, "Unbekannter Fehler 9999"},
        {"C", ENOENT, "No such file or directory"},
        {"C", EISDIR, "Is a directory"},
    };
    for (const Case& c : cases)
    {
        MessageLocale locale;
        ASSERT_TRUE(locale.Use(c.locale)) << c.locale << " is not installed: scripts/install-deps.sh generates it";
        EXPECT_EQ(SystemErrorText(c.error), c.text) << c.locale << " " << c.error;
    }
}
}  // namespace
