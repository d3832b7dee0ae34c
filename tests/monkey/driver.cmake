# SPDX-License-Identifier: GPL-3.0-or-later
# The monkey driver, shared by the short run among the tests and the long
# run among the benchmarks; whichever folder comes first defines it.
include_guard(GLOBAL)
find_package(Qt6 REQUIRED COMPONENTS Test)
add_library(monkey_driver STATIC
  ${CMAKE_CURRENT_LIST_DIR}/monkey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/watched_program.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_oracle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_dialog_answers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fault_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/url_catcher.cpp
  ${CMAKE_SOURCE_DIR}/tests/dialogs/box_driver.cpp)
set_target_properties(monkey_driver PROPERTIES AUTOMOC ON)
target_link_libraries(monkey_driver PUBLIC corvane_main_window Qt6::Test)
# The program's folder holds the engine library the monkey plays against.
add_dependencies(monkey_driver CorvaneChess)
