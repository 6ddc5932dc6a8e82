/*
 * Constructs an event whose time is invalid until it is stamped.
 */
#include "shell/LogEvent.h"

#include "foundation/dates/DateParse.h"

CLogEvent::CLogEvent()
{
    MakeInvalidDate(m_time);
}
