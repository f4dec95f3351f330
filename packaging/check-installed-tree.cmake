# Run by the packaging.installed_tree test: installs the build into a scratch prefix, the way the
# Debian package does under /usr, and looks at what a desktop would find there.
#
# Expects BUILD_DIR, STAGE_DIR, APP_ID, ICON_SIZES, BINDIR, DATADIR and APPSTREAMCLI.

file(REMOVE_RECURSE ${STAGE_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE_DIR}
  RESULT_VARIABLE install_result
  OUTPUT_VARIABLE install_output
  ERROR_VARIABLE install_output)
if(NOT install_result EQUAL 0)
  message(FATAL_ERROR "install into ${STAGE_DIR} failed:\n${install_output}")
endif()

set(problems "")

foreach(file IN ITEMS
    ${BINDIR}/tassik
    ${DATADIR}/applications/${APP_ID}.desktop
    ${DATADIR}/metainfo/${APP_ID}.metainfo.xml)
  if(NOT EXISTS ${STAGE_DIR}/${file})
    string(APPEND problems "missing: ${file}\n")
  endif()
endforeach()

# A theme folder NxN must hold an N by N picture, or the desktop scales the wrong one. The size
# sits in the PNG's IHDR chunk: 4 bytes width, 4 bytes height, big-endian, from byte 16.
foreach(size IN LISTS ICON_SIZES)
  set(icon ${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${STAGE_DIR}/${icon})
    string(APPEND problems "missing: ${icon}\n")
    continue()
  endif()
  file(READ ${STAGE_DIR}/${icon} signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    string(APPEND problems "not a PNG: ${icon}\n")
    continue()
  endif()
  file(READ ${STAGE_DIR}/${icon} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width_hex)
  string(SUBSTRING ${header} 8 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    string(APPEND problems "${icon} is ${width}x${height}, not ${size}x${size}\n")
  endif()
endforeach()

# AppStream reads the tree as a software centre would: the metainfo must find its desktop entry.
execute_process(
  COMMAND ${APPSTREAMCLI} validate-tree --no-net --explain ${STAGE_DIR}
  RESULT_VARIABLE tree_result
  OUTPUT_VARIABLE tree_output
  ERROR_VARIABLE tree_output)
if(NOT tree_result EQUAL 0)
  string(APPEND problems "appstreamcli validate-tree:\n${tree_output}\n")
endif()

if(problems)
  message(FATAL_ERROR "installed tree under ${STAGE_DIR}:\n${problems}")
endif()
message(STATUS "installed tree under ${STAGE_DIR} is complete")
