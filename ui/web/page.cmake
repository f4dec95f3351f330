# Lays out the page's static folder: cmake -DOUT=... -DMADE=... -DPAGE=... -P page.cmake
# MADE holds what the build made of assets/ and the fonts (sheets/, icons/, fonts/), CODE the
# game code (tassik.wasm and its glue, tassik.js).
# A folder of an older build may hold files this one no longer has.
file(REMOVE_RECURSE ${OUT}/assets ${OUT}/icons ${OUT}/fonts)
file(GLOB stale ${OUT}/*.br ${OUT}/*.gz ${OUT}/shell.js ${OUT}/tassik.css ${OUT}/load.json
  ${OUT}/tassik.js)
if(stale)
  file(REMOVE ${stale})
endif()
file(MAKE_DIRECTORY ${OUT}/assets ${OUT}/icons ${OUT}/fonts)
file(COPY ${PAGE} ${CODE}/tassik.wasm ${CODE}/tassik.js DESTINATION ${OUT})
file(GLOB sheets ${MADE}/sheets/*.png)
file(COPY ${sheets} DESTINATION ${OUT}/assets)
file(GLOB icons ${MADE}/icons/*.png)
file(COPY ${icons} DESTINATION ${OUT}/icons)
file(GLOB fonts ${MADE}/fonts/*.woff2)
file(COPY ${fonts} DESTINATION ${OUT}/fonts)
file(COPY_FILE ${FONT_LICENCE} ${OUT}/fonts/LICENCE-LiberationSans.txt)
file(COPY_FILE ${GPL} ${OUT}/fonts/GPL-2.txt)

# The page's script: its rooms, indented into the one closure of the template.
set(TASSIK_ROOMS "")
foreach(room ${ROOMS})
  get_filename_component(n ${room} NAME)
  string(APPEND TASSIK_ROOMS "\n    // --- ${n} ---\n")
  file(READ ${room} text)
  string(REGEX REPLACE "\n([^\n])" "\n    \\1" text "\n${text}")
  string(APPEND TASSIK_ROOMS "${text}")
endforeach()
configure_file(${SCRIPT_TEMPLATE} ${MADE}/shell.js @ONLY)
# Made smaller without its comments and with short names inside the closure, the same bytes
# from the same script every time.
if(TERSER)
  if(NOT DEFINED ENV{NODE_PATH})
    set(ENV{NODE_PATH} /usr/share/nodejs)
  endif()
  execute_process(COMMAND ${TERSER} ${MADE}/shell.js --compress --mangle --ecma 2020
    -o ${OUT}/shell.js COMMAND_ERROR_IS_FATAL ANY)
else()
  file(COPY_FILE ${MADE}/shell.js ${OUT}/shell.js)
endif()

# What the page loads itself, with each file's size for the progress bar, those of them that
# come while the title is up (the fonts and the sheets the title does not show), and where
# each picture sits on the sheets.
set(loaded "")
file(GLOB own RELATIVE ${OUT} ${OUT}/assets/*.png ${OUT}/fonts/*.woff2)
list(APPEND own tassik.wasm)
list(SORT own)
foreach(f ${own})
  file(SIZE ${OUT}/${f} size)
  list(APPEND loaded "\"${f}\":${size}")
endforeach()
list(JOIN loaded "," loaded)
file(READ ${MADE}/sheets/atlas.json atlas)
string(STRIP "${atlas}" atlas)
file(GLOB later RELATIVE ${OUT} ${OUT}/fonts/*.woff2)
string(JSON sheets_later LENGTH "${atlas}" later)
if(sheets_later GREATER 0)
  math(EXPR last "${sheets_later} - 1")
  foreach(i RANGE ${last})
    string(JSON sheet GET "${atlas}" later ${i})
    list(APPEND later assets/${sheet})
  endforeach()
endif()
list(SORT later)
list(TRANSFORM later REPLACE "(.+)" "\"\\1\"")
list(JOIN later "," later)
file(WRITE ${OUT}/load.json "{\"files\":{${loaded}},\"later\":[${later}],\"atlas\":${atlas}}\n")

# The style sheet, the script, the load list and the game glue ride in index.html itself.
execute_process(COMMAND ${PYTHON} ${ROOT}/tools/web/inline.py ${OUT} COMMAND_ERROR_IS_FATAL ANY)

# The offline copy's list: every file of the page with its digest, and a version made of them
# all, so that any change of any file makes a new cache.
# Only the page's own files: the folder also holds the node replay runner and the build's marks.
file(GLOB files RELATIVE ${OUT} ${OUT}/assets/* ${OUT}/icons/* ${OUT}/fonts/*)
list(APPEND files index.html tassik.webmanifest tassik.wasm tassik-audio.wasm tassik-worklet.js)
list(SORT files)
set(entries "")
set(all "")
foreach(f ${files})
  file(SHA256 ${OUT}/${f} sum)
  list(APPEND entries "[\"${f}\",\"${sum}\"]")
  string(APPEND all "${f} ${sum}\n")
endforeach()
list(JOIN entries "," joined)
set(TASSIK_FILES "[${joined}]")
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 TASSIK_VERSION)
configure_file(${SW_TEMPLATE} ${OUT}/sw.js @ONLY)

# A .br and a .gz beside each text and code file, for hosts that serve them (README.md).
execute_process(COMMAND ${PYTHON} ${ROOT}/tools/web/compress.py ${OUT} ${files} sw.js
  COMMAND_ERROR_IS_FATAL ANY)
