// windows.h as the Windows parts of this program include it: without the min and max macros and
// the rarely used parts, and without the macro ReplaceFile, which would rename the function of
// that name in platform/safe_file.h.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#undef ReplaceFile
#endif
