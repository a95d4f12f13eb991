# A Debian package of both programs, their samples and their desktop files:
#   cpack -G DEB      (in a build folder; see the README)
# The libraries' packages come from dpkg-shlibdeps; what the programs load at run time without
# linking it is named here: Qt's platform plugins and the fonts the windows ask for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grafbejaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Gráfbejáró")
set(CPACK_PACKAGE_CONTACT "Gráfbejáró fejlesztői <grafbejaro@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graph algorithm walkthroughs and a graph editor for teaching")
# The summary above is the synopsis line; this is the long description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Two desktop programs with a Hungarian user interface for teaching graph
algorithms. bejaro animates depth-first and breadth-first traversals,
Dijkstra's algorithm and the Floyd-Warshall algorithm one statement at a
time. szerkeszto keeps the catalogue of graphs and edits a graph with the
mouse; it imports and exports Graphviz DOT, GraphML and pictures.

Magyarul: gráfalgoritmusok lépésenkénti bemutatása (gráfbejáró) és
gráfszerkesztő, tanításhoz.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# Qt's own dialogs and buttons in Hungarian, when installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
