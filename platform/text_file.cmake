# Text files as lists of lines, read with bounds and replaced whole (no Qt).
add_library(jw_platform_text_file STATIC ${CMAKE_CURRENT_SOURCE_DIR}/text_file.cpp)
target_include_directories(jw_platform_text_file PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(jw_platform_text_file PUBLIC jw_core)
