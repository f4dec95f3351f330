# Puts what the Windows packages hold into one folder, text files with Windows line ends:
#   cmake -DOUT=DIR -DEXE=tassik.exe -DVERSION=1.0.0 -DROOT=SOURCE_DIR -DFONT_LICENCE=FILE
#         -DGPL=FILE -P stage.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(COPY_FILE ${EXE} ${OUT}/tassik.exe)

function(text_file from to)
  file(READ ${from} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${OUT}/${to} "${text}")
endfunction()

configure_file(${ROOT}/packaging/windows/README.txt.in ${OUT}/README.in @ONLY)
text_file(${OUT}/README.in README.txt)
file(REMOVE ${OUT}/README.in)
text_file(${ROOT}/LICENSE LICENSE.txt)
text_file(${FONT_LICENCE} LICENCE-LiberationSans.txt)
text_file(${GPL} LICENCE-GPL-2.txt)
