# Run by the packaging.installed_tree test: installs the build into a scratch prefix, the way the
# Debian package does under /usr, looks at what a desktop and a distribution would find there, and
# checks that the package built by packaging.deb holds exactly that tree.
#
# Expects BUILD_DIR, STAGE_DIR, SOURCE_DIR (the top of the sources), APP_ID, ICON_SIZES,
# GAMESDIR, DATADIR, MANDIR, DOCDIR, VERSION, APPSTREAMCLI, GZIP, DPKG_DEB and DEB_DIR (where
# packaging.deb left the one package).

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

set(manpage ${MANDIR}/man6/tassik.6.gz)
set(changelog ${DOCDIR}/changelog.gz)
set(copyright ${DOCDIR}/copyright)
foreach(file IN ITEMS
    ${GAMESDIR}/tassik
    ${DATADIR}/applications/${APP_ID}.desktop
    ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
    ${manpage} ${changelog} ${copyright})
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

# The compressed pages must unpack to their sources and be reproducible: a gzip header with a
# file name or a time stamp in it (flag bit 3, bytes 4 to 7) differs from build to build, and
# Debian wants the strongest compression (extra flags 2).
foreach(pair IN ITEMS "${manpage}|packaging/tassik.6" "${changelog}|packaging/changelog")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 packed)
  list(GET pair 1 source)
  if(NOT EXISTS ${STAGE_DIR}/${packed})
    continue()
  endif()
  file(READ ${STAGE_DIR}/${packed} head LIMIT 10 HEX)
  string(SUBSTRING "${head}" 0 6 magic)
  string(SUBSTRING "${head}" 6 2 flags)
  string(SUBSTRING "${head}" 8 8 mtime)
  string(SUBSTRING "${head}" 16 2 extra)
  math(EXPR has_name "0x${flags} & 8")
  if(NOT magic STREQUAL "1f8b08")
    string(APPEND problems "${packed} is not gzip\n")
    continue()
  endif()
  if(has_name OR NOT mtime STREQUAL "00000000")
    string(APPEND problems "${packed} keeps a file name or time stamp (not gzip -n)\n")
  endif()
  if(NOT extra STREQUAL "02")
    string(APPEND problems "${packed} is not compressed with -9\n")
  endif()
  execute_process(COMMAND ${GZIP} -dc ${STAGE_DIR}/${packed}
    RESULT_VARIABLE unpack_result OUTPUT_VARIABLE unpacked)
  file(READ ${SOURCE_DIR}/${source} expected)
  if(NOT unpack_result EQUAL 0 OR NOT unpacked STREQUAL expected)
    string(APPEND problems "${packed} does not unpack to ${source}\n")
  endif()
endforeach()

# The copyright file carries the licence in Debian's form: the text of LICENSE from its
# permission notice on, each line indented by one space, empty lines as " .".
if(EXISTS ${STAGE_DIR}/${copyright})
  file(READ ${STAGE_DIR}/${copyright} text)
  file(READ ${SOURCE_DIR}/LICENSE licence)
  string(FIND "${licence}" "Permission is hereby granted" start)
  string(SUBSTRING "${licence}" ${start} -1 licence)
  string(FIND "${text}" "\nLicense: Expat\n " at REVERSE)
  if(at EQUAL -1)
    string(APPEND problems "${copyright} has no stand-alone Expat (MIT) licence paragraph\n")
  else()
    math(EXPR at "${at} + 16")
    string(SUBSTRING "${text}" ${at} -1 body)
    string(REGEX REPLACE "\n\n.*" "\n" body "${body}")
    string(REPLACE "\n .\n" "\n\n" body "\n${body}")
    string(REPLACE "\n " "\n" body "${body}")
    string(SUBSTRING "${body}" 1 -1 body)
    if(NOT body STREQUAL licence)
      string(APPEND problems "the licence in ${copyright} is not the text of LICENSE\n")
    endif()
  endif()
endif()

# One version everywhere a user or a software centre reads it.
file(READ ${SOURCE_DIR}/packaging/changelog text)
if(NOT text MATCHES "^tassik \\(${VERSION}\\) ")
  string(APPEND problems "the changelog's newest entry is not version ${VERSION}\n")
endif()
file(READ ${SOURCE_DIR}/packaging/${APP_ID}.metainfo.xml text)
if(NOT text MATCHES "<releases>[ \n]*<release version=\"${VERSION}\" date=\"[0-9-]+\"")
  string(APPEND problems "the metainfo's newest release is not version ${VERSION} with a date\n")
endif()
file(READ ${SOURCE_DIR}/packaging/tassik.6 text)
if(NOT text MATCHES "^\\.TH TASSIK 6 [0-9-]+ \"Tassik ${VERSION}\"")
  string(APPEND problems "the manual page is not for version ${VERSION}\n")
endif()

# AppStream reads the tree as a software centre would: the metainfo must find its desktop entry.
execute_process(
  COMMAND ${APPSTREAMCLI} validate-tree --no-net --explain ${STAGE_DIR}
  RESULT_VARIABLE tree_result
  OUTPUT_VARIABLE tree_output
  ERROR_VARIABLE tree_output)
if(NOT tree_result EQUAL 0)
  string(APPEND problems "appstreamcli validate-tree:\n${tree_output}\n")
endif()

# The package must hold the same files with the same contents, under /usr. Only the executable
# may differ, as the package strips it.
file(GLOB debs ${DEB_DIR}/*.deb)
list(LENGTH debs deb_count)
if(NOT deb_count EQUAL 1)
  string(APPEND problems "expected one package in ${DEB_DIR}, found ${deb_count}\n")
else()
  set(unpacked_dir ${STAGE_DIR}-deb)
  file(REMOVE_RECURSE ${unpacked_dir})
  execute_process(COMMAND ${DPKG_DEB} -x ${debs} ${unpacked_dir} RESULT_VARIABLE unpack_result)
  file(GLOB_RECURSE installed RELATIVE ${STAGE_DIR} ${STAGE_DIR}/*)
  file(GLOB_RECURSE packed RELATIVE ${unpacked_dir}/usr ${unpacked_dir}/usr/*)
  file(GLOB_RECURSE outside RELATIVE ${unpacked_dir} ${unpacked_dir}/*)
  list(FILTER outside EXCLUDE REGEX "^usr/")
  list(SORT installed)
  list(SORT packed)
  if(NOT unpack_result EQUAL 0)
    string(APPEND problems "dpkg-deb -x ${debs} failed\n")
  elseif(NOT installed STREQUAL packed OR outside)
    set(only_installed ${installed})
    list(REMOVE_ITEM only_installed ${packed})
    set(only_packed ${packed})
    list(REMOVE_ITEM only_packed ${installed})
    string(APPEND problems "the package and cmake --install differ:\n"
      "  only installed: ${only_installed}\n  only in the package: ${only_packed} ${outside}\n")
  else()
    foreach(file IN LISTS installed)
      if(file STREQUAL "${GAMESDIR}/tassik")
        continue()
      endif()
      file(SHA256 ${STAGE_DIR}/${file} installed_sum)
      file(SHA256 ${unpacked_dir}/usr/${file} packed_sum)
      if(NOT installed_sum STREQUAL packed_sum)
        string(APPEND problems "${file} differs between the package and cmake --install\n")
      endif()
    endforeach()
  endif()
endif()

if(problems)
  message(FATAL_ERROR "installed tree under ${STAGE_DIR}:\n${problems}")
endif()
message(STATUS "installed tree under ${STAGE_DIR} is complete and matches ${debs}")
