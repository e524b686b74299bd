# The official sun table is compiled from its CSV so that nobody edits the numbers by hand.
set(JW_SUN_TABLE_CSV ${CMAKE_CURRENT_SOURCE_DIR}/data/sun_official_table.csv)
set(JW_SUN_TABLE_CPP ${CMAKE_CURRENT_BINARY_DIR}/sun_official_table.cpp)
add_custom_command(
  OUTPUT ${JW_SUN_TABLE_CPP}
  COMMAND ${CMAKE_COMMAND} -DCSV=${JW_SUN_TABLE_CSV} -DOUT=${JW_SUN_TABLE_CPP}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/gen/sun_table.cmake
  DEPENDS ${JW_SUN_TABLE_CSV} ${CMAKE_CURRENT_SOURCE_DIR}/gen/sun_table.cmake
  COMMENT "Generating the official sun table"
  VERBATIM)
target_sources(jw_astro PRIVATE ${JW_SUN_TABLE_CPP})
