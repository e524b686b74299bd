# The main window and its Qt-free view arithmetic.
add_library(jw_zoom STATIC ${CMAKE_CURRENT_SOURCE_DIR}/zoom.cpp)
target_include_directories(jw_zoom PUBLIC ${CMAKE_SOURCE_DIR})

# Waits for the year sheet renderer, whose header it includes.
if(Qt6Widgets_FOUND AND TARGET Qt6::PrintSupport AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/draw_image.h)
  add_library(jw_main_form STATIC ${CMAKE_CURRENT_SOURCE_DIR}/main_form.cpp)
  target_include_directories(jw_main_form PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(jw_main_form PUBLIC jw_zoom jw_yearsheet jw_einstell_form jw_settings
                        jw_platform_settings jw_platform_canvas jw_platform_printer
                        Qt6::Widgets Qt6::PrintSupport)
endif()
