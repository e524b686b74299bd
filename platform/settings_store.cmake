# The settings store's native medium over QSettings.
if(TARGET Qt6::Core)
  add_library(jw_platform_settings STATIC ${CMAKE_CURRENT_SOURCE_DIR}/qt_settings_store.cpp)
  target_include_directories(jw_platform_settings PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(jw_platform_settings PUBLIC jw_settings Qt6::Core)
endif()
