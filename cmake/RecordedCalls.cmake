# The functions of the table of recorded calls (render/record/RecordedCalls.def),
# read from its first column, for the link's --wrap options. The desktop build
# and the browser edition's build both read the table through this.
#   wg_recorded_calls(OUT ROOT): OUT is the list of names; ROOT the source tree.
function(wg_recorded_calls out root)
  set(table ${root}/render/record/RecordedCalls.def)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} rows REGEX "^WG_[A-Z]+\\([A-Za-z0-9_]+,")
  set(calls)
  foreach(row ${rows})
    string(REGEX MATCH "^WG_[A-Z]+\\(([A-Za-z0-9_]+)," match "${row}")
    list(APPEND calls ${CMAKE_MATCH_1})
  endforeach()
  if(NOT calls)
    message(FATAL_ERROR "no rows read from ${table}")
  endif()
  set(${out} ${calls} PARENT_SCOPE)
endfunction()
