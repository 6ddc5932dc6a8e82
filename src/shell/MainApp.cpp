/*
 * Runs the window-free start-up and shutdown around the one application object. InitCore calls its
 * steps in a fixed order, with logging first so that later steps can write to the log file. The
 * document template is made on demand by RegisterDocTemplate and reused by OpenDocumentFile, which
 * turns any failure into one sentence for the user. ExitInstance closes the documents and drops
 * the template before writing the log's closing line.
 */
#include "shell/MainApp.h"

#include <new>

#include "foundation/desktop/BaseGlobals.h"
#include "foundation/system/CommandLine.h"
#include "foundation/system/LogFile.h"
#include "foundation/system/SystemFolders.h"
#include "foundation/text/Placeholders.h"
#include "foundation/text/ResourceText.h"
#include "model/Document.h"
#include "model/ModelLog.h"
#include "model/TreeDocument.h"
#include "model/TreeImageList.h"
#include "platform/RegistryStore.h"
#include "shell/FileAssociation.h"
#include "shell/MultiDocTemplate.h"
#include "shell/ProfileSettings.h"
#include "shell/Registrations.h"
#include "shell/RegistryDefaults.h"

CmainApp theApp;

CmainApp::CmainApp() = default;

CmainApp::~CmainApp() = default;

void StartLogging()
{
    // The old log.txt is deleted only when the switch is given, so a run without it leaves the
    // file as it was.
    theLogFileFlag = HasSwitch("LOG") ? 1 : 0;
    if (theLogFileFlag)
        DeleteLogTxt();
    WriteLog("Start program");
}

void CmainApp::InitCore()
{
    StartLogging();
    InitRegistry();
    RegisterDocTemplate();
    RegisterSelectMessages();
    theTreeImageList.LoadImages();
    // Set only after LoadImages, so the pointer is published once the images are loaded.
    theTreeImages = &theTreeImageList;
    RegisterClipboardFormats();
}

void CmainApp::InitRegistry()
{
    // What the settings store has to tell, such as a damaged settings file it kept aside, goes to the log.
    CRegistryStore::Default().SetNoticeSink([](const std::string& text)
                                            { LogModelEvent(kFailureLogType, CString(text)); });
    // Runs after the notice sink is installed, so notices raised while the defaults are written
    // reach the log.
    WriteRegistryDefaults();
}

void CmainApp::RegisterDocTemplate()
{
    // The template is made once; a repeated call keeps it and only rewrites the file association.
    if (!m_pDocTemplate)
    {
        m_pDocTemplate = std::make_unique<CMultiDocTemplate>(5013, LoadStr(5013), "CXML_Quorvel_Dokument");
    }
    WriteFileAssociation(GetAppDataFolder(), GetModulePath());
}

PrinterSettings CmainApp::LoadPrinterSettings(const PrinterSettings& current) const
{
    PrinterSettings settings;
    settings.orientation = GetProfileInt("Printer", "dmOrientation", current.orientation);
    settings.copies = GetProfileInt("Printer", "dmCopies", current.copies);
    return settings;
}

void CmainApp::SavePrinterSettings(const PrinterSettings& settings) const
{
    WriteProfileInt("Printer", "dmOrientation", settings.orientation);
    WriteProfileInt("Printer", "dmCopies", settings.copies);
}

void CmainApp::RegisterSelectMessages()
{
    ::RegisterSelectMessages();
}

void CmainApp::RegisterClipboardFormats()
{
    ::RegisterClipboardFormats();
}

CDocument* CmainApp::OpenDocumentFile(const CString& path, CString* errorText, bool* outOfMemory)
{
    // Opening before InitCore still works because the template is made here on demand.
    if (!m_pDocTemplate)
        RegisterDocTemplate();
    CString reason;
    CDocument* document = nullptr;
    try
    {
        // The template reports its failures in reason and rethrows only bad_alloc, which is caught
        // below.
        document = m_pDocTemplate->OpenDocumentFile(path, &reason);
    }
    catch (const std::bad_alloc&)
    {
        // The half-read project is gone again; what it held is free.
        reason = "Der Arbeitsspeicher reicht nicht aus.";
        // The flag is only ever set to true, never cleared, so the caller must initialise it.
        if (outOfMemory)
            *outOfMemory = true;
    }
    // The window and the unattended run tell the user the same sentence.
    if (!document && errorText)
    {
        // When the template gave no reason, a generic one stands in so the sentence is never left
        // without one.
        if (reason.IsEmpty())
            reason = "Die Datei ist kein lesbares Quorvel-Projekt.";
        *errorText = FormatStr2("Die Projektdatei %1 konnte nicht gelesen werden: %2", path, reason);
    }
    return document;
}

void CmainApp::CloseAllDocuments()
{
    if (m_pDocTemplate)
        m_pDocTemplate->CloseAllDocuments();
}

int CmainApp::ExitInstance(int exitCode)
{
    // The template leaves the application's template list, which static destruction may have taken
    // down already by the time this object goes.
    CloseAllDocuments();
    m_pDocTemplate.reset();
    WriteLog("Exit program");
    return exitCode;
}

CTreeDocument* GetFirstTreeDocument()
{
    // Returns on the first match; documents of other classes are skipped.
    for (CDocument* document : GetOpenDocuments())
    {
        if (auto* tree = DynamicDownCast<CTreeDocument>(document))
            return tree;
    }
    return nullptr;
}
