/*
 * Makes comment skipping for this scanner use the slash-comment rule.
 */
#include "script/Scriptscanner.h"

CScriptscanner::~CScriptscanner() = default;

BOOL CScriptscanner::SkipComment()
{
    return SkipSlashComment();
}
