# cmake -DVERSION=X.Y -DMETAINFO=FILE -DPAGES=PAGE;PAGE -P check_version.cmake
#
# The program's version must be the metainfo's newest release (the first one listed, as software
# centres read it) and the version each manual page names in its header.
file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<release [^>]*version=\"([^\"]*)\"" release "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(SEND_ERROR
          "${METAINFO}: the newest release is \"${CMAKE_MATCH_1}\", the program is ${VERSION}")
endif()
foreach(page ${PAGES})
  file(STRINGS ${page} header REGEX "^\\.TH ")
  if(NOT header MATCHES "\"Ruzoror ${VERSION}\"")
    message(SEND_ERROR "${page}: the header \"${header}\" does not name Ruzoror ${VERSION}")
  endif()
endforeach()
