# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the source tree (without hidden folders and build folders),
# applies one change and configures the copy. With a change the
# configuration must fail and name the file concerned; without one it must
# succeed, which shows that the copy is complete.
#   cmake -D SOURCE_DIR=<tree> -D WORK_DIR=<scratch> -D CHANGE=[remove:|add:]<path>
#         -D GENERATOR=<generator> -P missing_part_test.cmake
set(copy ${WORK_DIR}/source)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${copy})
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^\\." AND NOT EXISTS ${SOURCE_DIR}/${entry}/CMakeCache.txt)
    file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${copy})
  endif()
endforeach()

set(path "")
if(CHANGE MATCHES "^remove:(.+)$")
  set(path ${CMAKE_MATCH_1})
  if(NOT EXISTS ${copy}/${path})
    message(FATAL_ERROR "${path} is not in the tree, so removing it shows nothing")
  endif()
  file(REMOVE ${copy}/${path})
elseif(CHANGE MATCHES "^add:(.+)$")
  set(path ${CMAKE_MATCH_1})
  file(WRITE ${copy}/${path} "# a folder nobody names\n")
elseif(NOT CHANGE STREQUAL "")
  message(FATAL_ERROR "Unknown change ${CHANGE}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${copy} -B ${WORK_DIR}/build -G ${GENERATOR}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(path STREQUAL "")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The untouched copy does not configure:\n${output}")
  endif()
else()
  # The file's own name, or its folder's for a CMakeLists.txt.
  get_filename_component(name ${path} NAME)
  if(name STREQUAL "CMakeLists.txt")
    get_filename_component(folder ${path} DIRECTORY)
    get_filename_component(name ${folder} NAME)
  endif()
  if(status EQUAL 0)
    message(FATAL_ERROR "Configuration succeeded after ${CHANGE}")
  endif()
  string(FIND "${output}" "${name}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The failure after ${CHANGE} does not name ${name}:\n${output}")
  endif()
endif()
file(REMOVE_RECURSE ${WORK_DIR})
