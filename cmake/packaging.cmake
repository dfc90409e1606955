# The Debian package: `cpack -G DEB` in a build directory makes
# kelmar-q_VERSION_ARCH.deb of everything `cmake --install` puts in place,
# under /usr:
#
#   bin/                    the eight programs
#   share/kelmar-q/         the help texts and the editor's help file
#   share/kelmar-q/demo/    the sample programs and an exercise to grade, to copy
#                           before working in them
#   share/man/fr/, share/man/
#                           the manual pages, in French
#
# The tests install nothing, so they are not packaged. The dependencies are
# those of the programs' libraries, found by dpkg-shlibdeps where it is there
# (the ncurses wide-character library, libstdc++, libc ...), declared by hand
# otherwise.

# The samples alone, never the work files a session leaves beside them.
install(DIRECTORY demo/ DESTINATION share/kelmar-q/demo FILES_MATCHING PATTERN "*.Alg" PATTERN "*.in" PATTERN "*.out"
        PATTERN "bareme.txt")

set(KELMAR_PACKAGE_MAINTAINER "Équipe KELMAR-Q <kelmar-q@localhost>"
  CACHE STRING "The maintainer the Debian package names: \"Name <address>\"")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelmar-q)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "KELMAR-Q")
set(CPACK_PACKAGE_CONTACT "${KELMAR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "environnement d'enseignement de la compilation autour du langage Q")
# The long description, as dpkg shows it: lines of at most 80 characters, an
# empty line between paragraphs.
set(CPACK_PACKAGE_DESCRIPTION [=[
KELMAR-Q montre, passe après passe, ce qu'un compilateur fait d'un
algorithme écrit en Q, un langage algorithmique à mots-clés français doté
de machines abstraites (listes, tableaux et vecteurs, structures, fichiers
d'articles, machine-caractères et machine-nombres) : les unités lexicales,
les règles de grammaire appliquées, les tables et les quadruplés générés,
puis l'exécution des quadruplés avec une image commentée de la mémoire et
les résultats du programme.

Le paquet contient l'environnement (kelshell), l'éditeur de sources
(kelpad), l'indenteur (kelfmt), les passes lexicale, syntaxique et
sémantique (kelscan, kelparse, kelcheck), l'interpréteur (kelrun) et le
correcteur des copies d'une classe (kelgrade), avec leurs textes d'aide,
des exemples et les pages de manuel en français. Il faut un terminal d'au
moins 80 colonnes sur 25 lignes.]=])

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")

# dpkg-shlibdeps reads the programs' libraries; CPack needs `file` to find
# the programs among the installed files.
find_program(KELMAR_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(KELMAR_FILE_PROGRAM file)
mark_as_advanced(KELMAR_DPKG_SHLIBDEPS KELMAR_FILE_PROGRAM)
if(KELMAR_DPKG_SHLIBDEPS AND KELMAR_FILE_PROGRAM)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libncursesw6, libstdc++6, libtinfo6")
endif()

include(CPack)
