# Plain C++ without Qt: computed sun, official sun table, moon phases.
# Generated tables are added by the gen_*.cmake fragments beside this one.
file(GLOB JW_ASTRO_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
add_library(jw_astro STATIC ${JW_ASTRO_SOURCES})
target_include_directories(jw_astro PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
target_link_libraries(jw_astro PUBLIC jw_core)

# Compiles a constant table from its CSV with a cmake -P script in gen/, so that nobody edits
# the numbers by hand: jw_astro_table(<csv in data/> <script in gen/> <generated .cpp>).
function(jw_astro_table csv script cpp)
  set(in ${CMAKE_CURRENT_SOURCE_DIR}/data/${csv})
  set(gen ${CMAKE_CURRENT_SOURCE_DIR}/gen/${script})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${cpp})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DCSV=${in} -DOUT=${out} -P ${gen}
    DEPENDS ${in} ${gen}
    COMMENT "Generating ${cpp}"
    VERBATIM)
  target_sources(jw_astro PRIVATE ${out})
endfunction()
