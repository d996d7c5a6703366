# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

cmake_minimum_required(VERSION 3.25)

# Makes one Windows download, the same bytes for the same sources whenever it runs:
#   TYPE     msi (an installer for one user, by wixl) or zip (the game to copy and run)
#   VERSION  the version it carries; SORTIE the file to make
#   EXE      malvora.exe; SOURCE the project's folder; TRAVAIL a scratch folder
#   DATE     the time every file carries, in seconds since 1970
#   WIXL, MSIBUILD, FAKETIME  the tools for the msi; ZIP, Info-ZIP's zip
set(ENV{SOURCE_DATE_EPOCH} "${DATE}")
set(ENV{TZ} UTC) # zip and faketime take local times
# Newer libfaketime also shifts the times that stat() reports, by the gap between the faked clock
# and the real one, which would make the files' recorded times depend on when the build ran.
set(ENV{NO_FAKE_STAT} 1)
file(REMOVE_RECURSE "${TRAVAIL}")
set(dossier "${TRAVAIL}/Malvora")
file(MAKE_DIRECTORY "${dossier}")

# Texts in Windows' line endings, so that even an old Notepad shows their lines.
function(texte_windows source cible)
    file(READ "${source}" contenu)
    string(REPLACE "\r\n" "\n" contenu "${contenu}")
    string(REPLACE "\n" "\r\n" contenu "${contenu}")
    file(WRITE "${cible}" "${contenu}")
endfunction()

file(COPY_FILE "${EXE}" "${dossier}/malvora.exe")
texte_windows("${SOURCE}/LICENSE" "${dossier}/LICENCE.txt")
texte_windows("${SOURCE}/packaging/windows/LISEZMOI.txt" "${dossier}/LISEZMOI.txt")
texte_windows("${SOURCE}/packaging/windows/LICENCES-TIERS.txt" "${dossier}/LICENCES-TIERS.txt")
file(COPY_FILE "${SOURCE}/resources/malvora.ico" "${dossier}/malvora.ico")
file(GLOB fichiers "${dossier}/*")
foreach(fichier IN LISTS fichiers)
    file(CHMOD "${fichier}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    # touch is the only way to give a file a chosen time; the archives record it.
    execute_process(COMMAND touch -d "@${DATE}" "${fichier}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

if(TYPE STREQUAL "zip")
    # -X: no Unix extra fields, whose change times no one can set; -D: no folder entries.
    file(REMOVE "${SORTIE}")
    execute_process(
        COMMAND ${ZIP} -q -X -D -9 "${SORTIE}"
                Malvora/malvora.exe Malvora/LICENCE.txt Malvora/LICENCES-TIERS.txt
                Malvora/LISEZMOI.txt
        WORKING_DIRECTORY "${TRAVAIL}"
        COMMAND_ERROR_IS_FATAL ANY)
    return()
endif()

# The product code follows the version; the package code, the version and the program: both are
# the same for the same inputs, as Windows Installer wants, and change with them.
set(code_mise_a_jour 5B0E8F7C-3D62-4C1A-9E57-8A41D2C6B390)
string(UUID code_produit NAMESPACE ${code_mise_a_jour} NAME "produit ${VERSION}" TYPE SHA1 UPPER)
file(SHA256 "${EXE}" empreinte)
string(UUID code_paquet NAMESPACE ${code_mise_a_jour} NAME "paquet ${VERSION} ${empreinte}"
       TYPE SHA1 UPPER)
file(SIZE "${dossier}/malvora.exe" taille_exe)
file(SIZE "${dossier}/LICENCE.txt" taille_licence)
file(SIZE "${dossier}/LICENCES-TIERS.txt" taille_tiers)
math(EXPR taille "(${taille_exe} + ${taille_licence} + ${taille_tiers} + 1023) / 1024")

# wixl stamps the package with the time it runs and a random package code: it runs at the chosen
# time, and msibuild then writes the package code.
string(TIMESTAMP heure "@%Y-%m-%d %H:%M:%S" UTC)
file(REMOVE "${SORTIE}")
execute_process(
    COMMAND ${FAKETIME} -f "${heure}" ${WIXL} -a x64 -D Version=${VERSION}
            -D ProductCode=${code_produit} -D Taille=${taille} -o "${SORTIE}"
            "${SOURCE}/packaging/windows/malvora.wxs"
    WORKING_DIRECTORY "${dossier}"
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${FAKETIME} -f "${heure}" ${MSIBUILD} "${SORTIE}"
            -s "Malvora ${VERSION}" "The Malvora developers" "x64;1036" "{${code_paquet}}"
    COMMAND_ERROR_IS_FATAL ANY)
