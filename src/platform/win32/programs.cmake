# The Windows programs' resources: the icon and the version information, and numorika.exe as a window
# program (no console). Included by the top-level CMakeLists.txt when building for Windows.
enable_language(RC)
set(NUMORIKA_VERSION "1.0.0" CACHE STRING "The version the Windows programs carry")
string(REPLACE "." "," NUMORIKA_VERSION_COMMAS "${NUMORIKA_VERSION},0")
set(WIN32_DIR ${PROJECT_SOURCE_DIR}/src/platform/win32)
set(ICON_FILE ${PROJECT_BINARY_DIR}/numorika.ico)
add_custom_command(OUTPUT ${ICON_FILE}
  COMMAND make-icon ${PROJECT_SOURCE_DIR}/assets/icon.png ${ICON_FILE}
  DEPENDS make-icon ${PROJECT_SOURCE_DIR}/assets/icon.png
  COMMENT "Making the program icon")
add_custom_target(numorika-icon DEPENDS ${ICON_FILE})

foreach(program numorika numorika-analyse)
  if(program STREQUAL "numorika")
    set(DESCRIPTION "ヌモリカ")
  else()
    set(DESCRIPTION "ヌモリカ puzzle analyser")
  endif()
  set(ICON_PATH ${ICON_FILE})
  set(ORIGINAL_NAME ${program}.exe)
  configure_file(${WIN32_DIR}/program.rc.in ${PROJECT_BINARY_DIR}/${program}.rc @ONLY)
  target_sources(${program} PRIVATE ${PROJECT_BINARY_DIR}/${program}.rc)
  add_dependencies(${program} numorika-icon)
  # The resource script is UTF-8 (the description is Japanese).
  target_compile_options(${program} PRIVATE $<$<COMPILE_LANGUAGE:RC>:--codepage=65001>)
endforeach()
set_target_properties(numorika PROPERTIES WIN32_EXECUTABLE TRUE)

# Benchmarks that run on Windows: the portable frame composition one and the Win32 presentation one.
foreach(source ${PROJECT_SOURCE_DIR}/bench/bench_frame.cpp ${WIN32_DIR}/bench/bench_win32_present.cpp)
  get_filename_component(name ${source} NAME_WE)
  string(REPLACE "_" "-" exe ${name})
  add_executable(numorika-${exe} ${source})
  target_include_directories(numorika-${exe} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  target_link_libraries(numorika-${exe} PRIVATE numorika_shell numorika_engine numorika_headless numorika_win32)
  target_compile_definitions(numorika-${exe} PRIVATE NUMORIKA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set_target_properties(numorika-${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endforeach()
