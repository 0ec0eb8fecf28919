# The languages Skerrow speaks besides English: one skerrow_<code>.ts each, beside this file.
set(SKERROW_LANGUAGES de fr)
set(SKERROW_TS_FILES)
foreach(_language IN LISTS SKERROW_LANGUAGES)
  list(APPEND SKERROW_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/skerrow_${_language}.ts)
endforeach()
