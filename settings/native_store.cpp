/*
 * Chooses at compile time which store backs the settings and hands one function-local static
 * instance of it to L_REGIST_SetBackend, so the backend lives until program exit.
 */
#include "settings/native_store.h"

#if defined(_WIN32) && defined(JW_QT_SETTINGS)
#include "settings/qt_settings_store.h"
#elif defined(_WIN32)
#include "settings/registry_store.h"
#else
#include "settings/ini_store.h"
#endif

void L_REGIST_UseNativeStore() {
#if defined(_WIN32) && defined(JW_QT_SETTINGS)
  static QtSettingsStore Registry;
  L_REGIST_SetBackend(&Registry);
#elif defined(_WIN32)
  static RegistryStore Registry;
  L_REGIST_SetBackend(&Registry);
#else
  static IniStore UserFiles(IniStore::UserConfigHome());
  L_REGIST_SetBackend(&UserFiles);
#endif
}
