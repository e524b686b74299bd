# The lunation table.
jw_astro_table(lunation_table.csv lunation_table.cmake lunation_table.cpp)
