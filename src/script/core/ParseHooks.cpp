/*
 * Defines the process-wide hook pointers. Each starts null, and ParseChoice skips a null hook, so
 * no rule gains an extra alternative until one is set.
 */
#include "script/core/ParseHooks.h"

ParseHook<CZahlFaktor_Class> NumberFactorHook = nullptr;
ParseHook<CMehrFaktor_Class> MultiplicativeOperatorHook = nullptr;
ParseHook<CMehrSummand_Class> AdditiveOperatorHook = nullptr;
ParseHook<CStringfaktor_Class> StringFactorHook = nullptr;
ParseHook<CZeichenkette_Class> PlainTextHook = nullptr;
ParseHook<CVergleichFaktor_Class> ConditionFactorHook = nullptr;
ParseHook<CMehrVergleichSummand_Class> ConnectorHook = nullptr;
