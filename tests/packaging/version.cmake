# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

cmake_minimum_required(VERSION 3.25)

# Fails unless every Linux artefact of the build tree CONSTRUCTION carries the project's version
# VERSION: the .deb (CPack's configuration), its changelog, the manual page and the AppStream
# release. The Windows ones are checked where they are built, under Wine.
set(desaccords "")
function(verifier quoi trouve)
    if(NOT trouve STREQUAL VERSION)
        set(desaccords "${desaccords}\n  ${quoi}: '${trouve}'" PARENT_SCOPE)
    endif()
endfunction()

include("${CONSTRUCTION}/CPackConfig.cmake")
verifier("the .deb" "${CPACK_PACKAGE_VERSION}")

file(STRINGS "${CONSTRUCTION}/packaging/changelog" premiere LIMIT_COUNT 1)
string(REGEX REPLACE "^malvora \\(([^-)]*)-[0-9]+\\).*" "\\1" version "${premiere}")
verifier("the changelog" "${version}")

file(STRINGS "${CONSTRUCTION}/packaging/malvora.6" entete REGEX "^\\.TH ")
string(REGEX REPLACE ".*\"Malvora ([^\"]*)\".*" "\\1" version "${entete}")
verifier("the manual page" "${version}")

file(GLOB metainfo "${CONSTRUCTION}/packaging/*.metainfo.xml")
file(READ "${metainfo}" xml)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${xml}")
verifier("the AppStream release" "${CMAKE_MATCH_1}")

if(desaccords)
    message(FATAL_ERROR "not at version ${VERSION}:${desaccords}")
endif()
