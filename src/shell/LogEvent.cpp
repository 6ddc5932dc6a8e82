#include "shell/LogEvent.h"

#include "foundation/DateParse.h"

CLogEvent::CLogEvent()
{
    MakeInvalidDate(m_time);
}
