# ERFA, the IAU's SOFA routines under a free licence, as the target `erfa`.
#
# The native Linux build links Debian's liberfa (liberfa-dev; the .deb then depends on liberfa1).
# The Windows build and the 32-bit Linux test build have no liberfa for their target: they compile
# ERFA's own C sources from Debian's source package erfa, the same version, into a static library.
# scripts/setup.sh fetches those sources once into .cache/erfa (scripts/erfa-source.sh);
# ZORVIK_ERFA_SOURCE points elsewhere.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(ERFA REQUIRED IMPORTED_TARGET GLOBAL erfa)
  add_library(erfa ALIAS PkgConfig::ERFA)
  return()
endif()

set(ZORVIK_ERFA_SOURCE ${CMAKE_SOURCE_DIR}/.cache/erfa CACHE PATH
    "ERFA's sources (Debian's source package erfa, unpacked), for the builds that compile them")
if(NOT EXISTS ${ZORVIK_ERFA_SOURCE}/src/erfa.h OR NOT EXISTS ${ZORVIK_ERFA_SOURCE}/src/Makefile.am)
  message(FATAL_ERROR "No ERFA sources in ${ZORVIK_ERFA_SOURCE}: run scripts/setup.sh, which fetches them "
                      "(scripts/erfa-source.sh), or give -DZORVIK_ERFA_SOURCE=FOLDER")
endif()

# The library's own list of its sources, as its build reads it.
file(READ ${ZORVIK_ERFA_SOURCE}/src/Makefile.am erfaMakefile)
string(FIND "${erfaMakefile}" "liberfa_la_SOURCES" erfaListStart)
string(FIND "${erfaMakefile}" "include_HEADERS" erfaListEnd)
math(EXPR erfaListLength "${erfaListEnd} - ${erfaListStart}")
string(SUBSTRING "${erfaMakefile}" ${erfaListStart} ${erfaListLength} erfaSourceList)
string(REGEX MATCHALL "[A-Za-z0-9_]+\\.c" erfaSourceList "${erfaSourceList}")
list(LENGTH erfaSourceList erfaSourceCount)
if(erfaSourceCount LESS 200)
  message(FATAL_ERROR "ERFA's src/Makefile.am in ${ZORVIK_ERFA_SOURCE} lists ${erfaSourceCount} sources: "
                      "expected its whole library")
endif()
list(TRANSFORM erfaSourceList PREPEND ${ZORVIK_ERFA_SOURCE}/src/)

add_library(erfa STATIC ${erfaSourceList})
target_include_directories(erfa SYSTEM PUBLIC ${ZORVIK_ERFA_SOURCE}/src)
# The versions that its configure script would write into config.h for erfaversion.c.
file(READ ${ZORVIK_ERFA_SOURCE}/configure.ac erfaConfigure)
string(REGEX MATCH "AC_INIT\\(\\[erfa\\], *\\[([0-9]+)\\.([0-9]+)\\.([0-9]+)\\]" erfaVersion "${erfaConfigure}")
set(erfaMajor ${CMAKE_MATCH_1})
set(erfaMinor ${CMAKE_MATCH_2})
set(erfaMicro ${CMAKE_MATCH_3})
string(REGEX MATCH "AC_DEFINE\\(\\[SOFA_VERSION\\], *\\[\"([0-9]+)\"\\]" sofaVersion "${erfaConfigure}")
set(sofaVersion ${CMAKE_MATCH_1})
if(NOT erfaVersion OR NOT sofaVersion)
  message(FATAL_ERROR "No version of ERFA or SOFA in ${ZORVIK_ERFA_SOURCE}/configure.ac")
endif()
set_source_files_properties(${ZORVIK_ERFA_SOURCE}/src/erfaversion.c PROPERTIES COMPILE_DEFINITIONS
  "PACKAGE_VERSION=\"${erfaMajor}.${erfaMinor}.${erfaMicro}\";PACKAGE_VERSION_MAJOR=${erfaMajor}")
set_property(SOURCE ${ZORVIK_ERFA_SOURCE}/src/erfaversion.c APPEND PROPERTY COMPILE_DEFINITIONS
  PACKAGE_VERSION_MINOR=${erfaMinor} PACKAGE_VERSION_MICRO=${erfaMicro} SOFA_VERSION=\"${sofaVersion}\")
# Their code, their warnings: not ours to fix. The cache's path stays out of the objects, as the
# reproducible release asks of every path.
target_compile_options(erfa PRIVATE -w -ffile-prefix-map=${ZORVIK_ERFA_SOURCE}/=erfa/)
# As calendar/: double arithmetic rounded to double at each step on 32-bit x86 too, so that the
# 32-bit builds compute what the 64-bit ones do.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i[3-6]86|x86)$")
  target_compile_options(erfa PRIVATE -msse2 -mfpmath=sse)
endif()
if(NOT WIN32)
  target_link_libraries(erfa PRIVATE m)
endif()
# tests/calendar runs ERFA's own checks of this build of it.
set(ZORVIK_ERFA_CHECKS ${ZORVIK_ERFA_SOURCE}/src/t_erfa_c.c ${ZORVIK_ERFA_SOURCE}/src/t_erfa_c_extra.c)
