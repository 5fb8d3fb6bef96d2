# The program's icon, version information and manifest as Windows resources.
set(CFG_RC_DIR ${PROJECT_SOURCE_DIR}/resources/windows)
configure_file(${CFG_RC_DIR}/cfg-editor.rc.in ${CMAKE_BINARY_DIR}/cfg-editor.rc @ONLY)
target_sources(cfg-editor PRIVATE ${CMAKE_BINARY_DIR}/cfg-editor.rc)
set_property(SOURCE ${CMAKE_BINARY_DIR}/cfg-editor.rc APPEND PROPERTY OBJECT_DEPENDS
  ${CFG_RC_DIR}/cfg-editor.ico ${CFG_RC_DIR}/cfg-editor.manifest)
if(MSVC)
  # The manifest comes from the resources, not from the linker.
  target_link_options(cfg-editor PRIVATE /MANIFEST:NO)
endif()
# Every DLL from System32 only: the imports, and what is loaded later.
if(MINGW)
  target_sources(cfg-editor PRIVATE ${PROJECT_SOURCE_DIR}/packaging/windows/dll_search.cpp)
  # Nothing refers to the load configuration but the header: kept from
  # --gc-sections as a root.
  target_link_options(cfg-editor PRIVATE -Wl,--undefined=_load_config_used)
  add_custom_command(TARGET cfg-editor POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env NM=${CMAKE_NM} OBJDUMP=${CMAKE_OBJDUMP}
      sh ${PROJECT_SOURCE_DIR}/packaging/windows/set-load-config.sh $<TARGET_FILE:cfg-editor>
    VERBATIM)
elseif(MSVC)
  target_link_options(cfg-editor PRIVATE /DEPENDENTLOADFLAG:0x800)
endif()
