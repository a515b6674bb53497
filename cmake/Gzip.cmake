# Compresses a file as Debian wants it in a package: gzip -9n (best
# compression, no name and time stamp in the header, so the same file gives the
# same bytes). cmake -DIN=... -DOUT=... -DGZIP=... -P Gzip.cmake
# Optional, as the icon is: without gzip this warns and writes nothing.
file(REMOVE "${OUT}")
if(NOT GZIP)
  message(WARNING "gzip not found: no ${OUT}")
  return()
endif()
get_filename_component(dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
execute_process(COMMAND "${GZIP}" -9 -n -c "${IN}" OUTPUT_FILE "${OUT}.part" RESULT_VARIABLE rc)
if(rc EQUAL 0)
  file(RENAME "${OUT}.part" "${OUT}")
else()
  file(REMOVE "${OUT}.part")
  message(WARNING "gzip failed (${rc}): no ${OUT}")
endif()
