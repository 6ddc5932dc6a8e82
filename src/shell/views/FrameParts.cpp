/*
 * Gives the main frame two factories. One makes a project window only for a CTreeDocument and
 * returns null for any other document; the other creates a log pane and returns it.
 */
#include "shell/views/FrameParts.h"

#include "controls/WxPch.h"
#include "model/TreeDocument.h"
#include "shell/views/DockLog.h"
#include "shell/views/MDIChildProjectTreeWithFormular.h"
#include "shell/views/MainFrame.h"

void InstallDocumentWindowFactories()
{
    CMainFrame::SetDocumentWindowFactory(
        [](wxWindow* parent, CDocument* document) -> wxWindow*
        {
            auto* tree = dynamic_cast<CTreeDocument*>(document);
            return tree ? new CMDIChildProjectTreeWithFormular(parent, tree) : nullptr;
        });
    CMainFrame::SetLogPaneFactory(
        [](wxWindow* parent) -> wxWindow*
        {
            auto* pane = new CDockLog;
            pane->Create(parent);
            return pane;
        });
}
