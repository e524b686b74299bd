# Writes the C++ definition of LunationTable from the lunation table CSV.
# Run as: cmake -DCSV=<lunation_table.csv> -DOUT=<generated .cpp> -P gen_lunation_table.cmake
# Input line (header first):
#   0,29.819270833333333,true,29.575150462962963,29.430659722222222,false,29.661886574074074
#   = row, New, SolarEclipse, FirstQuarter, Full, LunarEclipse, LastQuarter (days, true/false)
# The lengths are copied digit for digit as long double literals, so nothing is lost on the way.
if(NOT DEFINED CSV OR NOT DEFINED OUT)
  message(FATAL_ERROR "usage: cmake -DCSV=<csv> -DOUT=<cpp> -P gen_lunation_table.cmake")
endif()
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/csv_table.cmake)

set(length "2[89]\\.[0-9]+")  # a lunation lies between 29.18 and 29.93 days
set(flag "(true|false)")
jw_read_csv_rows("${CSV}"
  HEADER "row,New,SolarEclipse,FirstQuarter,Full,LunarEclipse,LastQuarter"
  FIELDS "[0-9]+,${length},${flag},${length},${length},${flag},${length}"
  FIRST_ROW 0
  ROWS 500
  OUT rows)

set(body "")
foreach(row IN LISTS rows)
  string(REPLACE "," ";" f "${row}")
  list(GET f 0 number)
  list(GET f 1 new)
  list(GET f 2 solar)
  list(GET f 3 first)
  list(GET f 4 full)
  list(GET f 5 lunar)
  list(GET f 6 last)
  string(APPEND body "    {${new}L, ${solar}, ${first}L, ${full}L, ${lunar}, ${last}L},  // ${number}\n")
endforeach()

jw_write_generated("${OUT}"
"// Generated from astro/data/lunation_table.csv by cmake/gen_lunation_table.cmake. Do not edit;
// change the CSV instead.
#include \"astro/l_astromoon.h\"

// New, SolarEclipse, FirstQuarter, Full, LunarEclipse, LastQuarter
const LunationTableType LunationTable[LUNATION_TABLE_SIZE] = {
${body}};
")
