# The year sheet renderer, plain C++ on the Canvas interface (the main window adds its own piece).
add_library(jw_yearsheet STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/draw_image.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/moon_pictures.cpp)
target_include_directories(jw_yearsheet PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(jw_yearsheet PUBLIC jw_core jw_astro jw_settings)
