# Writes a Windows resource script (.rc) from one resource document, so the executable and the
# language DLLs carry the same dialogs, strings, icon and version as the Qt build's documents.
# Run as a script at build time:
#   cmake -DDOCUMENT=doc.json -DOUTPUT=out.rc -DICON_IMAGES=a.png|b.png -DFILE_TYPE=APP|DLL
#         -DAUTHORS=name -DCOPYRIGHT=line [-DMANIFEST=file.manifest] -P WriteResourceScript.cmake
# ICON_IMAGES are the PNG renderings of icon 128 that the document carries as base64 (CMake
# cannot decode base64, so the same files are read directly).

cmake_minimum_required(VERSION 3.25)

set(ICON_ID 128)
set(MAX_ICON_SIDE 256)
set(RT_ICON_TYPE 3)
set(RT_GROUP_ICON_TYPE 14)
set(UNICODE_CODE_PAGE 1200)
set(DEFAULT_CHARSET 1)

# Styles that Windows keeps apart from the window style.
set(EXTENDED_STYLES WS_EX_APPWINDOW WS_EX_TOOLWINDOW WS_EX_TOPMOST WS_EX_CLIENTEDGE)

set(CONTROL_CLASS_trackbar "msctls_trackbar32")
set(CONTROL_CLASS_updown "msctls_updown32")
set(CONTROL_CLASS_edit "Edit")
set(CONTROL_CLASS_static "Static")
set(CONTROL_CLASS_icon "Static")
set(CONTROL_CLASS_button "Button")
set(CONTROL_CLASS_radio "Button")
set(CONTROL_CLASS_groupbox "Button")
set(CONTROL_CLASS_combobox "ComboBox")

# quote_rc(OUT text): a resource-script string literal.
function(quote_rc out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\"\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# json_or(OUT default path...): the value at path, or default when it is missing.
function(json_or out default)
  string(JSON value ERROR_VARIABLE missing GET "${doc}" ${ARGN})
  if(missing)
    set(value "${default}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# style_expression(OUT_STYLE OUT_EXSTYLE styles-array-json)
function(style_expression out_style out_exstyle styles_json)
  set(style "")
  set(exstyle "")
  string(JSON count LENGTH "${styles_json}")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON name GET "${styles_json}" ${i})
      if(NOT name MATCHES "^[A-Z0-9_]+$")
        message(FATAL_ERROR "${DOCUMENT}: not a style name: ${name}")
      endif()
      if(name IN_LIST EXTENDED_STYLES)
        list(APPEND exstyle ${name})
      else()
        list(APPEND style ${name})
      endif()
    endforeach()
  endif()
  list(JOIN style " | " style)
  list(JOIN exstyle " | " exstyle)
  set(${out_style} "${style}" PARENT_SCOPE)
  set(${out_exstyle} "${exstyle}" PARENT_SCOPE)
endfunction()

function(write_control out control_json)
  string(JSON id GET "${control_json}" id)
  string(JSON kind GET "${control_json}" kind)
  string(JSON text GET "${control_json}" text)
  string(JSON styles GET "${control_json}" styles)
  foreach(field x y w h)
    string(JSON ${field} GET "${control_json}" ${field})
  endforeach()
  if(NOT DEFINED CONTROL_CLASS_${kind})
    message(FATAL_ERROR "${DOCUMENT}: unknown control kind ${kind}")
  endif()
  style_expression(style exstyle "${styles}")
  if(kind STREQUAL "icon")
    set(title "${text}")  # an icon control names its icon by number
  else()
    quote_rc(title "${text}")
  endif()
  set(line "    CONTROL ${title}, ${id}, \"${CONTROL_CLASS_${kind}}\", ${style}, ${x}, ${y}, ${w}, ${h}")
  if(exstyle)
    string(APPEND line ", ${exstyle}")
  endif()
  set(${out} "${line}\n" PARENT_SCOPE)
endfunction()

function(write_dialog out id)
  string(JSON dialog GET "${doc}" dialogs ${id})
  string(JSON caption GET "${dialog}" caption)
  string(JSON width GET "${dialog}" width)
  string(JSON height GET "${dialog}" height)
  string(JSON styles GET "${dialog}" styles)
  string(JSON font_name GET "${dialog}" font name)
  string(JSON font_points GET "${dialog}" font points)
  style_expression(style exstyle "${styles}")
  quote_rc(caption "${caption}")
  quote_rc(font_name "${font_name}")
  set(rc "${id} DIALOGEX 0, 0, ${width}, ${height}\nSTYLE ${style}\n")
  if(exstyle)
    string(APPEND rc "EXSTYLE ${exstyle}\n")
  endif()
  string(APPEND rc "CAPTION ${caption}\nFONT ${font_points}, ${font_name}, 0, 0, ${DEFAULT_CHARSET}\nBEGIN\n")
  string(JSON controls GET "${dialog}" controls)
  string(JSON count LENGTH "${controls}")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON control GET "${controls}" ${i})
      write_control(line "${control}")
      string(APPEND rc "${line}")
    endforeach()
  endif()
  string(APPEND rc "END\n\n")
  set(${out} "${rc}" PARENT_SCOPE)
endfunction()

