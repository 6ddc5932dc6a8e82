#pragma once
// A PowerShell session: pwsh kept open, reading one line at a time from its standard input. After each line
// the session has pwsh print the end marker on both output pipes; the line's answer is what came before it.
// Without pwsh on PATH the session never starts, and every line fails at once with an error text that says
// so.

#include "foundation/processes/IOProcess.h"

class CPowershellCmd : public CIOProcess
{
    DECLARE_DYNAMIC(CPowershellCmd)

public:
    // Starts PowerShell at once.
    CPowershellCmd();
    ~CPowershellCmd() override;

    // Keeps the text as the partial text and marks the line as open.
    void AppendPartial(const CString& text) override;
    void AnalyseOutput() override;
    // Output received since the last end marker.
    virtual CString GetPartial() const;
    virtual void SetPartial(const CString& text);
    virtual void Launch();

    // Sends the line and gives its standard output, prompts, carriage returns and the line feeds at its end
    // removed. Its error output, or why it failed, is in the error text.
    CString SendCommand(const CString& line);
    // TRUE when the last line left an error text.
    BOOL HasError();
    // Every line given to this session, sent or refused, in order.
    const CStringArray& GetSentLines() const { return m_sentLines; }

protected:
    // Records a line that is not sent and makes the reason the error text. Always FALSE.
    BOOL RefuseLine(const CString& line, const CString& reason);

private:
    CString m_strPartial;
    CStringArray m_sentLines;
};
