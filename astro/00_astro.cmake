# Plain C++ without Qt: computed sun, official sun table, moon phases.
# Generated tables are added by the gen_*.cmake fragments beside this one.
file(GLOB JW_ASTRO_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
add_library(jw_astro STATIC ${JW_ASTRO_SOURCES})
target_include_directories(jw_astro PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
target_link_libraries(jw_astro PUBLIC jw_core)
