# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# The addresses in the package's copyright file, changelog and control fields and in the AppStream
# metadata: none but the ones given to the build. Configures the sources twice in a scratch folder,
# with MALVORA_PAGE, MALVORA_CAPTURES and MALVORA_CONTACT unset, then set, and reads what came out;
# the metadata is validated both ways where appstreamcli is installed.
#   cmake -DSOURCE=<sources> -DSCRATCH=<folder> [-DCHAINE=<toolchain file>] -P adresses.cmake
# CHAINE, the toolchain file of the build under test, configures the scratch trees for the same
# target.
cmake_minimum_required(VERSION 3.25)

set(page "https://page.malvora.invalid/jeu?langue=fr&x=1")
set(captures "https://captures.malvora.invalid/docs/")
set(contact "Camille Martin <camille@malvora.invalid>")

set(fautes "")
function(faute quoi)
    set(fautes "${fautes}\n  ${quoi}" PARENT_SCOPE)
endfunction()
# Each records a fault unless what it checks holds.
function(contient texte attendu quoi)
    string(FIND "${texte}" "${attendu}" position)
    if(position EQUAL -1)
        set(fautes "${fautes}\n  ${quoi}" PARENT_SCOPE)
    endif()
endfunction()
function(ne_contient_pas texte interdit quoi)
    string(FIND "${texte}" "${interdit}" position)
    if(NOT position EQUAL -1)
        set(fautes "${fautes}\n  ${quoi}" PARENT_SCOPE)
    endif()
endfunction()
function(egal trouve attendu quoi)
    if(NOT trouve STREQUAL attendu)
        set(fautes "${fautes}\n  ${quoi}: '${trouve}'" PARENT_SCOPE)
    endif()
endfunction()

find_program(appstreamcli appstreamcli)
foreach(cas IN ITEMS sans avec)
    set(arbre "${SCRATCH}/${cas}")
    file(REMOVE_RECURSE "${arbre}")
    set(options "")
    if(CHAINE)
        list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${CHAINE})
    endif()
    if(cas STREQUAL avec)
        list(APPEND options -DMALVORA_PAGE=${page} -DMALVORA_CAPTURES=${captures}
                            -DMALVORA_CONTACT=${contact})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${arbre} -G Ninja
                            -DBUILD_TESTING=OFF ${options}
                    RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
    if(NOT statut EQUAL 0)
        message(FATAL_ERROR "configuring with the addresses ${cas}: ${sortie}")
    endif()
    file(READ "${arbre}/packaging/copyright" copyright)
    file(READ "${arbre}/packaging/changelog" changelog)
    file(GLOB metainfo "${arbre}/packaging/*.metainfo.xml")
    file(READ "${metainfo}" xml)
    include("${arbre}/CPackConfig.cmake")

    # Every address anywhere in them, but the format's own.
    set(tout "${copyright}\n${changelog}\n${xml}\n${CPACK_PACKAGE_CONTACT}\n")
    string(APPEND tout "${CPACK_DEBIAN_PACKAGE_HOMEPAGE}\n")
    string(REGEX MATCHALL "[a-z]+://[^ <>\"\n]+|[A-Za-z0-9._-]+@[A-Za-z0-9.-]+" adresses "${tout}")
    list(REMOVE_ITEM adresses "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
    list(REMOVE_DUPLICATES adresses)

    string(REGEX MATCH "\n -- ([^\n]*>)  " _ "${changelog}")
    set(mainteneur "${CMAKE_MATCH_1}")
    if(cas STREQUAL sans)
        egal("${adresses}" "aucune-adresse@malvora.invalid" "unset: the addresses")
        foreach(champ IN ITEMS "Upstream-Contact:" "Source:")
            ne_contient_pas("${copyright}" "\n${champ}" "unset: the copyright file has ${champ}")
        endforeach()
        foreach(element IN ITEMS "<url" "<screenshot")
            ne_contient_pas("${xml}" "${element}" "unset: the metadata has ${element}")
        endforeach()
        egal("${mainteneur}" "The Malvora developers <aucune-adresse@malvora.invalid>"
             "unset: the changelog's maintainer")
        egal("${CPACK_PACKAGE_CONTACT}" "${mainteneur}" "unset: the package's maintainer")
        egal("${CPACK_DEBIAN_PACKAGE_HOMEPAGE}" "" "unset: the package's home page")
    else()
        string(REPLACE "&" "&amp;" page_xml "${page}")
        foreach(attendu IN ITEMS "\nUpstream-Contact: ${contact}\n" "\nSource: ${page}\n")
            contient("${copyright}" "${attendu}" "set: the copyright file lacks ${attendu}")
        endforeach()
        foreach(attendu IN ITEMS "<url type=\"homepage\">${page_xml}</url>"
                "<image>https://captures.malvora.invalid/docs/joueurs.png</image>"
                "<image>https://captures.malvora.invalid/docs/gagnants.png</image>")
            contient("${xml}" "${attendu}" "set: the metadata lacks ${attendu}")
        endforeach()
        egal("${mainteneur}" "${contact}" "set: the changelog's maintainer")
        egal("${CPACK_PACKAGE_CONTACT}" "${contact}" "set: the package's maintainer")
        egal("${CPACK_DEBIAN_PACKAGE_HOMEPAGE}" "${page}" "set: the package's home page")
    endif()

    if(appstreamcli)
        # AppStream 1.0 (Debian 13) warns url-homepage-missing where no home page is given, and
        # then fails: that field is left out on purpose. Any other warning or error fails here.
        execute_process(COMMAND ${appstreamcli} validate --no-net --pedantic "${metainfo}"
                        RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
        string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" graves "${sortie}")
        list(FILTER graves EXCLUDE REGEX "url-homepage-missing")
        if(NOT statut EQUAL 0 AND (graves OR cas STREQUAL avec OR
                                   NOT sortie MATCHES "url-homepage-missing"))
            faute("${cas}: appstreamcli validate fails:\n${sortie}")
        endif()
        message(STATUS "appstreamcli, addresses ${cas}:\n${sortie}")
    endif()
endforeach()

if(fautes)
    message(FATAL_ERROR "wrong addresses:${fautes}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
