# Each library of the project exposes only its own folder to what links it: its headers are found
# as "<folder>/<header>.h" through an include folder of its own in the build tree, which holds one
# link to the library's source folder. A file that includes a header of a library its target does
# not link (a layer below including one above, the model including a widget) fails to build.
function(project_library target)
  cmake_parse_arguments(PARSE_ARGV 1 lib "" "" "SOURCES")
  if(NOT lib_SOURCES)
    file(GLOB lib_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  add_library(${target} STATIC ${lib_SOURCES})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${target} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
