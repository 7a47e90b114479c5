# The Debian package, made by `cpack` from the package preset's build in
# build/package (tools/package): build/pellamy_<version>_<arch>.deb,
# installing under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellamy)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pellamy authors")
set(CPACK_PACKAGE_CONTACT "The Pellamy authors <pellamy@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/pellamy/)
# The libraries the game links come from dpkg-shlibdeps; Qt's JPEG plugin
# and its X11 platform plugin ship in libqt6gui6, which that list names.
# What the game loads without linking: the CJK face its texts are drawn in
# and Qt's own Chinese texts for the dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-translations-l10n")
# On Wayland the game runs through XWayland, which every Debian desktop
# has, and GNOME, Debian's default, then draws its own title bar. With
# qt6-wayland it would run natively, but GNOME draws no title bar for a
# Qt window there and Qt's own is plainer, so the plugin is only suggested.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "sliding-picture puzzle (Tilvane 拼拼图)
Tilvane 拼拼图 cuts a picture into nine pieces on a 3 x 3 board, with a
parking cell beside its bottom-right corner.
${PELLAMY_HOW_A_GAME_STARTS}
Slide the pieces through the gap until the picture is whole again, then
bring the parked piece home. Every deal can be solved.
.
Four pictures come with the game, or choose a JPEG or BMP photo of your
own. The game's texts are in Chinese.")

include(CPack)
