/*
 * Registers the three name views so the editor can open them for the session server, the users
 * folder and the sessions folder.
 */
#include "web/views/WebFolderViews.h"

#include "model/views/EditorViewList.h"

REGISTER_EDITOR_VIEW(CSessionServer_Dialog);
REGISTER_EDITOR_VIEW(CWebUsers_Dialog);
REGISTER_EDITOR_VIEW(CWebSessions_Dialog);
