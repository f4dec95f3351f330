# Lays out the page's static folder: cmake -DOUT=... -DPAGE=... -DPICTURES=... -P page.cmake
file(MAKE_DIRECTORY ${OUT}/assets ${OUT}/icons ${OUT}/fonts)
file(COPY ${PAGE} DESTINATION ${OUT})
file(COPY ${PICTURES} DESTINATION ${OUT}/assets)
file(COPY ${ICONS} DESTINATION ${OUT}/icons)
file(COPY ${FONTS} DESTINATION ${OUT}/fonts)
file(COPY_FILE ${FONT_LICENCE} ${OUT}/fonts/LICENCE-LiberationSans.txt)

# The page's script: its rooms, indented into the one closure of the template.
set(TASSIK_ROOMS "")
foreach(room ${ROOMS})
  get_filename_component(n ${room} NAME)
  string(APPEND TASSIK_ROOMS "\n    // --- ${n} ---\n")
  file(READ ${room} text)
  string(REGEX REPLACE "\n([^\n])" "\n    \\1" text "\n${text}")
  string(APPEND TASSIK_ROOMS "${text}")
endforeach()
configure_file(${SCRIPT_TEMPLATE} ${OUT}/shell.js @ONLY)

set(names "")
foreach(p ${PICTURES})
  get_filename_component(n ${p} NAME_WE)
  list(APPEND names "\"${n}\"")
endforeach()
list(JOIN names ", " joined)
file(WRITE ${OUT}/assets/index.json "[${joined}]\n")

# The offline copy's list: every file of the page with its digest, and a version made of them
# all, so that any change of any file makes a new cache.
# Only the page's own files: the folder also holds the node replay runner and the build's marks.
file(GLOB files RELATIVE ${OUT} ${OUT}/assets/* ${OUT}/icons/* ${OUT}/fonts/*)
list(APPEND files index.html shell.js tassik.css tassik.webmanifest tassik.js tassik.wasm
  tassik-audio.wasm tassik-worklet.js)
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
