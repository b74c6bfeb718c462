# Writes every PNG of IMAGE_DIR as a byte array into the C++ file OUTPUT, so
# the program carries its pictures without files beside it.
# Usage: cmake -DIMAGE_DIR=<folder> -DOUTPUT=<file.cpp> -P EmbedImages.cmake
file(GLOB _pngs RELATIVE ${IMAGE_DIR} ${IMAGE_DIR}/*.png)
list(SORT _pngs)

# CMake's regular expressions have no {n}: spell out 24 bytes for a line.
string(REPEAT "0x[0-9a-f][0-9a-f]," 24 _line)
set(_arrays "")
set(_table "")
set(_index 0)
foreach(_png IN LISTS _pngs)
  file(READ ${IMAGE_DIR}/${_png} _hex HEX)
  string(LENGTH "${_hex}" _hexLength)
  math(EXPR _size "${_hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
  string(REGEX REPLACE "(${_line})" "\\1\n" _bytes "${_bytes}")
  string(REGEX REPLACE "\\.png$" "" _stem "${_png}")
  string(APPEND _arrays "const unsigned char kImage${_index}[] = {\n${_bytes}\n};\n")
  string(APPEND _table "    {\"${_stem}\", kImage${_index}, ${_size}},\n")
  math(EXPR _index "${_index} + 1")
endforeach()

set(_text "// Generated from resources/images at build time; do not edit.
#include \"EmbeddedImages.h\"

namespace {
${_arrays}}  // namespace

const EmbeddedImage kEmbeddedImages[] = {
${_table}};
const std::size_t kEmbeddedImageCount = ${_index};
")

# Rewrite only on change, so an unchanged picture set recompiles nothing.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} _old)
  if(_old STREQUAL _text)
    return()
  endif()
endif()
file(WRITE ${OUTPUT} "${_text}")
