# Installs the tree BUILD_DIR into a fresh folder STAGE and fails unless the editor, its desktop entry and its icon
# are where the freedesktop conventions put them and the entry passes desktop-file-validate.
# Run as: cmake -DBUILD_DIR=<tree> -DSTAGE=<folder> -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.22)
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()
set(entry "${STAGE}/share/applications/corvane.desktop")
foreach(expected IN ITEMS "${STAGE}/bin/Corvane" "${entry}" "${STAGE}/share/icons/hicolor/scalable/apps/corvane.svg")
  if(NOT EXISTS "${expected}")
    message(FATAL_ERROR "not installed: ${expected}")
  endif()
endforeach()
find_program(validate desktop-file-validate REQUIRED)
execute_process(COMMAND "${validate}" "${entry}" RESULT_VARIABLE valid OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT valid EQUAL 0 OR said MATCHES "error")
  message(FATAL_ERROR "the desktop entry does not validate:\n${said}")
endif()
file(REMOVE_RECURSE "${STAGE}")
