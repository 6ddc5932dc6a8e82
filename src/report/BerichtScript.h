#pragma once
// CBerichtScript: a parsed page script. The page frame builds one for every page it draws, passes the report's page
// values in as variables, runs the statements on the page's device context and reads the values back.
//
// Script numbers are report units divided by the scale 4000/169; coordinates turn into device units by the scale,
// truncated towards zero. Every conversion to an int saturates, and a value that is not a number counts as 0.

#include <memory>
#include <vector>

#include "platform/String.h"
#include "script/variables/ScriptBase.h"

class CBericht_Steuerbefehl;
class CDC;
class CZeichenkette;

class CBerichtScript : public CScriptBase
{
public:
    // Report units per script unit.
    static constexpr double scale = 4000.0 / 169.0;
    // The rounds a WHILE or REPEAT loop runs at most.
    static constexpr int loopLimit = 100000;

    CBerichtScript();
    ~CBerichtScript() override;

    // Runs every statement in order on the context; returns the number of statements.
    virtual int Run(CDC& dc);
    // Runs every statement without drawing.
    virtual int Evaluate();
    virtual void SetSourceText(const CString& text) { m_sourceText = text; }
    virtual void SetStringVariable(const CString& name, const CString& text);
    virtual void SetNumberVariable(const CString& name, double value);
    // The value in report units, stored as script units.
    virtual void SetScaledVariable(const CString& name, int value);
    // The out value is left as it is when no variable has the name.
    virtual void GetStringVariable(const CString& name, CString& text) const;
    virtual void GetNumberVariable(const CString& name, double& value) const;
    virtual void GetIntVariable(const CString& name, int& value) const;
    virtual void GetScaledVariable(const CString& name, int& value) const;

    CString GetSourceText() const { return m_sourceText; }
    CString GetFileName() const { return m_fileName; }
    void SetFileName(const CString& name) { m_fileName = name; }
    // The folder against which BITMAP file names are resolved.
    CString GetBaseFolder() const { return m_baseFolder; }
    void SetBaseFolder(const CString& folder) { m_baseFolder = folder; }
    const CZeichenkette* GetTitle() const { return m_title.get(); }
    void SetTitle(std::unique_ptr<CZeichenkette> title);
    void AddStatement(std::unique_ptr<CBericht_Steuerbefehl> statement);
    int GetStatementCount() const { return static_cast<int>(m_statements.size()); }

    // The last variable of the script's own list with exactly that name, or null.
    CVariable* FindOwnVariable(const CString& name) const;
    // Tells the user once per script that a loop was stopped at the limit.
    void ReportLoopLimit();

    // A script number as an int: truncated towards zero, saturated at the int range, 0 for not-a-number and the
    // infinities (DeviceUnits).
    static int ToInt(double value);
    // A script coordinate in device units.
    static int ToDevice(double value) { return ToInt(value * scale); }

private:
    std::unique_ptr<CZeichenkette> m_title;
    std::vector<std::unique_ptr<CBericht_Steuerbefehl>> m_statements;
    CString m_baseFolder;
    CString m_sourceText;
    CString m_fileName;
    bool m_loopLimitReported = false;
};
