#pragma once
// A new project document beside a shown frame, for the tests of the entries' editor views: the views come from
// the registry and are bound, sized and updated as the project window does it.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include "model/DocTemplate.h"
#include "model/XML_Quorvel_Dokument.h"
#include "model/views/TreeFormView.h"
#include "platform/UserInterface.h"
#include "shell/views/FormViewRegistry.h"
#include "shell/views/StandardFormViews.h"
#include "support/TestSupport.h"

namespace qvtest
{
class FormViewFixture
{
public:
    // Installs the scripted user interface, opens a new project document and shows an empty frame for the views.
    void OpenDocument(const wxString& frameTitle, const wxSize& frameSize)
    {
        m_previousUi = SetUserInterface(&ui);
        document = new CXML_Quorvel_Dokument;
        docTemplate.AddDocument(document);
        ASSERT_TRUE(document->OnNewDocument());
        frame = new wxFrame(nullptr, wxID_ANY, frameTitle, wxDefaultPosition, frameSize);
        frame->Show();
    }

    // A new folder for the test's files under the temporary folder; CloseDocument removes it.
    void MakeFolder()
    {
        m_folder = std::make_unique<TempDir>();
        folder = m_folder->Path();
    }

    // The registered view of the entry in the frame, laid out; null when the entry's view is no TView.
    template <typename TView>
    TView* OpenView(CTreeEntry* entry, const wxSize& size)
    {
        RegisterStandardFormViews();
        auto* view = dynamic_cast<CTreeFormView*>(CreateFormView(entry->GetFormViewClass(), frame));
        if (!view)
            return nullptr;
        view->SetTreeEntry(entry);
        view->SetSize(0, 0, size.GetWidth(), size.GetHeight());
        document->AddView(view);
        view->OnInitialUpdate();
        m_views.push_back(view);
        return dynamic_cast<TView*>(view);
    }

    void CloseView(CTreeFormView* view)
    {
        const auto found = std::find(m_views.begin(), m_views.end(), view);
        if (found == m_views.end())
            return;
        m_views.erase(found);
        document->RemoveView(view);
        view->Destroy();
    }

    // Closes the views still open, the document and the frame, and puts the previous user interface back.
    void CloseDocument()
    {
        while (!m_views.empty())
            CloseView(m_views.back());
        delete document;
        document = nullptr;
        if (frame)
            frame->Close(true);
        frame = nullptr;
        wxTheApp->ProcessIdle();
        SetUserInterface(m_previousUi);
        m_folder.reset();
        folder.clear();
    }

    std::filesystem::path folder;
    CDocTemplate docTemplate;
    CScriptedUserInterface ui;
    CXML_Quorvel_Dokument* document = nullptr;
    wxFrame* frame = nullptr;

private:
    IUserInterface* m_previousUi = nullptr;
    std::vector<CTreeFormView*> m_views;
    std::unique_ptr<TempDir> m_folder;
};
}  // namespace qvtest
