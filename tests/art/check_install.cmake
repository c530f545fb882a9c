# Installs the "desktop" component into a fresh folder, checks that every file lands where
# the desktop looks for it, and has AppStream validate the installed tree.
#   -D build_dir= -D stage= -D data_dir= -D app_id= -D desktop_entries= -D icon_sizes=
#   -D appstreamcli=
# data_dir is the install's data folder within the prefix (share).
file(REMOVE_RECURSE ${stage})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${build_dir} --component desktop --prefix ${stage}/usr
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Installing the desktop files failed:\n${output}")
endif()

set(share ${stage}/usr/${data_dir})
set(expected
  ${share}/metainfo/${app_id}.metainfo.xml
  ${share}/icons/hicolor/scalable/apps/quavelin.svg)
foreach(entry IN LISTS desktop_entries)
  list(APPEND expected ${share}/applications/${entry})
endforeach()
foreach(size IN LISTS icon_sizes)
  list(APPEND expected ${share}/icons/hicolor/${size}x${size}/apps/quavelin.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "Not installed: ${file}")
  endif()
endforeach()

execute_process(COMMAND ${appstreamcli} validate-tree --no-net ${stage}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "AppStream does not accept the installed tree:\n${output}")
endif()
file(REMOVE_RECURSE ${stage})
