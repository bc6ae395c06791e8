# Zips a skin folder (without its tools/ folder) plus fonts under "Fonts/" into OUTPUT.
# Arguments: SKIN_DIR, STAGE_DIR, FONTS ("|"-separated paths), OUTPUT.
file(REMOVE_RECURSE "${STAGE_DIR}")
file(MAKE_DIRECTORY "${STAGE_DIR}/Fonts")
file(COPY "${SKIN_DIR}/" DESTINATION "${STAGE_DIR}" PATTERN "tools" EXCLUDE)
string(REPLACE "|" ";" font_list "${FONTS}")
foreach(font IN LISTS font_list)
  file(COPY "${font}" DESTINATION "${STAGE_DIR}/Fonts")
endforeach()
file(GLOB_RECURSE members RELATIVE "${STAGE_DIR}" "${STAGE_DIR}/*")
list(SORT members)
file(REMOVE "${OUTPUT}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E tar cf "${OUTPUT}" --format=zip -- ${members}
  WORKING_DIRECTORY "${STAGE_DIR}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Could not zip the skin in ${STAGE_DIR}")
endif()
