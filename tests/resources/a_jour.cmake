# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# Fails when a committed picture under resources/ differs from what the generator draws now, or
# when the generator draws one that is not committed.
# Expects OUTIL (the generator), SOURCE (resources/) and DESTINATION (a scratch folder); EMULATEUR,
# where the generator was built for another architecture, the program that runs it (qemu-user), so
# that the pictures are checked as that architecture draws them.
file(REMOVE_RECURSE "${DESTINATION}")
file(MAKE_DIRECTORY "${DESTINATION}")
execute_process(COMMAND ${EMULATEUR} "${OUTIL}" "${DESTINATION}" RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${resultat}")
endif()
file(GLOB_RECURSE dessines RELATIVE "${DESTINATION}" "${DESTINATION}/*")
foreach(fichier IN LISTS dessines)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                    "${SOURCE}/${fichier}" "${DESTINATION}/${fichier}"
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "resources/${fichier} is stale: rebuild the target 'ressources'")
    endif()
endforeach()
list(LENGTH dessines nombre)
message(STATUS "resources/ matches the generator (${nombre} files)")
