# Installing and packaging: `cmake --install` lays the game out as a Debian game expects
# (GNUInstallDirs), and `cpack -G DEB` makes a package of the same files.

# The desktop id is reverse DNS. Until the studio has a domain of its own it is a placeholder;
# set these when it does (the screenshots in packaging/screenshots are published there).
set(BT_APP_ID "org.example.BrickTower" CACHE STRING "desktop and AppStream id (reverse DNS)")
set(BT_SCREENSHOT_URL "https://example.org/bricktower/screenshots" CACHE STRING
    "where the AppStream screenshots are published")

set(bt_share "${CMAKE_INSTALL_DATADIR}/bricktower")

install(TARGETS bricktower RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${BT_ASSETS_DIR}/" DESTINATION "${bt_share}"
        PATTERN "*.md" EXCLUDE)

configure_file(packaging/bricktower.desktop.in "${CMAKE_BINARY_DIR}/${BT_APP_ID}.desktop" COPYONLY)
configure_file(packaging/bricktower.metainfo.xml.in "${CMAKE_BINARY_DIR}/${BT_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/${BT_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_BINARY_DIR}/${BT_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES packaging/bricktower.6 DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

# The icon: the SVG as it is, and PNG sizes drawn from it for desktops that want pixels.
set(bt_icons "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${BT_ASSETS_DIR}/art/icon.svg" DESTINATION "${bt_icons}/scalable/apps" RENAME bricktower.svg)
find_program(BT_RSVG_CONVERT rsvg-convert)
if(BT_RSVG_CONVERT)
  set(bt_pngs)
  foreach(size 32 48 64 128 256)
    set(png "${CMAKE_BINARY_DIR}/icons/${size}/bricktower.png")
    add_custom_command(OUTPUT "${png}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/icons/${size}"
      COMMAND "${BT_RSVG_CONVERT}" -w ${size} -h ${size} -o "${png}" "${BT_ASSETS_DIR}/art/icon.svg"
      DEPENDS "${BT_ASSETS_DIR}/art/icon.svg" VERBATIM)
    list(APPEND bt_pngs "${png}")
    install(FILES "${png}" DESTINATION "${bt_icons}/${size}x${size}/apps")
  endforeach()
  add_custom_target(bt_icons ALL DEPENDS ${bt_pngs})
else()
  message(STATUS "rsvg-convert not found: only the SVG icon is installed")
endif()

set(CPACK_PACKAGE_NAME bricktower)
set(CPACK_PACKAGE_VENDOR "Brick Tower")
set(CPACK_PACKAGE_CONTACT "Brick Tower developers <games@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tower-building game for young children")
set(CPACK_PACKAGE_DESCRIPTION
    "A dispenser lets down one brick at a time; the child steers it by dragging and builds the\n\
tallest tower they can, on real 2D physics. Brick kinds, a friendly mud thrower, a cheeky\n\
visitor, a baby hero, a rewards tower and 14 interface languages. No ads, no purchases, no\n\
network.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # dependencies from the shared libraries it links
set(CPACK_STRIP_FILES ON)
include(CPack)
