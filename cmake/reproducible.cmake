# Two builds of one commit give the same bytes, whoever makes them, in whatever folder, at
# whatever time (tools/check_reproducible.sh builds everything twice and compares). Included by
# the top-level CMakeLists.txt and by the browser build's (ui/web). It sets:
#   TASSIK_SOURCE_DATE_EPOCH       the one time every output carries, in seconds since 1970:
#                                  $SOURCE_DATE_EPOCH at configure time; else the last commit's
#                                  time; else, outside a git checkout (an exported tree, whose
#                                  files carry the commit's time), the time of this file
#   TASSIK_SOURCE_DATE_EPOCH_FILE  a file holding that number, for the rules that use it to
#                                  depend on; rewritten only when it changes
# and maps the source and build folders to "." in whatever the compilers write (__FILE__, debug
# information), so that no output names the folder it was built in.

get_filename_component(tassik_repro_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(TASSIK_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT TASSIK_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH must be seconds since 1970, not "
      "'${TASSIK_SOURCE_DATE_EPOCH}'")
  endif()
else()
  set(TASSIK_SOURCE_DATE_EPOCH "")
  find_package(Git QUIET)
  if(GIT_EXECUTABLE)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${tassik_repro_root} log -1 --format=%ct
      OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE git_failed ERROR_QUIET)
    if(NOT git_failed AND commit_time MATCHES "^[0-9]+$")
      set(TASSIK_SOURCE_DATE_EPOCH ${commit_time})
      # A new commit, a checkout or a merge writes HEAD's log: configure again then, so that
      # the packages take the new commit's time.
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${tassik_repro_root} rev-parse
        --path-format=absolute --git-path logs/HEAD --git-path HEAD
        OUTPUT_VARIABLE head_files OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      string(REPLACE "\n" ";" head_files "${head_files}")
      foreach(file IN LISTS head_files)
        if(EXISTS ${file})
          set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
        endif()
      endforeach()
    endif()
  endif()
  if(TASSIK_SOURCE_DATE_EPOCH STREQUAL "")
    file(TIMESTAMP ${CMAKE_CURRENT_LIST_FILE} TASSIK_SOURCE_DATE_EPOCH "%s" UTC)
  endif()
endif()

set(TASSIK_SOURCE_DATE_EPOCH_FILE ${CMAKE_BINARY_DIR}/source-date-epoch)
file(CONFIGURE OUTPUT ${TASSIK_SOURCE_DATE_EPOCH_FILE} CONTENT "${TASSIK_SOURCE_DATE_EPOCH}\n")

# The build folder last: where it lies inside the source folder, the last map that matches wins
# and its files become ./NAME rather than ./BUILD-FOLDER/NAME.
foreach(dir IN ITEMS ${tassik_repro_root} ${CMAKE_BINARY_DIR})
  add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${dir}=.>)
endforeach()
# Installed folders get these modes whatever the builder's umask (the .deb records them).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
