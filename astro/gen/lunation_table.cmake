# Writes the C++ definition of LunationTable from the lunation table CSV.
# Run as: cmake -DCSV=<lunation_table.csv> -DOUT=<generated .cpp> -P lunation_table.cmake
# Input line (header first, CR LF or LF):
#   0,29.819270833333333,true,29.575150462962963,29.430659722222222,false,29.661886574074074
#   = row, New, SolarEclipse, FirstQuarter, Full, LunarEclipse, LastQuarter (days, true/false)
# The lengths are copied digit for digit as long double literals, so nothing is lost on the way.
if(NOT DEFINED CSV OR NOT DEFINED OUT)
  message(FATAL_ERROR "usage: cmake -DCSV=<csv> -DOUT=<cpp> -P lunation_table.cmake")
endif()

set(rows_expected 500)

file(STRINGS "${CSV}" lines)
list(POP_FRONT lines header)
string(STRIP "${header}" header)
if(NOT header STREQUAL "row,New,SolarEclipse,FirstQuarter,Full,LunarEclipse,LastQuarter")
  message(FATAL_ERROR "${CSV}: unexpected header '${header}'")
endif()

set(length "(2[89]\\.[0-9]+)")  # a lunation lies between 29.18 and 29.93 days
set(flag "(true|false)")
set(expected_row 0)
set(body "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^([0-9]+),${length},${flag},${length},${length},${flag},${length}$")
    message(FATAL_ERROR "${CSV}: malformed line '${line}'")
  endif()
  if(NOT CMAKE_MATCH_1 EQUAL expected_row)
    message(FATAL_ERROR "${CSV}: row ${expected_row} expected: '${line}'")
  endif()
  string(APPEND body "    {${CMAKE_MATCH_2}L, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}L, "
                     "${CMAKE_MATCH_5}L, ${CMAKE_MATCH_6}, ${CMAKE_MATCH_7}L},  // ${expected_row}\n")
  math(EXPR expected_row "${expected_row} + 1")
endforeach()
if(NOT expected_row EQUAL rows_expected)
  message(FATAL_ERROR "${CSV}: ${rows_expected} rows expected, ${expected_row} found")
endif()

file(WRITE "${OUT}.tmp"
"// Generated from astro/data/lunation_table.csv by astro/gen/lunation_table.cmake. Do not edit;
// change the CSV instead.
#include \"astro/l_astromoon.h\"

// New, SolarEclipse, FirstQuarter, Full, LunarEclipse, LastQuarter
const LunationTableType LunationTable[LUNATION_TABLE_SIZE] = {
${body}};
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
