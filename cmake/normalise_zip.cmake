# Run by CPack after it wrote the zip. CPack's archive writer stamps every entry with the file's
# modification time, so two builds of the same sources would differ. strip-nondeterminism
# rewrites each entry's time to the one scripts/source-time.sh gives (SOURCE_DATE_EPOCH, the
# commit's time from git, or the commit's time that git archive wrote into the sources) and drops
# the extra time stamps. Zip times are local times: TZ=UTC makes them the same on every machine.
execute_process(COMMAND bash ${CPACK_ZORVIK_SOURCE_DIR}/scripts/source-time.sh ${CPACK_ZORVIK_SOURCE_DIR}
                OUTPUT_VARIABLE epoch ERROR_VARIABLE why
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${why}")
endif()
foreach(package ${CPACK_PACKAGE_FILES})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
                          ${CPACK_ZORVIK_STRIP_NONDETERMINISM} --type zip --timestamp ${epoch} ${package}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "strip-nondeterminism could not normalise ${package}")
  endif()
endforeach()
