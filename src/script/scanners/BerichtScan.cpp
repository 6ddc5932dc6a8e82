/*
 * The report scanner skips comments by handing over to the base's SkipSlashComment.
 */
#include "script/scanners/BerichtScan.h"

CBerichtScan::~CBerichtScan() = default;

BOOL CBerichtScan::SkipComment()
{
    return SkipSlashComment();
}
