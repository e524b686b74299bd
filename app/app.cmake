# The program jahrweiser and its command-line companion jahrweiser-export.
if(Qt6Widgets_FOUND AND TARGET Qt6::PrintSupport AND TARGET jw_main_form AND TARGET jw_yearsheet AND TARGET jw_tools_forms)
  # The visual style is compiled in from its style sheet.
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/emerald_light_slate.qss JW_STYLE_SHEET)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/style_data.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/style_data.cpp @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/emerald_light_slate.qss)

  add_library(jw_app STATIC ${CMAKE_CURRENT_SOURCE_DIR}/startup.cpp ${CMAKE_CURRENT_BINARY_DIR}/style_data.cpp)
  target_include_directories(jw_app PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(jw_app PUBLIC jw_main_form jw_einstell_form jw_tools_forms Qt6::Widgets)

  add_executable(jahrweiser ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(jahrweiser PRIVATE jw_app)

  add_executable(jahrweiser-export ${CMAKE_CURRENT_SOURCE_DIR}/export_main.cpp)
  target_link_libraries(jahrweiser-export PRIVATE jw_yearsheet jw_settings jw_platform_settings jw_platform_canvas
                        jw_platform_printer Qt6::Gui Qt6::PrintSupport)
endif()
