#pragma once
// The process-wide parse hooks: each rule named below tries its hook as its last alternative. All are empty at
// start; the page script sets the number and string factor hooks to read its variables. Whoever sets a hook
// keeps the previous one and puts it back, and does so while nothing is being parsed.

#include <memory>

class CMehrFaktor_Class;
class CMehrSummand_Class;
class CMehrVergleichSummand_Class;
class CScanner;
class CStringfaktor_Class;
class CVergleichFaktor_Class;
class CZahlFaktor_Class;
class CZeichenkette_Class;

template <class Element>
using ParseHook = std::unique_ptr<Element> (*)(CScanner& scanner);

extern ParseHook<CZahlFaktor_Class> NumberFactorHook;
extern ParseHook<CMehrFaktor_Class> MultiplicativeOperatorHook;
extern ParseHook<CMehrSummand_Class> AdditiveOperatorHook;
extern ParseHook<CStringfaktor_Class> StringFactorHook;
extern ParseHook<CZeichenkette_Class> PlainTextHook;
extern ParseHook<CVergleichFaktor_Class> ConditionFactorHook;
extern ParseHook<CMehrVergleichSummand_Class> ConnectorHook;
