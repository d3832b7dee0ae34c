# SPDX-License-Identifier: GPL-3.0-or-later
# corvane_add_folders(folder... [LEFT_OUT folder...]) adds the named folders
# below the current one. Each must hold a CMakeLists.txt, and every folder
# here that holds one must be named, as added or as LEFT_OUT (added
# elsewhere): a part that is missing or forgotten stops the configuration
# instead of dropping out of the build unnoticed.
function(corvane_add_folders)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "LEFT_OUT")
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry IN LISTS entries)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${entry}/CMakeLists.txt
       AND NOT entry IN_LIST arg_UNPARSED_ARGUMENTS AND NOT entry IN_LIST arg_LEFT_OUT)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${entry} holds a CMakeLists.txt "
                          "but is not named in ${CMAKE_CURRENT_LIST_FILE}")
    endif()
  endforeach()
  foreach(folder IN LISTS arg_UNPARSED_ARGUMENTS)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt is missing")
    endif()
    add_subdirectory(${folder})
  endforeach()
endfunction()
