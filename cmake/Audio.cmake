# The game's sounds, made at build time into ${THORNVALE_GENERATED_ASSETS_DIR}/Sounds: the effects
# synthesised by tools/sound/effects.py, the music composed by tools/sound/compose.py and rendered
# by tools/sound/render.py with FluidSynth and a General MIDI soundfont, all encoded to Ogg Vorbis.
# A group of effects or a piece is remade only when its scripts change. Both scripts keep what they
# made in THORNVALE_SOUND_CACHE under a hash of their inputs, so a second build tree (the other
# preset) or a clean build copies it instead of rendering again.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(THORNVALE_FLUIDSYNTH fluidsynth REQUIRED)
find_program(THORNVALE_OGGENC oggenc REQUIRED)
find_file(THORNVALE_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 NO_DEFAULT_PATH REQUIRED)
set(THORNVALE_SOUND_CACHE "${CMAKE_SOURCE_DIR}/build/sound-cache" CACHE PATH
  "Rendered sounds kept by the hash of their inputs, shared by the build trees")

set(_sound_tools "${CMAKE_SOURCE_DIR}/tools/sound")
set(_sounds "${THORNVALE_GENERATED_ASSETS_DIR}/Sounds")
set(_sound_outputs)

# Effects: one command per group, its file list read from the script.
set(_effects_script "${_sound_tools}/effects.py")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_effects_script}")
foreach(group items deaths jingles fx interface)
  execute_process(COMMAND "${Python3_EXECUTABLE}" "${_effects_script}" --list ${group}
    OUTPUT_VARIABLE _files OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" _files "${_files}")
  list(TRANSFORM _files PREPEND "${_sounds}/")
  add_custom_command(
    OUTPUT ${_files}
    COMMAND "${Python3_EXECUTABLE}" "${_effects_script}" ${group} "${_sounds}"
            --oggenc "${THORNVALE_OGGENC}" --cache "${THORNVALE_SOUND_CACHE}"
    DEPENDS "${_effects_script}" "${_sound_tools}/loudness.py"
    COMMENT "Making the ${group} sounds"
    VERBATIM)
  list(APPEND _sound_outputs ${_files})
endforeach()

# Music: the title theme and the two battle tracks are the playlists of their folders; the boss
# theme is an effect clip; the bard's melody and the comic's music are single clips.
set(_pieces
  Title Music/Title/Title.ogg
  Skirmish Music/Battle/Skirmish.ogg
  Thicket Music/Battle/Thicket.ogg
  BossMusic BossMusic.ogg
  BardMelody Music/BardMelody.ogg
  Comic Music/Comic.ogg)
while(_pieces)
  list(POP_FRONT _pieces piece file)
  add_custom_command(
    OUTPUT "${_sounds}/${file}"
    COMMAND "${Python3_EXECUTABLE}" "${_sound_tools}/render.py" ${piece} "${_sounds}/${file}"
            --fluidsynth "${THORNVALE_FLUIDSYNTH}" --oggenc "${THORNVALE_OGGENC}"
            --soundfont "${THORNVALE_SOUNDFONT}" --cache "${THORNVALE_SOUND_CACHE}"
    DEPENDS "${_sound_tools}/render.py" "${_sound_tools}/compose.py" "${_sound_tools}/midi.py"
    COMMENT "Rendering the music ${piece}"
    VERBATIM)
  list(APPEND _sound_outputs "${_sounds}/${file}")
endwhile()

add_custom_target(sounds ALL DEPENDS ${_sound_outputs})
foreach(target thornvale game_tests engine_tests scenario_tests benchmarks)
  if(TARGET ${target})
    add_dependencies(${target} sounds)
  endif()
endforeach()
# The scenario that decodes the built sounds on the SDL_mixer device includes its header.
if(TARGET scenario_tests)
  target_link_libraries(scenario_tests PRIVATE PkgConfig::SDL2_MIXER)
endif()
