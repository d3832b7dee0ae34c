# SPDX-License-Identifier: GPL-3.0-or-later
#The rules services : a thin layer over the engine library's rules exports.
add_library(corvane_rules STATIC ${CMAKE_CURRENT_LIST_DIR} / rules.cpp)
    target_link_libraries(corvane_rules PUBLIC corvane_records PRIVATE corvane_engine_library)
