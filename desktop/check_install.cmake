# cmake -DBUILD=DIR -DPREFIX=DIR -DAPP_ID=ID -DDATADIR=share -DMANDIR=share/man
#       -DAPPSTREAMCLI=PROGRAM -P check_install.cmake
#
# Installs the desktop files alone into a scratch prefix and checks that every one lands where
# desktops and man look for it, and that appstream finds the launcher the metainfo names.
set(ENV{DESTDIR} "")  # a DESTDIR left in the environment would move the tree elsewhere
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --component desktop --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
    ${DATADIR}/applications/${APP_ID}.desktop
    ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
    ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg
    ${MANDIR}/man6/ruzoror.6.gz
    ${MANDIR}/man1/ruzoror-dict.1.gz)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  set(missing ${expected})
  if(installed)
    list(REMOVE_ITEM missing ${installed})
  endif()
  set(unexpected ${installed})
  list(REMOVE_ITEM unexpected ${expected})
  message(SEND_ERROR "installed files differ: missing [${missing}], unexpected [${unexpected}]")
endif()

execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${PREFIX} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(SEND_ERROR "appstreamcli validate-tree failed: ${status}")
endif()
