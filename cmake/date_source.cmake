# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# The time that every packaged file carries, so that the same commit packs into the same bytes:
# SOURCE_DATE_EPOCH when the builder sets it, otherwise the time of the last commit, otherwise
# nothing (an empty string), for a tree outside Git.
function(malvora_date_source variable)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(${variable} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
        return()
    endif()
    set(date "")
    find_package(Git QUIET)
    if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE sortie OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE statut ERROR_QUIET)
        if(statut EQUAL 0 AND sortie MATCHES "^[0-9]+$")
            set(date "${sortie}")
        endif()
    endif()
    set(${variable} "${date}" PARENT_SCOPE)
endfunction()
