# The art pipeline: every folder of SVG sources becomes one texture atlas per shipped scale (or one
# per file, for the folders that ask), made by tools/pack_art.py (which rasterises with rsvg-convert
# and palette-reduces with pngquant). An atlas is remade only when one of its sources or the packer
# changed; rasters and atlases live in the build tree, never in the sources.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(PNGQUANT pngquant REQUIRED)
set(THORNVALE_ART_SCALES 1 2)
set(THORNVALE_PACK_ART "${CMAKE_CURRENT_LIST_DIR}/../tools/pack_art.py")

# thornvale_add_atlas(<name> <output dir> <sources...>): the rule for one atlas; its outputs are
# appended to THORNVALE_ATLAS_FILES.
function(thornvale_add_atlas name out)
  set(outputs)
  foreach(scale ${THORNVALE_ART_SCALES})
    list(APPEND outputs "${out}/${name}@${scale}x.png" "${out}/${name}@${scale}x.json")
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND Python3::Interpreter "${THORNVALE_PACK_ART}" --name ${name} --out "${out}"
            --rsvg "${RSVG_CONVERT}" --pngquant "${PNGQUANT}" --scales ${THORNVALE_ART_SCALES} -- ${ARGN}
    DEPENDS ${ARGN} "${THORNVALE_PACK_ART}"
    COMMENT "Packing the ${name} atlas"
    VERBATIM)
  set(THORNVALE_ATLAS_FILES ${THORNVALE_ATLAS_FILES} ${outputs} PARENT_SCOPE)
endfunction()

# thornvale_add_art(<target> <art folder> <output dir> [PER_FILE <folders...>]): an atlas per
# sub-folder of the art folder, all made by the target. A folder named after PER_FILE makes an atlas
# per file instead, "<folder>.<file>", for art of which a scene shows one file at a time (a battle
# shows one of the places): the scene then loads that file's texture alone.
function(thornvale_add_art target art out)
  cmake_parse_arguments(PARSE_ARGV 3 ART "" "" "PER_FILE")
  set(THORNVALE_ATLAS_FILES)
  file(GLOB folders LIST_DIRECTORIES true CONFIGURE_DEPENDS "${art}/*")
  foreach(folder ${folders})
    if(IS_DIRECTORY "${folder}")
      get_filename_component(name "${folder}" NAME)
      file(GLOB sources CONFIGURE_DEPENDS "${folder}/*.svg")
      if(sources AND name IN_LIST ART_PER_FILE)
        foreach(source ${sources})
          get_filename_component(file "${source}" NAME_WE)
          thornvale_add_atlas(${name}.${file} "${out}" "${source}")
        endforeach()
      elseif(sources)
        thornvale_add_atlas(${name} "${out}" ${sources})
      endif()
    endif()
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${THORNVALE_ATLAS_FILES})
endfunction()
