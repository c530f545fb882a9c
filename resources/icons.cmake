# The program's icon at the desktop's usual sizes, drawn at build time from quavelin.svg
# by a tool of ours (render_icons, built in tools/), and the files that put the program on
# the desktop: its menu entry, its software-centre metadata and its icons.
include(GNUInstallDirs)

set(QUAVELIN_APP_ID io.github.quavelin.Quavelin)
set(QUAVELIN_ICON_SIZES 16 22 24 32 48 64 128 256)
set(QUAVELIN_ICON_ROOT ${CMAKE_BINARY_DIR}/icons/hicolor)

set(icon_pngs)
set(render_arguments)
foreach(size IN LISTS QUAVELIN_ICON_SIZES)
  set(png ${QUAVELIN_ICON_ROOT}/${size}x${size}/apps/quavelin.png)
  list(APPEND icon_pngs ${png})
  list(APPEND render_arguments ${size} ${png})
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND render_icons ${CMAKE_CURRENT_LIST_DIR}/quavelin.svg ${render_arguments}
  DEPENDS render_icons ${CMAKE_CURRENT_LIST_DIR}/quavelin.svg
  COMMENT "Drawing the program's icon at the desktop's sizes"
  VERBATIM)
# Part of every build: the install rules below take the PNGs from the build tree.
add_custom_target(icons ALL DEPENDS ${icon_pngs})

# One component, so the desktop files can be installed (and checked) on their own.
# The menu entry starts the player; the two hidden entries take the file associations
# (a file is passed as "/play <path>") and the audio CD ("/CD").
set(QUAVELIN_DESKTOP_ENTRIES ${QUAVELIN_APP_ID}.desktop ${QUAVELIN_APP_ID}.Open.desktop
  ${QUAVELIN_APP_ID}.Cd.desktop)
list(TRANSFORM QUAVELIN_DESKTOP_ENTRIES PREPEND ${CMAKE_CURRENT_LIST_DIR}/
  OUTPUT_VARIABLE desktop_entry_files)
install(FILES ${desktop_entry_files}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${QUAVELIN_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quavelin.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT desktop)
foreach(size IN LISTS QUAVELIN_ICON_SIZES)
  install(FILES ${QUAVELIN_ICON_ROOT}/${size}x${size}/apps/quavelin.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT desktop)
endforeach()
