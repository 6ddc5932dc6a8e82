/*
 * The null value reports type code 0 and overrides nothing else.
 */
#pragma once
// CJsonNull: null.

#include "script/json/Json_Class.h"

class CJsonNull : public CJson_Class
{
public:
    int GetType() const override { return 0; }
};
