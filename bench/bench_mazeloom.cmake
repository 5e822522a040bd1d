# The workbench's generators and wave solver; the plain algorithms of the tests beside them.
maze_add_bench(bench_mazeloom
  SOURCES bench_mazeloom.cpp ${CMAKE_SOURCE_DIR}/tests/mazeloom/LiteralAlgorithms.cpp
  LIBS mazeloom_logic)
target_include_directories(bench_mazeloom PRIVATE ${CMAKE_SOURCE_DIR}/tests/mazeloom)

# A build shown growing in the real window, drawn box by box or whole per step.
maze_add_bench(bench_mazeloom_window OWN_MAIN SOURCES bench_mazeloom_window.cpp LIBS mazeloom_window)
