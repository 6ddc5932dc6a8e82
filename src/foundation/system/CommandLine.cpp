/*
 * Keeps the running program's command line as one text behind a mutex. Each switch or value
 * question builds a fresh CCommandLine from a copy of that text. HasSwitch and GetFirstArgument
 * look at blank-separated fields of the raw line with the quotes kept, while StringParam splits
 * the line with quote handling of its own. An argument starting with "/" counts as a switch only
 * when it names an entry of ProgramSwitchNames, so absolute paths pass as values and project
 * files. A self-test swaps in sample lines and restores the real line afterwards.
 */
#include "foundation/system/CommandLine.h"

#include <mutex>

#include "foundation/text/StringSearch.h"
#include "platform/UserInterface.h"

namespace
{
// One token of SplitDroppingQuotes. The quoted flag tells StringParam not to take the text for a
// switch.
struct Token
{
    CString text;
    bool quoted = false;
};

// Splits at blanks outside double quotes and drops the quotes. A token that had quotes is kept even when
// empty and remembers that it was quoted; runs of blanks give no tokens.
std::vector<Token> SplitDroppingQuotes(const CString& line)
{
    std::vector<Token> tokens;
    Token current;
    bool inQuotes = false;
    auto finish = [&]
    {
        // A quoted token is kept even when it is empty, so "" becomes a value of its own rather
        // than vanishing.
        if (!current.text.IsEmpty() || current.quoted)
            tokens.push_back(current);
        current = Token();
    };
    for (char ch : line.view())
    {
        if (ch == '"')
        {
            // A quote may open or close in the middle of a token: ab"c d"e gives the single token
            // abc de.
            inQuotes = !inQuotes;
            if (inQuotes)
                current.quoted = true;
        }
        else if (ch == ' ' && !inQuotes)
            finish();
        else
            current.text += ch;
    }
    finish();
    return tokens;
}

bool IsAsciiLetter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

CString Upper(CString text)
{
    text.MakeUpper();
    return text;
}

bool MatchesSwitch(const CString& token, const CString& upperName)
{
    CString upper = Upper(token);
    // Both sides are upper-cased, so -mixedcase matches -MixedCase.
    return upper == "/" + upperName || upper == "-" + upperName;
}

// Guards s_line, which the free functions read and the self-test rewrites.
std::mutex s_lineMutex;
CString s_line;
}  // namespace

const std::vector<CString>& ProgramSwitchNames()
{
    static const std::vector<CString> names = {"s", "d", "p", "r", "NOUPDATE", "LOG", "Test", "Threadtest"};
    return names;
}

CCommandLine::CCommandLine(int argc, const char* const* argv)
{
    std::vector<CString> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    m_strLine = BuildLine(arguments);
}

CString CCommandLine::BuildLine(const std::vector<CString>& arguments)
{
    CString line;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        if (i > 0)
            line += ' ';
        const CString& argument = arguments[i];
        // For example, the arguments -s, my file.csv and an empty one give the line -s "my
        // file.csv" "".
        if (argument.IsEmpty() || argument.Find(' ') >= 0)
            line += '"' + argument + '"';
        else
            line += argument;
    }
    return line;
}

BOOL CCommandLine::IsProgramSlashSwitch(const CString& token)
{
    // A lone "/" or a token without a leading slash is never a switch. "/home/u" fails the name
    // check below, while "/threadtest" matches Threadtest.
    if (token.GetLength() < 2 || token[0] != '/')
        return FALSE;
    CString name = Upper(token.Mid(1));
    for (const CString& known : ProgramSwitchNames())
    {
        if (name == Upper(known))
            return TRUE;
    }
    return FALSE;
}

BOOL CCommandLine::HasSwitch(const CString& name) const
{
    CString upperName = Upper(name);
    int count = CountTokens();
    for (int i = 0; i < count; ++i)
    {
        if (MatchesSwitch(GetToken(i), upperName))
            return TRUE;
    }
    return FALSE;
}

CString CCommandLine::StringParam(const CString& name, const CString& defaultValue) const
{
    std::vector<Token> tokens = SplitDroppingQuotes(m_strLine);
    CString upperName = Upper(name);
    for (std::size_t i = 0; i < tokens.size(); ++i)
    {
        // The first occurrence of the switch decides, so with -dup value1 and later -dup value2
        // the result is value1.
        if (!MatchesSwitch(tokens[i].text, upperName))
            continue;
        // A switch in last place has no value.
        if (i + 1 == tokens.size())
            return defaultValue;
        const Token& value = tokens[i + 1];
        const CString& text = value.text;
        // A quoted value is taken as written, even "-weird/path", and so is a one-character text
        // such as "-".
        if (value.quoted || text.GetLength() < 2)
            return text;
        // A dash followed by a letter starts another switch, while "-5" is still taken as a value.
        if (text[0] == '-' && IsAsciiLetter(text[1]))
            return defaultValue;
        // Only known slash switches refuse to be a value, so "/home/u/in.csv" passes through.
        if (text[0] == '/' && IsAsciiLetter(text[1]) && IsProgramSlashSwitch(text))
            return defaultValue;
        return text;
    }
    return defaultValue;
}

