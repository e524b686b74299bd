// windows.h for the tests that also use the settings store: the system's handle of the current
// user's root key kept as BENUTZER, then the root keys' macros dropped, since the store names
// them itself with the same numbers.
#pragma once

#include "core/windows_api.h"

inline const HKEY BENUTZER = HKEY_CURRENT_USER;

#undef HKEY_CLASSES_ROOT
#undef HKEY_CURRENT_USER
#undef HKEY_LOCAL_MACHINE
#undef HKEY_USERS
#undef HKEY_PERFORMANCE_DATA
#undef HKEY_CURRENT_CONFIG
#undef HKEY_DYN_DATA
