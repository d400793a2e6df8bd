# Fails when a file of a layer built on the engine names an SDL header in any spelling. The probe
# beside it proves the include folders keep <SDL.h> out; this catches <SDL2/SDL.h>, which the
# system's own include folder would still find.
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.hpp)
set(offenders "")
foreach(source IN LISTS sources)
  if(source MATCHES "/src/eng/")
    continue()
  endif()
  file(STRINGS ${source} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL2/)?SDL")
  if(hits)
    list(APPEND offenders ${source})
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " listed)
  message(FATAL_ERROR "SDL included above the engine:\n  ${listed}")
endif()
