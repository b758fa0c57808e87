# Qt Linguist sources (.ts, kept in the repository) compiled to .qm with lrelease at build time
# and embedded as resources under :/i18n, so the programs need no installed translation folder.
# Only lrelease and lupdate are needed (Debian's qt6-l10n-tools), not the Linguist CMake package.

find_program(ZARVEX_LRELEASE NAMES lrelease lrelease-qt6 REQUIRED
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}"
        /usr/lib/qt6/bin)
find_program(ZARVEX_LUPDATE NAMES lupdate lupdate-qt6
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}"
        /usr/lib/qt6/bin)

# zarvex_add_translations(TARGET target TS file.ts... SOURCES dir...)
# Embeds the compiled TS files into TARGET; the target update_translations_<TARGET> runs lupdate
# over the SOURCES folders into the TS files (by hand, after texts change).
function(zarvex_add_translations)
  cmake_parse_arguments(ARG "" "TARGET" "TS;SOURCES" ${ARGN})
  set(qm_dir "${CMAKE_CURRENT_BINARY_DIR}/i18n")
  set(qm_files "")
  foreach(ts IN LISTS ARG_TS)
    get_filename_component(ts_abs "${ts}" ABSOLUTE)
    get_filename_component(name "${ts}" NAME_WE)
    set(qm "${qm_dir}/${name}.qm")
    add_custom_command(OUTPUT "${qm}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${qm_dir}"
      COMMAND ${ZARVEX_LRELEASE} -silent "${ts_abs}" -qm "${qm}"
      DEPENDS "${ts_abs}"
      COMMENT "Compiling ${name}.ts"
      VERBATIM)
    list(APPEND qm_files "${qm}")
  endforeach()
  set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
  qt_add_resources(${ARG_TARGET} "${ARG_TARGET}_translations" PREFIX "/i18n" BASE "${qm_dir}"
    FILES ${qm_files})

  if(ZARVEX_LUPDATE)
    set(ts_abs_list "")
    foreach(ts IN LISTS ARG_TS)
      get_filename_component(ts_abs "${ts}" ABSOLUTE)
      list(APPEND ts_abs_list "${ts_abs}")
    endforeach()
    add_custom_target(update_translations_${ARG_TARGET}
      COMMAND ${ZARVEX_LUPDATE} -silent -locations none -no-obsolete -I "${PROJECT_SOURCE_DIR}"
              ${ARG_SOURCES} -ts ${ts_abs_list}
      WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
      COMMENT "Collecting the texts of ${ARG_TARGET} into its TS files"
      VERBATIM)
  endif()
endfunction()
