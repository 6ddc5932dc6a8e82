#pragma once
// What the program does with a failed assertion of the GUI toolkit. The toolkit's own answer is a modal
// dialog that asks whether to stop, which a user cannot answer and which halts the window; the program
// writes the assertion to standard error instead, and to the day's log file when logging is on, and goes on.

class wxString;

// Writes the assertion to standard error and the log file; the toolkit's assertion handler.
void ReportToolkitAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                            const wxString& message);
// Makes ReportToolkitAssertion the toolkit's assertion handler.
void InstallToolkitAssertionReport();
