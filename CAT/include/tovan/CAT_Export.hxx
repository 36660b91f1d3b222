/*
 * Exports the CAT module's public symbols while the module itself is built, and imports them
 * elsewhere.
 */
#pragma once

#include <tovan/base/Base_Export.hxx>

#ifdef TOVAN_BUILDING_CAT
#define TOVAN_CAT_API TOVAN_EXPORT
#else
#define TOVAN_CAT_API TOVAN_IMPORT
#endif
