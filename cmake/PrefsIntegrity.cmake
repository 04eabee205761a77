# The integrity constants of saved preferences: a private key mixed into every digest and a table of
# five entries, one drawn per write. Every build that shares saved data must use the same values;
# changing them makes every value saved before read as its default.
set(POPSHOT_PREFS_PRIVATE_KEY "Pq7Lm2Vx9Rt4Nc8Hs1Kw" CACHE STRING "Private key of the saved-preference digests (20 letters or digits)")
set(POPSHOT_PREFS_KEY_TABLE "A3f9K2qZ;m7Tq1Rx8;Zp4Lw6Ne;h2Vc9Bs5;Q8dJ3uYk" CACHE STRING "Five entries of 8 letters or digits mixed into the saved-preference digests")

if(NOT POPSHOT_PREFS_PRIVATE_KEY MATCHES "^[A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9]$")
  message(FATAL_ERROR "POPSHOT_PREFS_PRIVATE_KEY must be 20 letters or digits")
endif()
list(LENGTH POPSHOT_PREFS_KEY_TABLE POPSHOT_PREFS_KEY_COUNT)
if(NOT POPSHOT_PREFS_KEY_COUNT EQUAL 5)
  message(FATAL_ERROR "POPSHOT_PREFS_KEY_TABLE must hold 5 entries")
endif()
set(POPSHOT_PREFS_KEY_ENTRIES "")
foreach(entry IN LISTS POPSHOT_PREFS_KEY_TABLE)
  if(NOT entry MATCHES "^[A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9]$")
    message(FATAL_ERROR "POPSHOT_PREFS_KEY_TABLE entry '${entry}' must be 8 letters or digits")
  endif()
  string(APPEND POPSHOT_PREFS_KEY_ENTRIES "\"${entry}\", ")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/PrefsIntegrity.h.in ${CMAKE_BINARY_DIR}/generated/PrefsIntegrity.h @ONLY)
