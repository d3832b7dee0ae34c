# SPDX-License-Identifier: GPL-3.0-or-later
# The committed sounds are what the tool writes: it is run into a folder of
# its own and each file compared with art/sound/.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${SYNTH} ${WORK_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "synth_sounds failed: ${result}")
endif()
file(GLOB committed RELATIVE ${SOURCE_DIR}/art/sound ${SOURCE_DIR}/art/sound/*.wav)
file(GLOB written RELATIVE ${WORK_DIR} ${WORK_DIR}/*.wav)
if(NOT committed STREQUAL written)
  message(FATAL_ERROR "art/sound holds ${committed}, the tool writes ${written}")
endif()
foreach(name IN LISTS written)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${name}
                          ${SOURCE_DIR}/art/sound/${name} RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "art/sound/${name} is not what synth_sounds writes; run it and commit")
  endif()
endforeach()
