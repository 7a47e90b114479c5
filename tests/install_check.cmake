# Installs the build into a fresh prefix, validates the desktop entry and the
# AppStream data there, and plays the installed game on a virtual display:
# its window opens and 退出 ends it.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -DPRINT_LAYOUT=... -DSOURCE_DIR=...
#              -P install_check.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(app_id org.example.pellamy)
set(expected
  bin/pellamy
  libexec/pellamy/pellamy-decoder
  share/applications/${app_id}.desktop
  share/metainfo/${app_id}.metainfo.xml
  share/icons/hicolor/16x16/apps/${app_id}.png
  share/icons/hicolor/32x32/apps/${app_id}.png
  share/icons/hicolor/48x48/apps/${app_id}.png
  share/icons/hicolor/256x256/apps/${app_id}.png)
foreach(file ${expected})
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

execute_process(COMMAND desktop-file-validate "${PREFIX}/share/applications/${app_id}.desktop"
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND appstreamcli validate --no-net --pedantic
                        "${PREFIX}/share/metainfo/${app_id}.metainfo.xml"
                COMMAND_ERROR_IS_FATAL ANY)

# The installed files alone make the game: its built-in pictures are in the
# program, and it opens its window from there.
execute_process(COMMAND bash "${SOURCE_DIR}/tests/opens_and_quits.sh" "${PREFIX}/bin/pellamy"
                        "${PRINT_LAYOUT}" "${SOURCE_DIR}"
                COMMAND_ERROR_IS_FATAL ANY)
