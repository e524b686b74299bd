// The settings store's native medium for the whole run: the registry on Windows
// (settings/qt_settings_store.h; in a build without Qt, such as jahrweiser-export.exe, the same
// values through the system's calls, settings/registry_store.h), elsewhere the user's INI file,
// ~/.config/Fendrach/Jahrweiser.conf (settings/ini_store.h), which needs no Qt.
#pragma once

// Selects it (L_REGIST_SetBackend). Call once at start-up, before the settings are read.
void L_REGIST_UseNativeStore();
