# Reading of the CSV tables that the table generators compile into C++, shared by the
# gen_*.cmake scripts (run with cmake -P). A table has a header line, then one row per line
# (CR LF or LF; blank lines are skipped) whose first field is its running row number.

# jw_read_csv_rows(<csv> HEADER <header line> FIELDS <regex of one row> FIRST_ROW <n> ROWS <count>
#                  OUT <variable>)
# Checks the header, that every row matches the regex as a whole and that the rows are numbered
# FIRST_ROW, FIRST_ROW + 1, ... up to ROWS rows; stops the build with the line at fault
# otherwise. Sets <variable> to the rows, each a list of its fields.
function(jw_read_csv_rows csv)
  cmake_parse_arguments(ARG "" "HEADER;FIELDS;FIRST_ROW;ROWS;OUT" "" ${ARGN})
  file(STRINGS "${csv}" lines)
  list(POP_FRONT lines header)
  string(STRIP "${header}" header)
  if(NOT header STREQUAL ARG_HEADER)
    message(FATAL_ERROR "${csv}: unexpected header '${header}'")
  endif()

  set(row ${ARG_FIRST_ROW})
  set(rows "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^${ARG_FIELDS}$")
      message(FATAL_ERROR "${csv}: malformed line '${line}'")
    endif()
    string(REPLACE "," ";" fields "${line}")
    list(GET fields 0 number)
    if(NOT number EQUAL row)
      message(FATAL_ERROR "${csv}: row ${row} expected: '${line}'")
    endif()
    # Rows are kept as "a,b,c" inside the list; the caller splits them again.
    list(APPEND rows "${line}")
    math(EXPR row "${row} + 1")
  endforeach()

  list(LENGTH rows count)
  if(NOT count EQUAL ARG_ROWS)
    message(FATAL_ERROR "${csv}: ${ARG_ROWS} rows expected, ${count} found")
  endif()
  set(${ARG_OUT} "${rows}" PARENT_SCOPE)
endfunction()

# jw_write_generated(<file> <text>): writes the text, touching the file only when it changes,
# so that an unchanged table compiles nothing again.
function(jw_write_generated out text)
  file(WRITE "${out}.tmp" "${text}")
  file(COPY_FILE "${out}.tmp" "${out}" ONLY_IF_DIFFERENT)
  file(REMOVE "${out}.tmp")
endfunction()
