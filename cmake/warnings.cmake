# Warnings for the project's own targets; CI turns them into errors through the presets.
add_library(tamvelo_warnings INTERFACE)
if(MSVC)
  target_compile_options(tamvelo_warnings INTERFACE /W4)
else()
  target_compile_options(tamvelo_warnings INTERFACE
    -Wall -Wextra           # the common set
    -Wpedantic              # stay within standard C++
    -Wconversion            # the solver lives on exact 32-bit values: no silent narrowing
    -Wsign-conversion       # signed/unsigned mix-ups are where wrap-around bugs hide
    -Wshadow                # a shadowed coefficient is a wrong coefficient
    -Wold-style-cast        # casts stay visible and checked
    -Wnon-virtual-dtor      # the window interface is used through base pointers
    -Wimplicit-fallthrough) # every switch case ends on purpose
endif()
