# The official sun table.
jw_astro_table(sun_official_table.csv sun_table.cmake sun_official_table.cpp)
