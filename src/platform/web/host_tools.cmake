# The browser build runs its build-time generators (the text converter, the bitmap embedder and the
# glyph rasteriser) from a native build folder of this project: NUMORIKA_HOST_BUILD.
set(NUMORIKA_HOST_BUILD "" CACHE PATH "A native build folder of this project whose generators the browser build runs")
if(NOT NUMORIKA_HOST_BUILD)
  message(FATAL_ERROR "The browser build needs -DNUMORIKA_HOST_BUILD=<a native build folder> (scripts/web.sh sets it)")
endif()
foreach(tool texts/sjis-texts embed/embed-bitmaps web/numorika-web-glyphs)
  get_filename_component(name ${tool} NAME)
  add_executable(${name} IMPORTED)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${NUMORIKA_HOST_BUILD}/tools/${tool})
endforeach()