function(write_dialogs out)
  set(rc "")
  string(JSON dialogs ERROR_VARIABLE missing GET "${doc}" dialogs)
  if(NOT missing)
    string(JSON count LENGTH "${dialogs}")
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(i RANGE ${last})
        string(JSON id MEMBER "${dialogs}" ${i})
        write_dialog(dialog ${id})
        string(APPEND rc "${dialog}")
      endforeach()
    endif()
  endif()
  set(${out} "${rc}" PARENT_SCOPE)
endfunction()

function(write_strings out)
  set(rc "")
  string(JSON strings ERROR_VARIABLE missing GET "${doc}" strings)
  if(NOT missing)
    string(JSON count LENGTH "${strings}")
    if(count GREATER 0)
      set(rc "STRINGTABLE\nBEGIN\n")
      math(EXPR last "${count} - 1")
      foreach(i RANGE ${last})
        string(JSON id MEMBER "${strings}" ${i})
        string(JSON text GET "${strings}" ${id})
        quote_rc(text "${text}")
        string(APPEND rc "    ${id}, ${text}\n")
      endforeach()
      string(APPEND rc "END\n\n")
    endif()
  endif()
  set(${out} "${rc}" PARENT_SCOPE)
endfunction()

# png_side(OUT file): the width of a square PNG, from its header.
function(png_side out file)
  file(READ "${file}" width_hex OFFSET 16 LIMIT 4 HEX)
  math(EXPR side "0x${width_hex}")
  set(${out} ${side} PARENT_SCOPE)
endfunction()

# The icon as Windows keeps an .ico file's images: one RT_ICON per PNG image and the group
# directory that lists them (sizes as bytes, 256 written as 0).
function(write_icon out)
  set(images "")
  set(entries "")
  set(image_id 1)
  list(LENGTH ICON_IMAGES count)
  foreach(png IN LISTS ICON_IMAGES)
    png_side(side "${png}")
    file(SIZE "${png}" bytes)
    if(side EQUAL MAX_ICON_SIDE)
      set(side 0)
    endif()
    math(EXPR width_height "${side} | (${side} << 8)")
    string(APPEND images "${image_id} ${RT_ICON_TYPE} \"${png}\"\n")
    string(APPEND entries ",\n    ${width_height}, 0, 1, 32, ${bytes}L, ${image_id}")
    math(EXPR image_id "${image_id} + 1")
  endforeach()
  set(${out} "${images}${ICON_ID} ${RT_GROUP_ICON_TYPE}\nBEGIN\n    0, 1, ${count}${entries}\nEND\n\n"
      PARENT_SCOPE)
endfunction()

function(write_version out)
  string(JSON product GET "${doc}" version product)
  string(JSON language GET "${doc}" version language)
  quote_rc(authors "${AUTHORS}")
  quote_rc(copyright "${COPYRIGHT}")
  string(REPLACE "." ";" parts "${product}")
  list(LENGTH parts part_count)
  while(part_count LESS 4)
    list(APPEND parts 0)
    list(LENGTH parts part_count)
  endwhile()
  list(JOIN parts ", " numbers)
  math(EXPR block "(${language} << 16) | ${UNICODE_CODE_PAGE}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${block}" 2 -1 block)
  string(LENGTH "${block}" block_length)
  while(block_length LESS 8)
    set(block "0${block}")
    string(LENGTH "${block}" block_length)
  endwhile()
  string(TOUPPER "${block}" block)
  set(${out} "1 VERSIONINFO
FILEVERSION ${numbers}
PRODUCTVERSION ${numbers}
FILEFLAGSMASK VS_FFI_FILEFLAGSMASK
FILEFLAGS 0
FILEOS VOS_NT_WINDOWS32
FILETYPE VFT_${FILE_TYPE}
FILESUBTYPE 0
BEGIN
    BLOCK \"StringFileInfo\"
    BEGIN
        BLOCK \"${block}\"
        BEGIN
            VALUE \"CompanyName\", ${authors}
            VALUE \"FileDescription\", \"Ostrel\"
            VALUE \"FileVersion\", \"${product}\"
            VALUE \"LegalCopyright\", ${copyright}
            VALUE \"ProductName\", \"Ostrel\"
            VALUE \"ProductVersion\", \"${product}\"
        END
    END
    BLOCK \"VarFileInfo\"
    BEGIN
        VALUE \"Translation\", ${language}, ${UNICODE_CODE_PAGE}
    END
END

" PARENT_SCOPE)
endfunction()

foreach(required DOCUMENT OUTPUT FILE_TYPE AUTHORS COPYRIGHT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "WriteResourceScript: ${required} is not set")
  endif()
endforeach()

string(REPLACE "|" ";" ICON_IMAGES "${ICON_IMAGES}")
file(READ "${DOCUMENT}" doc)
set(rc "// Generated from ${DOCUMENT}; edit the document, not this file.\n")
string(APPEND rc "#pragma code_page(65001)\n#include <windows.h>\n#include <commctrl.h>\n\n")
string(JSON language GET "${doc}" version language)
math(EXPR primary "${language} & 0x3FF")
math(EXPR sub "${language} >> 10")
string(APPEND rc "LANGUAGE ${primary}, ${sub}\n\n")
write_dialogs(dialogs)
write_strings(strings)
write_version(version)
string(APPEND rc "${dialogs}${strings}${version}")
if(ICON_IMAGES)
  write_icon(icon)
  string(APPEND rc "${icon}")
endif()
if(MANIFEST)
  string(APPEND rc "1 RT_MANIFEST \"${MANIFEST}\"\n")
endif()
file(WRITE "${OUTPUT}.tmp" "${rc}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
