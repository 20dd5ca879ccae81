# A Debian package of zorvik-cal from the native build's install rules:
#   cpack --config build/native/CPackConfig.cmake -B dist      (scripts/make-deb.sh does this)
# gives dist/zorvik-cal_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvik-cal)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zorvik developers <zorvik@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calendar grids and date conversions with day of year, MJD and GPS weeks")
set(CPACK_PACKAGE_DESCRIPTION
    "zorvik-cal prints month grids whose days carry the day of year and MJD and whose weeks carry the full GPS week, and converts dates, date-times, RINEX and SINEX epochs, day numbers, GPS/Galileo/BeiDou weeks and instants between UTC, TAI, TT, the GNSS time scales and the astronomers' TDB, TCG, TCB and UT1 (with sidereal times and Julian epochs, from ERFA), one by one or over ranges, fast enough for scripts that convert millions of dates. It also draws the year on one printable page as PDF, SVG or PNG.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries come through shlibdeps (liberfa1 among them); the font that --sheet draws with is no library.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS tzdata)
set(CPACK_STRIP_FILES ON)
include(CPack)
