# Run by cpack once it has made the .deb (CPACK_POST_BUILD_SCRIPTS). The package is an ar
# archive of debian-binary, control.tar.gz and data.tar.gz, and cpack gives each member the mode
# of the file it wrote it from, which follows the builder's umask; dpkg-deb's own packages give
# them 100644, and so does this, in place, so that two builders' packages are the same bytes.
find_program(tassik_dd dd REQUIRED)
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(mode_file ${deb}.mode)
  file(WRITE ${mode_file} "100644  ")
  file(SIZE ${deb} size)
  set(pos 8) # after "!<arch>\n"
  while(pos LESS size)
    # A member's header: name 16 bytes, time 12, owner 6, group 6, mode 8, size 10, "`\n".
    file(READ ${deb} header OFFSET ${pos} LIMIT 60)
    string(SUBSTRING "${header}" 58 2 magic)
    if(NOT magic STREQUAL "`\n")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${pos}")
    endif()
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    math(EXPR mode_at "${pos} + 40")
    execute_process(COMMAND ${tassik_dd} of=${deb} bs=1 seek=${mode_at} conv=notrunc status=none
      INPUT_FILE ${mode_file} COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR pos "${pos} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
  file(REMOVE ${mode_file})
endforeach()
