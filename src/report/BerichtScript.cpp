/*
 * Runs a parsed page script and moves values between the report and its variables. Run and
 * Evaluate walk the statements in order, with and without drawing. Every setter and getter looks
 * names up in the script's own list from the back, so the newest variable of a name wins; a setter
 * reuses it and only a missing name gets a new variable.
 */
#include "report/BerichtScript.h"

#include "foundation/desktop/ShellServices.h"
#include "layout/DC.h"
#include "report/Bericht_Steuerbefehl.h"
#include "script/strings/Zeichenkette.h"
#include "script/variables/var_Zahl_Array.h"
#include "script/variables/var_string_Array.h"

CBerichtScript::CBerichtScript() = default;
CBerichtScript::~CBerichtScript() = default;

void CBerichtScript::SetTitle(std::unique_ptr<CZeichenkette> title)
{
    m_title = std::move(title);
}

void CBerichtScript::AddStatement(std::unique_ptr<CBericht_Steuerbefehl> statement)
{
    m_statements.push_back(std::move(statement));
}

int CBerichtScript::Run(CDC& dc)
{
    for (const auto& statement : m_statements)
        statement->Execute(dc, *this);
    return GetStatementCount();
}

int CBerichtScript::Evaluate()
{
    for (const auto& statement : m_statements)
        statement->Evaluate(*this);
    return GetStatementCount();
}

CVariable* CBerichtScript::FindOwnVariable(const CString& name) const
{
    // The const_cast only reaches GetVariables; the list is read here, not changed.
    VariableList& variables = const_cast<CBerichtScript*>(this)->GetVariables();
    for (auto it = variables.rbegin(); it != variables.rend(); ++it)
    {
        if ((*it)->GetName() == name)
            return it->get();
    }
    return nullptr;
}

void CBerichtScript::SetStringVariable(const CString& name, const CString& text)
{
    if (CVariable* variable = FindOwnVariable(name))
    {
        // An existing variable keeps its kind; only its element 0 is overwritten.
        variable->SetText(0, text);
        return;
    }
    auto variable = std::make_unique<Cvar_string_Array>(name);
    variable->SetCurrentIndex(0);
    variable->SetText(0, text);
    GetVariables().push_back(std::move(variable));
}

void CBerichtScript::SetNumberVariable(const CString& name, double value)
{
    if (CVariable* variable = FindOwnVariable(name))
    {
        variable->SetValue(0, value);
        return;
    }
    auto variable = std::make_unique<Cvar_Zahl_Array>(name);
    // New number variables made here have 0 decimals, whereas a NUMBER declaration defaults to 2.
    variable->SetDecimals(0);
    variable->SetCurrentIndex(0);
    variable->SetValue(0, value);
    GetVariables().push_back(std::move(variable));
}

void CBerichtScript::SetScaledVariable(const CString& name, int value)
{
    // Example: 1000 report units become 1000 / (4000 / 169) = 42.25 script units.
    SetNumberVariable(name, value / scale);
}

void CBerichtScript::GetStringVariable(const CString& name, CString& text) const
{
    if (const CVariable* variable = FindOwnVariable(name))
        text = variable->GetText(0);
}

void CBerichtScript::GetNumberVariable(const CString& name, double& value) const
{
    if (const CVariable* variable = FindOwnVariable(name))
        value = variable->GetValue(0);
}

void CBerichtScript::GetIntVariable(const CString& name, int& value) const
{
    if (const CVariable* variable = FindOwnVariable(name))
        value = ToInt(variable->GetValue(0));
}

void CBerichtScript::GetScaledVariable(const CString& name, int& value) const
{
    // Multiplies by the scale and truncates towards zero, so a fraction of a device unit is lost.
    if (const CVariable* variable = FindOwnVariable(name))
        value = ToDevice(variable->GetValue(0));
}

void CBerichtScript::ReportLoopLimit()
{
    // The flag lives on the script object, and the page frame builds a new script for each page,
    // so the message can come once per page.
    if (m_loopLimitReported)
        return;
    m_loopLimitReported = true;
    CString message;
    message.Format("Eine Schleife im Seitenskript %s wurde nach %d Durchläufen abgebrochen.", m_fileName.c_str(),
                   loopLimit);
    ReportError(message, CString(), 1);
}

int CBerichtScript::ToInt(double value)
{
    return DeviceUnits(value);
}
