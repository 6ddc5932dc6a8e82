/*
 * Registers CMemoEdit with wx's runtime type information, deriving from CNotifyChangeEdit.
 */
#include "controls/MemoEdit.h"

wxIMPLEMENT_DYNAMIC_CLASS(CMemoEdit, CNotifyChangeEdit);
