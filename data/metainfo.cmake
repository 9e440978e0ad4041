# Writes the AppStream metadata from its template.  Given the address of the
# project's web site, the metadata names it as the homepage and shows the
# screenshots published there (SITE/screenshots/NAME.png); without one it
# names neither, rather than an address that does not exist.
#
#   cmake -DSITE_URL=ADDRESS -DOUT=FILE -P metainfo.cmake
cmake_minimum_required(VERSION 3.25)
set(site "")
if(SITE_URL)
    string(REGEX REPLACE "/+$" "" site_url "${SITE_URL}")
    file(READ ${CMAKE_CURRENT_LIST_DIR}/site.metainfo.xml.in site)
    string(CONFIGURE "${site}" site @ONLY)
endif()
file(READ ${CMAKE_CURRENT_LIST_DIR}/eus.ozmaila.ozmaila.metainfo.xml.in metainfo)
string(REPLACE "@site@\n" "${site}" metainfo "${metainfo}")
file(WRITE ${OUT} "${metainfo}")
