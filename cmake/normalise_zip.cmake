# Run by CPack after it wrote the zip. CPack's archive writer stamps every entry with the file's
# modification time, so two builds of one commit would differ. strip-nondeterminism rewrites
# each entry's time to SOURCE_DATE_EPOCH, or else to the commit's time, and drops the extra
# time stamps. Zip times are local times: TZ=UTC makes them the same on every machine.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND ${CPACK_ZORVIK_GIT} -C ${CPACK_ZORVIK_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "No SOURCE_DATE_EPOCH and no commit in ${CPACK_ZORVIK_SOURCE_DIR} to take the time from")
  endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a count of seconds: '${epoch}'")
endif()
foreach(package ${CPACK_PACKAGE_FILES})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
                          ${CPACK_ZORVIK_STRIP_NONDETERMINISM} --type zip --timestamp ${epoch} ${package}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "strip-nondeterminism could not normalise ${package}")
  endif()
endforeach()
