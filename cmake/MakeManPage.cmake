# The manual page of the snapshot tool, made from its --help and --version by
# help2man with the sections of an include file, then compressed with gzip -9n.
# cmake -DHELP2MAN=... -DGZIP=... -DTOOL=... -DINCLUDE=... -DOUT=page.1.gz -P MakeManPage.cmake
# Optional, as the icon is: without help2man (or gzip), or when one fails, this
# warns and writes nothing, the build goes on and installing leaves the page out.
file(REMOVE "${OUT}")
if(NOT HELP2MAN)
  message(STATUS "help2man not found (package help2man): no manual page ${OUT}")
  return()
endif()
string(REGEX REPLACE "\\.gz$" "" page "${OUT}")
get_filename_component(dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
execute_process(COMMAND "${HELP2MAN}" --no-info --section=1 --include=${INCLUDE}
                        --output=${page} "${TOOL}"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE "${page}")
  message(WARNING "help2man failed (${rc}): no manual page ${OUT}. ${err}")
  return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DIN=${page} -DOUT=${OUT} -DGZIP=${GZIP}
                        -P ${CMAKE_CURRENT_LIST_DIR}/Gzip.cmake)
