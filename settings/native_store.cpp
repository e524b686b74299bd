#include "settings/native_store.h"

#ifdef _WIN32
#include "settings/qt_settings_store.h"
#else
#include "settings/ini_store.h"
#endif

void L_REGIST_UseNativeStore() {
#ifdef _WIN32
  static QtSettingsStore Registry;
  L_REGIST_SetBackend(&Registry);
#else
  static IniStore UserFiles(IniStore::UserConfigHome());
  L_REGIST_SetBackend(&UserFiles);
#endif
}
