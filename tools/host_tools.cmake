# The build-time generators a cross build needs, taken from a native build folder, since the programs
# the cross compiler makes cannot run on the build machine.
set(NUMORIKA_HOST_TOOLS "" CACHE PATH "A native build folder holding the build-time tools")
foreach(tool embed-bitmaps sjis-texts make-icon)
  file(GLOB_RECURSE found LIST_DIRECTORIES false "${NUMORIKA_HOST_TOOLS}/tools/*/${tool}")
  if(NOT found)
    message(FATAL_ERROR "${tool} is not built in NUMORIKA_HOST_TOOLS (${NUMORIKA_HOST_TOOLS})")
  endif()
  list(GET found 0 location)
  add_executable(${tool} IMPORTED GLOBAL)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${location})
endforeach()
