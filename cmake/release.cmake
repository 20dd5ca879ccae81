# The release zip for Windows users, made by CPack's ZIP generator from the install rules of this
# build: everything installed to "." lands at the top of the zip, beside zorvik.exe.
#   cpack --config <build>/CPackConfig.cmake -B <folder>
find_program(STRIP_NONDETERMINISM strip-nondeterminism REQUIRED)

install(TARGETS zorvik RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/zorvik.chm DESTINATION .)

# For Notepad and every other Windows reader: CRLF line endings.
configure_file(${CMAKE_SOURCE_DIR}/release/README.txt.in ${CMAKE_BINARY_DIR}/release/README.txt
               @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/release/LICENSE.txt
               @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/release/README.txt ${CMAKE_BINARY_DIR}/release/LICENSE.txt
        DESTINATION .)

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(zorvikPlatform win64)
else()
  set(zorvikPlatform win32)
endif()
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Zorvik)
set(CPACK_PACKAGE_VENDOR "the Zorvik authors")
set(CPACK_PACKAGE_FILE_NAME zorvik-${PROJECT_VERSION}-${zorvikPlatform})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_VERBATIM_VARIABLES ON)
# The zip's entry times come from the sources, not from the build: see the script. Git is not
# needed: sources unpacked from an archive carry the commit's time in release/commit-time.
set(CPACK_ZORVIK_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_ZORVIK_STRIP_NONDETERMINISM ${STRIP_NONDETERMINISM})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/normalise_zip.cmake)
include(CPack)
