/*
 * Makes comment skipping for this scanner use the slash-comment rule.
 */
#include "script/BerichtScan.h"

CBerichtScan::~CBerichtScan() = default;

BOOL CBerichtScan::SkipComment()
{
    return SkipSlashComment();
}