BOOL CCommandLine::GetFirstArgument(CString& argument) const
{
    // An empty line has no first token to look at.
    if (m_strLine.IsEmpty())
        return FALSE;
    CString first = GetToken(0);
    // A leading dash makes any token a switch, while a leading slash does so only for a known
    // switch name.
    if (first.GetLength() > 0 && (first[0] == '-' || IsProgramSlashSwitch(first)))
        return FALSE;
    argument = first;
    return TRUE;
}

CString CCommandLine::GetToken(int index) const
{
    return GetField(m_strLine, index, ' ');
}

int CCommandLine::CountTokens() const
{
    return CountFields(m_strLine, ' ');
}

void SetCommandLineFromArgs(int argc, const char* const* argv)
{
    SetCommandLine(CCommandLine(argc, argv).GetLine());
}

void SetCommandLine(const CString& line)
{
    // The line is copied in and out under the mutex, so a reader never sees a half-written text.
    std::lock_guard lock(s_lineMutex);
    s_line = line;
}

CString GetCommandLine()
{
    std::lock_guard lock(s_lineMutex);
    return s_line;
}

BOOL HasSwitch(const CString& name)
{
    return CCommandLine(GetCommandLine()).HasSwitch(name);
}

CString StringParam(const CString& name, const CString& defaultValue)
{
    return CCommandLine(GetCommandLine()).StringParam(name, defaultValue);
}

BOOL GetFirstCommandLineArgument(CString& argument)
{
    return CCommandLine(GetCommandLine()).GetFirstArgument(argument);
}

CString GetCommandLineToken(int index)
{
    return CCommandLine(GetCommandLine()).GetToken(index);
}

int CountCommandLineTokens()
{
    return CCommandLine(GetCommandLine()).CountTokens();
}

BOOL CTest_StringParam::Test_StringParam()
{
    struct Case
    {
        const char* line;
        const char* name;
        const char* defaultValue;
        const char* expected;
        const char* description;
    };
    static const Case cases[] = {
        {"program.exe -param1 value1 -param2 value2", "param1", "default", "value1", "Einfacher Parameter mit Wert"},
        {"program.exe -file \"C:\\Temp\\My Documents\\test.txt\"", "file", "default",
         "C:\\Temp\\My Documents\\test.txt", "Parameter mit Leerzeichen in Anführungszeichen"},
        {"program.exe -lastparam finalvalue", "lastparam", "default", "finalvalue",
         "Parameter am Ende der Kommandozeile"},
        {"program.exe -param1 value1", "missingparam", "defaultvalue", "defaultvalue",
         "Nicht vorhandener Parameter gibt Default zurück"},
        {"program.exe -emptyParam -nextParam value", "emptyParam", "default", "default",
         "Parameter ohne Wert (nächstes Token ist ein Parameter)"},
        {"program.exe /slash value", "slash", "default", "value", "Parameter mit Slash-Präfix"},
        {"program.exe -dup value1 -other other -dup value2", "dup", "default", "value1",
         "Mehrere Parameter mit gleichem Namen"},
        {"program.exe -spaces \"  value with spaces  \"", "spaces", "default", "  value with spaces  ",
         "Parameter mit Leerzeichen am Anfang und Ende"},
        {"program.exe -complex \"C:\\Program Files (x86)\\My App\\data file.csv\"", "complex", "default",
         "C:\\Program Files (x86)\\My App\\data file.csv", "Komplexer Pfad mit Leerzeichen und Klammern"},
        {"", "param", "default", "default", "Leere Kommandozeile"},
        {"program.exe -empty \"\"", "empty", "default", "", "Parameter mit leerem Wert in Anführungszeichen"},
        {"program.exe -pathParam \"-weird/path\"", "pathParam", "default", "-weird/path",
         "Parameter mit Wert, der mit Bindestrich beginnt"},
        {"program.exe -MixedCase MixedValue", "mixedcase", "default", "MixedValue",
         "Parameter mit gemischter Groß-/Kleinschreibung"},
    };

    // The real line is saved here so that both the failing and the passing exit can put it back
    // before other self-tests read it.
    CString original = GetCommandLine();
    for (const Case& testCase : cases)
    {
        SetCommandLine(testCase.line);
        if (StringParam(testCase.name, testCase.defaultValue) != testCase.expected)
        {
            CString message;
            message.Format("StringParam-Test fehlgeschlagen: %s", testCase.description);
            GetUserInterface().MessageBox(message, "Quorvel", MB_OK | MB_ICONERROR);
            SetCommandLine(original);
            SetErrorText(message);
            return FALSE;
        }
    }
    SetCommandLine(original);
    return TRUE;
}

REGISTER_SELFTEST(CTest_StringParam, Test_StringParam)
