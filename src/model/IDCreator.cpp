/*
 * Defines the process's one id creator, constant-initialized through constinit.
 */
#include "model/IDCreator.h"

constinit CIDCreator theIDCreator;
