# Installs the build into a fresh prefix, validates the desktop entry and the
# AppStream data there, and starts the installed game without a display.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -P install_check.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(app_id org.example.pellamy)
set(expected
  bin/pellamy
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

# The game runs until it is closed: still running after three seconds means
# it started from the installed files alone.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                        timeout 3 "${PREFIX}/bin/pellamy"
                RESULT_VARIABLE result)
if(NOT result EQUAL 124)
  message(FATAL_ERROR "the installed game exited early with ${result}")
endif()
