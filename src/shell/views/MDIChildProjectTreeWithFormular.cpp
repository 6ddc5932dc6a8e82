/*
 * The constructor builds the window for one tree document: a splitter with the project tree on the
 * left and a named form view on the right. OnCommand is the single path for commands, whether they
 * come from the main window or rise from the panes as menu events. A command goes to the tree
 * first, unless it is in the file range. A few ids are then swallowed, and the rest go to the
 * splitter. The destructor asks the tree to store the editor view.
 */
#include "shell/views/MDIChildProjectTreeWithFormular.h"

#include "controls/WxPch.h"
#include "platform/Exception.h"
#include "shell/views/FormViewRegistry.h"
#include "shell/views/MySplitterWnd.h"
#include "shell/views/ProjectTree.h"
#include "shell/views/ProjectWindowMessages.h"
#include "shell/views/StandardFormViews.h"

namespace
{
constexpr UINT kFileClose = 57602;
constexpr UINT kFileSaveAs = 57604;
constexpr UINT kFilePrint = 57607;
constexpr UINT kFilePrintPreview = 57609;
}  // namespace

CMDIChildProjectTreeWithFormular::CMDIChildProjectTreeWithFormular(wxWindow* parent, CTreeDocument* document)
    : wxPanel(parent, wxID_ANY), m_pDocument(document)
{
    // The form view is looked up by name on the next lines, so registration comes first.
    RegisterStandardFormViews();
    m_pSplitter = new CMySplitterWnd(this);
    m_pTree = new CProjectTree(m_pSplitter, document);
    wxWindow* right = CreateFormView("CProjekt_Dialog", m_pSplitter);
    m_pSplitter->SplitVertically(m_pTree, right, theProjectTreeWidth);
    m_pTree->SetSplitter(m_pSplitter);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pSplitter, 1, wxEXPAND);
    SetSizer(sizer);
    m_pTree->InitialUpdate();
    Bind(wxEVT_MENU, &CMDIChildProjectTreeWithFormular::OnMenuCommand, this);
}

void CMDIChildProjectTreeWithFormular::OnMenuCommand(wxCommandEvent& event)
{
    // An unhandled command is skipped so it can travel on to the parent windows.
    if (!OnCommand(static_cast<UINT>(event.GetId())))
        event.Skip();
}

CMDIChildProjectTreeWithFormular::~CMDIChildProjectTreeWithFormular()
{
    try
    {
        // The destructor must not throw, so a CException here is dropped and the stored edits may
        // be incomplete.
        m_pTree->StoreEditorView(TRUE);
    }
    catch (const CException&)
    {
    }
}

BOOL CMDIChildProjectTreeWithFormular::OnCommand(UINT commandId)
{
    // Ids from kFileClose to kFileSaveAs never reach the tree; kFilePrint and kFilePrintPreview
    // lie outside that range and do.
    if (commandId < kFileClose || commandId > kFileSaveAs)
    {
        if (m_pTree->OnCommand(commandId))
            return TRUE;
    }
    // These ids are reported as handled even when nothing acted on them, so they never reach the
    // splitter.
    if (commandId == ProjectMessage::UpdateDocument() || commandId == kFilePrint || commandId == kFilePrintPreview)
        return TRUE;
    return m_pSplitter->RouteCommand(commandId);
}
