# The Canvas drawing surface over QPainter (images, widgets, printer pages).
add_library(jw_platform_canvas STATIC ${CMAKE_CURRENT_SOURCE_DIR}/qt_canvas.cpp)
target_include_directories(jw_platform_canvas PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(jw_platform_canvas PUBLIC Qt6::Gui Qt6::PrintSupport)
