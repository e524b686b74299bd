# jahrweiser-daten: the astronomical data tools on the command line.
if(TARGET jw_tools AND TARGET jw_platform_canvas)
  add_executable(jahrweiser-daten ${CMAKE_CURRENT_SOURCE_DIR}/daten_main.cpp)
  target_link_libraries(jahrweiser-daten PRIVATE jw_tools jw_platform_text_file jw_platform_canvas Qt6::Gui)
endif()
