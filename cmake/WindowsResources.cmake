# The programs' icon, version information and manifest as Windows resources,
# and DLLs from System32 only, for the window's cfg-editor.exe and the
# console's cfg-editor.com alike.
set(CFG_RC_DIR ${PROJECT_SOURCE_DIR}/resources/windows)
function(cfg_windows_program target file_name description)
  set(CFG_RC_FILE_NAME ${file_name})
  set(CFG_RC_DESCRIPTION ${description})
  set(rc ${CMAKE_BINARY_DIR}/${target}.rc)
  configure_file(${CFG_RC_DIR}/cfg-editor.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS
    ${CFG_RC_DIR}/cfg-editor.ico ${CFG_RC_DIR}/cfg-editor.manifest)
  if(MSVC)
    # The manifest comes from the resources, not from the linker.
    target_link_options(${target} PRIVATE /MANIFEST:NO)
  endif()
  # Every DLL from System32 only: the imports, and what is loaded later.
  if(MINGW)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/packaging/windows/dll_search.cpp)
    # Nothing refers to the load configuration but the header: kept from
    # --gc-sections as a root.
    target_link_options(${target} PRIVATE -Wl,--undefined=_load_config_used)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E env NM=${CMAKE_NM} OBJDUMP=${CMAKE_OBJDUMP}
        sh ${PROJECT_SOURCE_DIR}/packaging/windows/set-load-config.sh $<TARGET_FILE:${target}>
      VERBATIM)
  elseif(MSVC)
    target_link_options(${target} PRIVATE /DEPENDENTLOADFLAG:0x800)
  endif()
endfunction()
cfg_windows_program(cfg-editor-window cfg-editor.exe "cfg-editor: game settings file editor")
cfg_windows_program(cfg-editor cfg-editor.com "cfg-editor: game settings file editor, command line")
