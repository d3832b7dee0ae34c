# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the Debian changelog of the package from CHANGELOG.md: every
# released section ("## VERSION (YYYY-MM-DD)") becomes one entry, its "- "
# items the entry's bullets. Run as a script:
#   cmake -DSOURCE=CHANGELOG.md -DOUTPUT=changelog -DPACKAGE=name
#         -DMAINTAINER="Name <address>" -P debian_changelog.cmake
file(STRINGS "${SOURCE}" lines ENCODING UTF-8)
set(out "")
set(entry "")
set(trailer "")

# Closes the entry being written: its bullets, then the signature line.
macro(close_entry)
  if(NOT trailer STREQUAL "")
    string(APPEND out "${entry}\n${trailer}\n\n")
  endif()
  set(entry "")
  set(trailer "")
endmacro()

set(in_release FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^## ([0-9][^ ]*) \\(([0-9]+)-([0-9]+)-([0-9]+)\\)$")
    close_entry()
    set(in_release TRUE)
    set(version "${CMAKE_MATCH_1}")
    set(date "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
    execute_process(COMMAND date -u -R -d "${date} 12:00:00"
                    OUTPUT_VARIABLE when OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(entry "${PACKAGE} (${version}) unstable; urgency=medium\n\n")
    set(trailer " -- ${MAINTAINER}  ${when}")
  elseif(line MATCHES "^## ")
    close_entry()
    set(in_release FALSE)
  elseif(in_release AND line MATCHES "^- (.*)$")
    string(APPEND entry "  * ${CMAKE_MATCH_1}\n")
  elseif(in_release AND line MATCHES "^  +(.*)$")
    string(APPEND entry "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
close_entry()
if(out STREQUAL "")
  message(FATAL_ERROR "${SOURCE} has no released section")
endif()
file(WRITE "${OUTPUT}" "${out}")
