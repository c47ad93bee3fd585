# `cmake --install`: the client with everything it reads, under the prefix's usual layout: the
# program in bin/, its data in share/vellora-games/ (VG_DATA_DIR). The client finds the data from
# its own folder, so the installed tree can be moved. The data is what the build tree holds in
# VG_BUILD_DATA_DIR: the sounds the build synthesises and the fonts copied there below. The chat's
# phrases and stickers and the colour emoji rule are compiled into the program.

# The fonts the text engine loads (FONT_FILES in platform/text/font_setup.cpp), copied from this
# machine's Noto packages, each package's copyright file beside them: the SIL Open Font License
# asks that its text travels with the fonts.
set(VG_FONT_FILES NotoSans-Regular.ttf NotoSans-Bold.ttf NotoSansDevanagari-Regular.ttf
    NotoSansDevanagari-Bold.ttf NotoColorEmoji.ttf)
foreach(font ${VG_FONT_FILES})
  string(MAKE_C_IDENTIFIER ${font} id)
  find_file(VG_FONT_${id} ${font} PATHS /usr/share/fonts
            PATH_SUFFIXES truetype/noto opentype/noto noto google-noto NO_DEFAULT_PATH)
  if(NOT VG_FONT_${id})
    message(WARNING "${font} not found: the client will look for it where it runs")
    continue()
  endif()
  configure_file(${VG_FONT_${id}} ${VG_BUILD_DATA_DIR}/fonts/${font} COPYONLY)
  execute_process(COMMAND dpkg-query -S ${VG_FONT_${id}} OUTPUT_VARIABLE owner ERROR_QUIET)
  string(REGEX REPLACE ":.*" "" package "${owner}")
  if(package AND EXISTS /usr/share/doc/${package}/copyright)
    configure_file(/usr/share/doc/${package}/copyright
                   ${VG_BUILD_DATA_DIR}/fonts/${package}.copyright COPYONLY)
  else()
    message(WARNING "no copyright file found for ${VG_FONT_${id}}; the install ships it without")
  endif()
endforeach()

install(TARGETS vellora-games RUNTIME DESTINATION bin)
install(DIRECTORY ${VG_BUILD_DATA_DIR}/ DESTINATION ${VG_DATA_DIR})

# A build of shared libraries: the ones the client links go to lib/, where the client and each of
# them look (RUNPATH $ORIGIN/../lib), and never into the build tree.
function(vg_collect_shared_libraries target)
  get_target_property(direct ${target} LINK_LIBRARIES)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS direct interface)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
    get_property(seen GLOBAL PROPERTY VG_CLIENT_LIBRARIES)
    if(NOT TARGET ${lib} OR lib IN_LIST seen)
      continue()
    endif()
    get_target_property(imported ${lib} IMPORTED)
    if(imported)
      continue()
    endif()
    set_property(GLOBAL APPEND PROPERTY VG_CLIENT_LIBRARIES ${lib})
    vg_collect_shared_libraries(${lib})
  endforeach()
endfunction()
vg_collect_shared_libraries(vellora-games)
get_property(client_libraries GLOBAL PROPERTY VG_CLIENT_LIBRARIES)
set(shared_libraries)
foreach(lib IN LISTS client_libraries)
  get_target_property(type ${lib} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    list(APPEND shared_libraries ${lib})
  endif()
endforeach()
if(shared_libraries)
  set_target_properties(vellora-games ${shared_libraries} PROPERTIES INSTALL_RPATH "\$ORIGIN/../lib")
  install(TARGETS ${shared_libraries} LIBRARY DESTINATION lib)
endif()
