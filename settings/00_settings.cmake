# The settings store and the calendar settings, without Qt. The native store is plugged in
# at run time (platform/qt_settings_store.h).
add_library(jw_settings STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/l_regist.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/einstell.cpp)
target_include_directories(jw_settings PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(jw_settings PUBLIC jw_core)
