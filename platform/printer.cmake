# The printer: one QPrinter for the run, documents, pages and their drawing surface.
if(TARGET Qt6::PrintSupport)
  add_library(jw_platform_printer STATIC ${CMAKE_CURRENT_SOURCE_DIR}/printer.cpp)
  target_include_directories(jw_platform_printer PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(jw_platform_printer PUBLIC jw_platform_canvas Qt6::Gui Qt6::PrintSupport)
endif()
