/*
 * Registers runtime class information only, without serial creation.
 */
#include "importexport/TextFileDefinition.h"

IMPLEMENT_DYNAMIC(CTextFileDefinition, CImportExportEntry)
