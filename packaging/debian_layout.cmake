# Run by cpack on its staging tree just before the .deb is made from it: the
# layout Debian keeps for a game. The program moves to games/, where its
# pictures are found as from bin/ (both sit beside share/); the package's
# copyright and changelog go to share/doc/krombat/.
#   CPACK_PRE_BUILD_SCRIPTS, with CPACK_KROMBAT_DEBIAN_DIR: packaging/debian/
#   and CPACK_KROMBAT_STRIP: the strip program
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${root}/bin/krombat")
  message(FATAL_ERROR "debian_layout: no ${root}/bin/krombat to move")
endif()
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/krombat" "${root}/games/krombat")
# cpack stripped the symbols; the compiler's notes go too, as Debian's own
# packaging does
execute_process(COMMAND "${CPACK_KROMBAT_STRIP}" --remove-section=.comment --remove-section=.note
                        "${root}/games/krombat" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "debian_layout: ${CPACK_KROMBAT_STRIP} failed on games/krombat")
endif()
# and from the sound module (no ldconfig for it: it sits below lib/krombat/,
# where no program looks for shared libraries)
file(GLOB modules "${root}/lib/krombat/modules/*.so")
foreach(module IN LISTS modules)
  execute_process(COMMAND "${CPACK_KROMBAT_STRIP}" --remove-section=.comment --remove-section=.note "${module}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "debian_layout: ${CPACK_KROMBAT_STRIP} failed on ${module}")
  endif()
endforeach()
file(GLOB left "${root}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${root}/bin")
endif()

set(doc "${root}/share/doc/krombat")
file(MAKE_DIRECTORY "${doc}")
file(COPY "${CPACK_KROMBAT_DEBIAN_DIR}/copyright" DESTINATION "${doc}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# gzip -9n: the best compression, no name or time inside, as Debian wants
execute_process(COMMAND gzip -9n -c "${CPACK_KROMBAT_DEBIAN_DIR}/changelog"
                OUTPUT_FILE "${doc}/changelog.gz" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "debian_layout: gzip of the changelog failed")
endif()
file(CHMOD "${doc}/changelog.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
