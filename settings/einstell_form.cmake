# The settings dialog (Qt widgets) over the Qt-free calendar settings.
if(Qt6Widgets_FOUND)
  add_library(jw_einstell_form STATIC ${CMAKE_CURRENT_SOURCE_DIR}/einstell_form.cpp)
  target_include_directories(jw_einstell_form PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(jw_einstell_form PUBLIC jw_settings jw_core Qt6::Widgets)
endif()
