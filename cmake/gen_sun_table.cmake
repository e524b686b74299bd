# Writes the C++ definition of RaiseSetTimes from the official sun table.
# Run as: cmake -DCSV=<sun_official_table.csv> -DOUT=<generated .cpp> -P gen_sun_table.cmake
# Input line (header first):  1,101,727,1523  = row, day*100+month, sunrise, sunset (UT)
if(NOT DEFINED CSV OR NOT DEFINED OUT)
  message(FATAL_ERROR "usage: cmake -DCSV=<csv> -DOUT=<cpp> -P gen_sun_table.cmake")
endif()
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/csv_table.cmake)

jw_read_csv_rows("${CSV}"
  HEADER "row,label,sunrise,sunset"
  FIELDS "[0-9]+,[0-9]+,[0-9]+,[0-9]+"
  FIRST_ROW 1
  ROWS 366
  OUT rows)

# Days per month of a leap year, to check each row's label against its row number.
set(month_lengths 31 29 31 30 31 30 31 31 30 31 30 31)
set(month 1)
set(day 1)
set(body "")
foreach(row IN LISTS rows)
  string(REPLACE "," ";" f "${row}")
  list(GET f 0 number)
  list(GET f 1 label)
  list(GET f 2 rise)
  list(GET f 3 set_)
  math(EXPR want_label "${day} * 100 + ${month}")
  if(NOT label EQUAL want_label)
    message(FATAL_ERROR "${CSV}: row ${number} expected with label ${want_label}: '${row}'")
  endif()
  foreach(t IN ITEMS ${rise} ${set_})
    math(EXPR minute "${t} % 100")
    if(t GREATER_EQUAL 2400 OR minute GREATER_EQUAL 60)
      message(FATAL_ERROR "${CSV}: '${t}' is no time hour*100+minute in line '${row}'")
    endif()
  endforeach()
  if(rise GREATER_EQUAL set_)
    message(FATAL_ERROR "${CSV}: sunrise not before sunset in line '${row}'")
  endif()
  string(APPEND body "    {${label}, ${rise}, ${set_}},\n")

  math(EXPR day "${day} + 1")
  math(EXPR index "${month} - 1")
  list(GET month_lengths ${index} length)
  if(day GREATER length)
    set(day 1)
    math(EXPR month "${month} + 1")
  endif()
endforeach()

jw_write_generated("${OUT}"
"// Generated from astro/data/sun_official_table.csv by cmake/gen_sun_table.cmake; do not edit.
#include \"astro/sun_amt.h\"

const uint16_t RaiseSetTimes[ANZAHL_TABELLENZEILEN][3] = {
    // label, sunrise, sunset (hour * 100 + minute, UT)
${body}};
")
