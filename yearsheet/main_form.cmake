# The main window and its Qt-free view arithmetic.
add_library(jw_zoom STATIC ${CMAKE_CURRENT_SOURCE_DIR}/zoom.cpp)
target_include_directories(jw_zoom PUBLIC ${CMAKE_SOURCE_DIR})

if(Qt6Widgets_FOUND AND TARGET Qt6::PrintSupport AND TARGET jw_yearsheet)
  add_library(jw_main_form STATIC ${CMAKE_CURRENT_SOURCE_DIR}/main_form.cpp)
  target_include_directories(jw_main_form PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(jw_main_form PUBLIC jw_zoom jw_yearsheet jw_einstell_form jw_settings
                        jw_platform_settings jw_platform_canvas jw_platform_printer
                        Qt6::Widgets Qt6::PrintSupport)
endif()
