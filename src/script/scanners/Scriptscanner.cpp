/*
 * The expression scanner skips comments by handing over to the base's SkipSlashComment.
 */
#include "script/scanners/Scriptscanner.h"

CScriptscanner::~CScriptscanner() = default;

BOOL CScriptscanner::SkipComment()
{
    return SkipSlashComment();
}
