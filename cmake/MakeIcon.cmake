# Makes the 64x64 bitmap icon from the SVG: cmake -DSVG=... -DPNG=... -DRSVG=... -P MakeIcon.cmake
# The bitmap is optional. When the converter is missing or fails, this warns and
# writes nothing, and the build goes on; installing then leaves the bitmap out.
file(REMOVE "${PNG}")
if(NOT RSVG)
  message(STATUS "rsvg-convert not found (package librsvg2-bin): no 64x64 icon")
  return()
endif()
get_filename_component(dir "${PNG}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
execute_process(COMMAND "${RSVG}" --width 64 --height 64 --keep-aspect-ratio --format png
                        --output "${PNG}.part" "${SVG}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc EQUAL 0 AND EXISTS "${PNG}.part")
  file(RENAME "${PNG}.part" "${PNG}")
else()
  file(REMOVE "${PNG}.part")
  message(WARNING "rsvg-convert failed (${rc}): no 64x64 icon. ${err}")
endif()
