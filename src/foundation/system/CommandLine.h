#pragma once
// The program's command line and the three questions asked of it: is a switch present, what value follows a
// switch, and what is the first argument (the project file). Nothing is parsed once and kept; every question
// reads the line anew.
//
// The line is one text, the arguments separated by blanks, as the program has always seen it. On this
// platform the program receives an argument vector instead, so the line is rebuilt from it with every
// argument that holds a blank (or is empty) put in double quotes; each argument keeps its value and blanks.
// A switch is written with "-" or "/". Since "/" also starts every absolute path here, an argument written
// with "/" counts as a switch only when it names one of the program's switches (ProgramSwitchNames):
// "/home/u/p.quorv" is a project file and "-s /home/u/in.csv" gives that path as the value of "s".

#include <vector>

#include "platform/SelfTest.h"
#include "platform/String.h"

// One command line and the questions asked of it.
class CCommandLine
{
public:
    CCommandLine() = default;
    explicit CCommandLine(const CString& line) : m_strLine(line) {}
    // The arguments after the program's name, rebuilt into one line.
    CCommandLine(int argc, const char* const* argv);

    const CString& GetLine() const { return m_strLine; }

    // TRUE when a blank-separated token equals "/" or "-" + name, compared without regard to case. Blanks
    // between double quotes do not separate; a switch written in double quotes is not found.
    BOOL HasSwitch(const CString& name) const;
    // The token after the switch, double quotes dropped; the default when the switch is missing, is the last
    // token, or is followed by an unquoted token that looks like a switch itself.
    CString StringParam(const CString& name, const CString& defaultValue) const;
    // The first token (double quotes kept) when it is not a switch; FALSE, argument untouched, otherwise or for
    // an empty line.
    BOOL GetFirstArgument(CString& argument) const;
    // The token with that 0-based index, quotes kept (empty when there is none).
    CString GetToken(int index) const;
    // The number of blanks in the line plus 1.
    int CountTokens() const;

    // Joins arguments into one line, quoting those that hold a blank or are empty.
    static CString BuildLine(const std::vector<CString>& arguments);
    // TRUE when the token is "/" followed by one of the program's switch names (any case).
    static BOOL IsProgramSlashSwitch(const CString& token);

private:
    CString m_strLine;
};

// The switch names the program reads.
const std::vector<CString>& ProgramSwitchNames();

// The running program's command line: the text after the program's name. The executable sets it from its
// arguments at start-up; the self-tests put their own lines in place for a while.
void SetCommandLineFromArgs(int argc, const char* const* argv);
void SetCommandLine(const CString& line);
CString GetCommandLine();

// The questions of CCommandLine, asked of the running program's command line.
BOOL HasSwitch(const CString& name);
CString StringParam(const CString& name, const CString& defaultValue);
BOOL GetFirstCommandLineArgument(CString& argument);
CString GetCommandLineToken(int index);
int CountCommandLineTokens();

class CTest_StringParam : public CSelfTestBase
{
public:
    BOOL Test_StringParam();
};
