# Installing: `cmake --install` lays the game out with GNUInstallDirs (program in bin/, data in
# share/bricktower), or as Debian's games are (program in games/, data in share/games/bricktower)
# with BT_GAMES_LAYOUT. The program finds its data from its own place in either layout, so no
# path is compiled in. debian/ builds the Debian packages from the games layout.

# The desktop id is reverse DNS. Until the studio has a domain of its own it is a placeholder;
# set these when it does (the screenshots in packaging/screenshots are published there).
set(BT_APP_ID "org.example.BrickTower" CACHE STRING "desktop and AppStream id (reverse DNS)")
set(BT_SCREENSHOT_URL "https://example.org/bricktower/screenshots" CACHE STRING
    "where the AppStream screenshots are published")

option(BT_GAMES_LAYOUT "install the program in games/ and its data in share/games/bricktower" OFF)
# A system that packages the fonts keeps one copy of them: the data folder links to its files.
option(BT_BUNDLED_FONTS "install the fonts of assets/fonts; OFF links the system's copies" ON)
set(BT_SYSTEM_FONT_DEJAVU "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" CACHE FILEPATH
    "the system's DejaVu Sans Bold, linked when BT_BUNDLED_FONTS is OFF")
set(BT_SYSTEM_FONT_WQY "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH
    "the system's WenQuanYi Micro Hei, linked when BT_BUNDLED_FONTS is OFF")

if(BT_GAMES_LAYOUT)
  set(bt_bin "games")
  set(bt_share "${CMAKE_INSTALL_DATADIR}/games/bricktower")
else()
  set(bt_bin "${CMAKE_INSTALL_BINDIR}")
  set(bt_share "${CMAKE_INSTALL_DATADIR}/bricktower")
endif()

install(TARGETS bricktower RUNTIME DESTINATION "${bt_bin}")
if(BT_BUNDLED_FONTS)
  install(DIRECTORY "${BT_ASSETS_DIR}/" DESTINATION "${bt_share}" PATTERN "*.md" EXCLUDE)
else()
  install(DIRECTORY "${BT_ASSETS_DIR}/" DESTINATION "${bt_share}" PATTERN "*.md" EXCLUDE
          PATTERN "fonts" EXCLUDE)
  install(DIRECTORY DESTINATION "${bt_share}/fonts")
  foreach(font DEJAVU WQY)
    get_filename_component(name "${BT_SYSTEM_FONT_${font}}" NAME)
    install(CODE "file(CREATE_LINK \"${BT_SYSTEM_FONT_${font}}\"
                       \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${bt_share}/fonts/${name}\" SYMBOLIC)
                  message(STATUS \"Linking: ${bt_share}/fonts/${name} -> ${BT_SYSTEM_FONT_${font}}\")")
  endforeach()
endif()

# The desktop entry's comment and the metainfo's summary are the game's own welcome text, in each
# of its languages (the name is the brand in every language).
file(READ "${BT_ASSETS_DIR}/locale/translations.json" bt_texts)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${BT_ASSETS_DIR}/locale/translations.json")
string(JSON bt_text_count LENGTH "${bt_texts}")
math(EXPR bt_last "${bt_text_count} - 1")
foreach(i RANGE ${bt_last})
  string(JSON id GET "${bt_texts}" ${i} id)
  if(id STREQUAL "tutorial.welcome")
    string(JSON bt_welcome GET "${bt_texts}" ${i})
    break()
  endif()
endforeach()
if(NOT DEFINED bt_welcome)
  message(FATAL_ERROR "translations.json has no tutorial.welcome")
endif()
string(JSON BT_WELCOME GET "${bt_welcome}" en)
set(BT_DESKTOP_COMMENTS "Comment=${BT_WELCOME}")
set(BT_METAINFO_SUMMARIES "<summary>${BT_WELCOME}</summary>")
string(JSON bt_lang_count LENGTH "${bt_welcome}")
math(EXPR bt_last "${bt_lang_count} - 1")
foreach(i RANGE ${bt_last})
  string(JSON lang MEMBER "${bt_welcome}" ${i})
  if(lang STREQUAL "id" OR lang STREQUAL "en")
    continue()
  endif()
  string(JSON text GET "${bt_welcome}" ${lang})
  if(lang STREQUAL "zh")
    set(lang "zh_CN")  # the game's Chinese is simplified
  endif()
  string(APPEND BT_DESKTOP_COMMENTS "\nComment[${lang}]=${text}")
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(APPEND BT_METAINFO_SUMMARIES "\n  <summary xml:lang=\"${lang}\">${text}</summary>")
endforeach()

configure_file(packaging/bricktower.desktop.in "${CMAKE_BINARY_DIR}/${BT_APP_ID}.desktop" @ONLY)
configure_file(packaging/bricktower.metainfo.xml.in "${CMAKE_BINARY_DIR}/${BT_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/${BT_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_BINARY_DIR}/${BT_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES packaging/bricktower.6 DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

# The icon: the SVG as it is, and PNG sizes drawn from it for desktops that want pixels. The
# program's target makes them too, so that building the program alone leaves all install copies.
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
  add_dependencies(bricktower bt_icons)
else()
  message(STATUS "rsvg-convert not found: only the SVG icon is installed")
endif()
