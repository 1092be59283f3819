# docs/flows.md names only files and functions that exist (tests/docs/check-flows).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME docs.flows_names_what_exists COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/docs/check-flows
  ${CMAKE_SOURCE_DIR})
# ...and the check names a missing file, function, message and name.
add_test(NAME docs.flows_names_what_is_gone COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/docs/check-flows
  ${CMAKE_SOURCE_DIR}/tests/docs/fixture)
set_tests_properties(docs.flows_names_what_is_gone PROPERTIES PASS_REGULAR_EXPRESSION
  "flows.md:5: `lap_counter::End_Race`: lap_counter has no End_Race in [^\n]*\nflows.md:6: `src/scene/finish_line.cpp`: no such file\n[^\n]*\nflows.md:7: `\"race_over\"`: no such string in src/\nflows.md:7: `victory_panel`: no such name in src/\n5 name\\(s\\) in docs/flows.md not found")
