#pragma once

#ifdef _WIN32
#define TOVAN_EXPORT __declspec(dllexport)
#define TOVAN_IMPORT __declspec(dllimport)
#else
#define TOVAN_EXPORT __attribute__((visibility("default")))
#define TOVAN_IMPORT TOVAN_EXPORT
#endif

#ifdef TOVAN_BUILDING_CORE
#define TOVAN_CORE_API TOVAN_EXPORT
#else
#define TOVAN_CORE_API TOVAN_IMPORT
#endif
