/*
 * Registers CSizeBarOptions for serialization and defines the single shared instance.
 */
#include "shell/SizeBarOptions.h"

#include "platform/Archive.h"

IMPLEMENT_SERIAL(CSizeBarOptions, CObject, 1)

CSizeBarOptions theSizeBarOptions;
