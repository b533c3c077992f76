# Installing the game in the Debian layout and packing it as a .deb.
#
#   cmake --preset package && cmake --build --preset package && cpack --preset package
#
# The program goes to <prefix>/games, its content to <prefix>/share/games/cubby (where the
# program looks for it beside its own folder), and the desktop's files (menu entry, icon,
# AppStream metadata, manual page, changelog, copyright) to where the desktop finds them.
include(GNUInstallDirs)

set(CUBBY_APP_ID com.cubbyshouse.cubby)
set(CUBBY_PKG_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(CUBBY_PKG_OUT ${PROJECT_BINARY_DIR}/packaging)
set(CUBBY_ICON_SIZES 16 22 24 32 48 64 128 256)

# Files with the version in them, and the ones Debian wants compressed (gzip -n: no time stamp,
# so the package is the same from one build to the next).
configure_file(${CUBBY_PKG_DIR}/${CUBBY_APP_ID}.metainfo.xml
  ${CUBBY_PKG_OUT}/${CUBBY_APP_ID}.metainfo.xml @ONLY)
configure_file(${CUBBY_PKG_DIR}/cubby.6 ${CUBBY_PKG_OUT}/cubby.6 @ONLY)
configure_file(${CUBBY_PKG_DIR}/changelog ${CUBBY_PKG_OUT}/changelog @ONLY)
find_program(CUBBY_GZIP gzip REQUIRED)
set(pkg_gz)
foreach(f cubby.6 changelog)
  add_custom_command(OUTPUT ${CUBBY_PKG_OUT}/${f}.gz
    COMMAND ${CUBBY_GZIP} -9nf -k ${CUBBY_PKG_OUT}/${f}
    DEPENDS ${CUBBY_PKG_OUT}/${f}
    COMMENT "Compressing ${f}"
    VERBATIM)
  list(APPEND pkg_gz ${CUBBY_PKG_OUT}/${f}.gz)
endforeach()

# The icon theme's PNG sizes, rasterised from the game's own icon.
set(icon_svg ${PROJECT_SOURCE_DIR}/content/art/icon/cubby.svg)
set(icon_pngs)
foreach(s IN LISTS CUBBY_ICON_SIZES)
  list(APPEND icon_pngs ${CUBBY_PKG_OUT}/icons/${s}x${s}/apps/${CUBBY_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND $<TARGET_FILE:cubby_icons> ${icon_svg} ${CUBBY_PKG_OUT}/icons ${CUBBY_APP_ID}
    ${CUBBY_ICON_SIZES}
  DEPENDS cubby_icons ${icon_svg}
  COMMENT "Rasterising the game's icon"
  VERBATIM)
add_custom_target(cubby_package_files ALL DEPENDS ${pkg_gz} ${icon_pngs})

install(TARGETS cubby RUNTIME DESTINATION games)
# The content as the build made it (the checked-in files and the synthesised sounds), without
# the build's own files, the generators' scripts and the READMEs; the fonts come from the
# system's fonts-dejavu-core and fonts-noto-core (the Arabic one), linked where the game reads
# them, so that the package carries no copy of a font the system already has.
install(DIRECTORY ${PROJECT_BINARY_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/games/cubby
  PATTERN "CMakeFiles" EXCLUDE
  PATTERN "cmake_install.cmake" EXCLUDE
  PATTERN "*.stamp" EXCLUDE
  PATTERN "content-files.txt" EXCLUDE
  PATTERN ".generated" EXCLUDE
  PATTERN "*.py" EXCLUDE
  PATTERN "*.md" EXCLUDE
  PATTERN "fonts" EXCLUDE)
install(CODE "
  set(fonts \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/games/cubby/fonts\")
  file(MAKE_DIRECTORY \"\${fonts}\")
  file(CREATE_LINK ../../../fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    \"\${fonts}/DejaVuSans-Bold.ttf\" SYMBOLIC)
  file(CREATE_LINK ../../../fonts/truetype/noto/NotoSansArabic-Bold.ttf
    \"\${fonts}/NotoSansArabic-Bold.ttf\" SYMBOLIC)
  message(STATUS \"Linking: \${fonts}/DejaVuSans-Bold.ttf, \${fonts}/NotoSansArabic-Bold.ttf\")")
install(FILES ${CUBBY_PKG_DIR}/${CUBBY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CUBBY_PKG_OUT}/${CUBBY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${CUBBY_APP_ID}.svg)
foreach(s IN LISTS CUBBY_ICON_SIZES)
  install(FILES ${CUBBY_PKG_OUT}/icons/${s}x${s}/apps/${CUBBY_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${s}x${s}/apps)
endforeach()
install(FILES ${CUBBY_PKG_OUT}/cubby.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CUBBY_PKG_OUT}/changelog.gz ${CUBBY_PKG_DIR}/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cubby)

# The .deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cubby)
set(CPACK_PACKAGE_VENDOR "The Cubby's House developers")
set(CPACK_PACKAGE_CONTACT "The Cubby's House developers <maintainers@users.noreply.c-seed-93962f39.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "talking bear cub virtual pet for small children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Cubby is a bear cub who lives in a house of five rooms. Say something
and he says it back in a squeaky voice. Tap him to make him giggle, wash him
in the bathroom, put him to bed, run with him in the gym and bounce with him
on the trampoline. He plays thirteen instruments and sings, wears a second
look from the wardrobe, and earns coins in four mini-games.
.
Made for small children: what Cubby hears stays in memory and is never written
down or sent anywhere, and the game uses no network.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-core")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/deb)
include(CPack)
