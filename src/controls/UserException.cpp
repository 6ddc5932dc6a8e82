/*
 * Registers the runtime class information of CUserException, with CException as its base.
 */
#include "controls/UserException.h"

IMPLEMENT_DYNAMIC(CUserException, CException)
