#pragma once
// A command session: one /bin/sh kept open, reading command lines from its standard input, one command at a
// time. After each command the shell prints the end marker on both output pipes; the command's answer is
// what came before it.

#include "foundation/processes/IOProcess.h"

class CDosCmd : public CIOProcess
{
    DECLARE_DYNAMIC(CDosCmd)

public:
    // Starts the shell at once.
    CDosCmd();
    ~CDosCmd() override;

    // Keeps the text as the partial text and marks the line as open.
    void AppendPartial(const CString& text) override;
    void AnalyseOutput() override;
    // Output received since the last end marker.
    virtual CString GetPartial() const;
    virtual void SetPartial(const CString& text);
    // Starts /bin/sh reading commands from its standard input, in the program's folder.
    virtual void Launch();

    // Runs the command line in the shell and gives what it wrote to standard output, carriage returns and
    // the line feeds at its end removed; its error output is in GetErrorText. When the shell is gone or the
    // command has not ended within the time-out, the error text says so and the answer is what arrived.
    CString Execute(const CString& commandLine);
    void ClearLines();

private:
    CString m_strPartial;
    // Set whenever the shell wrote something to its output.
    BOOL m_bOutputSeen = FALSE;
};
