# Every source includes the reflection headers, which pull in nlohmann-json and GLM: compiling
# those once per target instead of once per file cuts the build to a fraction, which matters on
# two-core machines. Only library and standard headers go here, never our own, so a missing
# include still fails to compile.
option(POPSHOT_PCH "Precompile the library headers every source includes" ON)

set(POPSHOT_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <typeindex> <unordered_map> <utility> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

function(popshot_precompile target)
  if(POPSHOT_PCH)
    target_precompile_headers(${target} PRIVATE ${POPSHOT_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# The presets build in batches of sources (CMAKE_UNITY_BUILD): names in a source's unnamed namespace
# share one translation unit with its neighbours, so give file-local helpers names of their own.
find_program(POPSHOT_CCACHE ccache)
if(POPSHOT_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${POPSHOT_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${POPSHOT_CCACHE})
endif()
