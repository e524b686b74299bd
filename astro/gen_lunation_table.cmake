# The lunation table is compiled from its CSV so that nobody edits the numbers by hand.
set(JW_LUNATION_TABLE_CSV ${CMAKE_CURRENT_SOURCE_DIR}/data/lunation_table.csv)
set(JW_LUNATION_TABLE_CPP ${CMAKE_CURRENT_BINARY_DIR}/lunation_table.cpp)
add_custom_command(
  OUTPUT ${JW_LUNATION_TABLE_CPP}
  COMMAND ${CMAKE_COMMAND} -DCSV=${JW_LUNATION_TABLE_CSV} -DOUT=${JW_LUNATION_TABLE_CPP}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/gen/lunation_table.cmake
  DEPENDS ${JW_LUNATION_TABLE_CSV} ${CMAKE_CURRENT_SOURCE_DIR}/gen/lunation_table.cmake
  COMMENT "Generating the lunation table"
  VERBATIM)
target_sources(jw_astro PRIVATE ${JW_LUNATION_TABLE_CPP})
