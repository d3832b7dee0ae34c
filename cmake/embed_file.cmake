# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a C++ source holding the bytes of a file, run as a build step:
#   cmake -DINPUT=file -DOUTPUT=out.cpp -DSYMBOL=name -DNAMESPACE=ns -DHEADER=h -P embed_file.cmake
# The source defines ns::name (a byte array) and ns::name_size, declared in
# HEADER, so that the bytes change the object exactly when the file does.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}
  "// SPDX-License-Identifier: GPL-3.0-or-later\n"
  "// Generated from ${INPUT} by cmake/embed_file.cmake.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace ${NAMESPACE} {\n\n"
  "alignas(32) extern const unsigned char ${SYMBOL}[${size}] = {\n${bytes}};\n"
  "extern const size_t ${SYMBOL}_size = ${size};\n\n"
  "}  // namespace ${NAMESPACE}\n")
