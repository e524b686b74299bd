# Constant tables compiled from CSV files, so that nobody edits the numbers by hand.
#
# jw_generate_table(<target> <generator> <csv> <generated .cpp>)
# Adds <generated .cpp>, written into the target's build folder by cmake/<generator>.cmake
# from <csv> (relative to the calling folder), to the sources of <target>; it is rewritten
# whenever the CSV or the generator changes.
function(jw_generate_table target generator csv cpp)
  set(in ${CMAKE_CURRENT_SOURCE_DIR}/${csv})
  set(script ${PROJECT_SOURCE_DIR}/cmake/${generator}.cmake)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${cpp})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DCSV=${in} -DOUT=${out} -P ${script}
    DEPENDS ${in} ${script} ${PROJECT_SOURCE_DIR}/cmake/csv_table.cmake
    COMMENT "Generating ${cpp}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
