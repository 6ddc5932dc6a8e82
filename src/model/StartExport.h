#pragma once
// CStartExport: the project's request to write every output file (the ribbon's conversion command). The project
// sends it down its tree; each export table that meets it writes its output file. It lives here, with its sender, so
// the project needs nothing of the tables that answer it.

#include "model/Spider.h"

class CStartExport : public CSpider
{
    QV_VISITOR_CLASS_ID
};
