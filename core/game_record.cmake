# The game core: the game record, move commit, navigation, game control and
# the engine bridge (start-up and engine output). Plain C++, no Qt.
add_library(corvane_game_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/game_record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/move_commit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_position.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_bridge.cpp)
target_link_libraries(corvane_game_core
  PUBLIC corvane_game_state corvane_records
  PRIVATE corvane_command_queue corvane_engine_library corvane_rules corvane_notation
          corvane_platform)
