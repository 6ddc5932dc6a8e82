#pragma once
// CmainApp: the application object. It owns the start-up steps that need no window (logging, settings,
// the project document template with its file association, the registrations and the self-tests), the
// project template through which documents are opened, and the end of the run. The GUI's application calls
// these steps around the creation of its main frame; the unattended conversion calls them without any GUI.

#include <memory>

#include "platform/String.h"

class CDocument;
class CMultiDocTemplate;
class CTreeDocument;

// The printer settings the program keeps between runs: orientation (1 portrait, 2 landscape) and copies.
struct PrinterSettings
{
    int orientation = 1;
    int copies = 1;
};

class CmainApp
{
public:
    CmainApp();
    ~CmainApp();
    CmainApp(const CmainApp&) = delete;
    CmainApp& operator=(const CmainApp&) = delete;

    // The window-free part of the start-up, in its order: logging, settings, template and association,
    // select messages, tree images, clipboard formats. The self-tests are run by the caller.
    void InitCore();
    // The settings' key and every missing default.
    void InitRegistry();
    // The project template, then the ".quorv" association for the current user.
    void RegisterDocTemplate();
    void RegisterSelectMessages();
    void RegisterClipboardFormats();
    // The last start's printer settings, each with the current one as its default.
    PrinterSettings LoadPrinterSettings(const PrinterSettings& current) const;
    // Kept for the next start; the window calls it when the program ends.
    void SavePrinterSettings(const PrinterSettings& settings) const;

    CMultiDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }
    // Opens a project through the template (an open one is only returned); null on failure, with the sentence
    // for the user naming the file and the reason, and outOfMemory set when the memory did not suffice.
    CDocument* OpenDocumentFile(const CString& path, CString* errorText = nullptr, bool* outOfMemory = nullptr);
    // Closes every open document.
    void CloseAllDocuments();
    // Closes the documents, drops the template and writes "Exit program" to the log file; the result is the
    // process's exit code. Must run before the program returns from main.
    int ExitInstance(int exitCode = 0);

private:
    std::unique_ptr<CMultiDocTemplate> m_pDocTemplate;
};

extern CmainApp theApp;

// The first step of every start: the "LOG" switch sets the log-file flag, deletes "log.txt" and writes
// "Start program".
void StartLogging();
// The first open document that is a tree document, in template order; null when none is.
CTreeDocument* GetFirstTreeDocument();
