# A short pass of every fuzz target as CTest tests: the first builds the targets with clang in
# build/fuzz (the fuzz preset), the others run each from its corpus.
set(ZR_FUZZ_NAMES store font wav options)
set(ZR_FUZZ_BIN ${PROJECT_SOURCE_DIR}/build/fuzz/fuzz)
add_test(NAME fuzz.build
  COMMAND sh -c "cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --target fuzzers -j 4"
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(fuzz.build PROPERTIES FIXTURES_SETUP fuzzers TIMEOUT 3000)
foreach(name IN LISTS ZR_FUZZ_NAMES)
  add_test(NAME fuzz.${name} COMMAND ${PROJECT_SOURCE_DIR}/fuzz/run.sh ${ZR_FUZZ_BIN} ${name} 300)
  set_tests_properties(fuzz.${name} PROPERTIES FIXTURES_REQUIRED fuzzers TIMEOUT 600)
endforeach()
