# Libraries whose loading a program puts off until its first call into them.
#
# Under Wine, loading the common controls, the common dialogs and HTML Help
# with the program costs about a tenth of a second before any of its own code
# runs (they set up the display and the themes as they load). Put off, that
# time comes after the program has started comparing the files named on its
# command line, and overlaps the comparison instead of delaying it.
#
# lumaro_delay_load(TARGET LIBRARY DLL [LIBRARY DLL ...]): TARGET links, in
# place of the ordinary import library of each LIBRARY (the name the linker
# is given, e.g. comctl32), one that loads DLL at the first call. 64-bit
# builds only: there the import libraries' names are undecorated, so a
# definition file is their plain list of names. Other builds load as before.
function(lumaro_delay_load target)
  if(NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
    return()
  endif()
  get_filename_component(compiler_name "${CMAKE_CXX_COMPILER}" NAME)
  string(REGEX MATCH "^.*-mingw32-" tool_prefix "${compiler_name}")
  find_program(LUMARO_DLLTOOL NAMES ${tool_prefix}dlltool REQUIRED)
  find_program(LUMARO_IMPORT_NM NAMES ${tool_prefix}nm REQUIRED)

  set(library_dir "${CMAKE_CURRENT_BINARY_DIR}/delay_load")
  file(MAKE_DIRECTORY "${library_dir}")
  set(delay_libraries)
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs library dll)
    find_file(import_library_${library} lib${library}.a PATHS ${CMAKE_FIND_ROOT_PATH}/lib NO_DEFAULT_PATH REQUIRED)
    set(import_library "${import_library_${library}}")
    execute_process(COMMAND "${LUMARO_IMPORT_NM}" "${import_library}" OUTPUT_VARIABLE symbols
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL " I __imp_[A-Za-z0-9_]+" imports "${symbols}")
    list(TRANSFORM imports REPLACE " I __imp_" "")
    list(REMOVE_DUPLICATES imports)
    list(SORT imports)
    list(JOIN imports "\n" exports)
    set(definition "${library_dir}/${library}.def")
    file(WRITE "${definition}.new" "LIBRARY \"${dll}\"\nEXPORTS\n${exports}\n")
    file(COPY_FILE "${definition}.new" "${definition}" ONLY_IF_DIFFERENT)
    file(REMOVE "${definition}.new")
    # Named as the ordinary library, in a folder searched first: every
    # library that asks the linker for it gets this one.
    set(delay_library "${library_dir}/lib${library}.a")
    add_custom_command(OUTPUT "${delay_library}"
                       COMMAND "${LUMARO_DLLTOOL}" --dllname "${dll}" --input-def "${definition}"
                               --output-delaylib "${delay_library}"
                       DEPENDS "${definition}" VERBATIM)
    list(APPEND delay_libraries "${delay_library}")
  endwhile()
  add_custom_target(${target}_delay_load DEPENDS ${delay_libraries})
  add_dependencies(${target} ${target}_delay_load)
  target_link_directories(${target} BEFORE PRIVATE "${library_dir}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${delay_libraries})
endfunction()
