# Installs the build into a fresh prefix and checks what a Linux desktop needs: the programs,
# a valid menu entry that starts the installed program, and its icon.
# Run as: cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder to be> -P install_check.cmake
cmake_minimum_required(VERSION 3.25)

function(fail text)
  message(FATAL_ERROR "${text}")
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  fail("cmake --install failed:\n${output}")
endif()

set(desktop "${PREFIX}/share/applications/jahrweiser.desktop")
foreach(file IN ITEMS "${PREFIX}/bin/jahrweiser" "${PREFIX}/bin/jahrweiser-export" "${PREFIX}/bin/jahrweiser-daten" "${desktop}"
                      "${PREFIX}/share/icons/hicolor/scalable/apps/jahrweiser.svg")
  if(NOT EXISTS "${file}")
    fail("not installed: ${file}")
  endif()
endforeach()

file(STRINGS "${desktop}" entry)
foreach(line IN ITEMS "Name=Jahrweiser" "Exec=${PREFIX}/bin/jahrweiser" "Icon=jahrweiser"
                      "Categories=Office;Calendar;" "Type=Application")
  if(NOT line IN_LIST entry)
    fail("${desktop} lacks the line '${line}'")
  endif()
endforeach()

find_program(validate desktop-file-validate)
if(NOT validate)
  fail("desktop-file-validate is missing (Debian package desktop-file-utils)")
endif()
execute_process(COMMAND "${validate}" "${desktop}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
  fail("desktop-file-validate ${desktop}:\n${output}")
endif()

# The installed program runs from its new place.
execute_process(COMMAND "${PREFIX}/bin/jahrweiser-export" --help RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "--output")
  fail("the installed jahrweiser-export does not run: ${result}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
