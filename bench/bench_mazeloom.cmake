# The workbench's generators and wave solver; the literal Kruskal from the tests as a yardstick.
maze_add_bench(bench_mazeloom
  SOURCES bench_mazeloom.cpp ${CMAKE_SOURCE_DIR}/tests/mazeloom/KruskalReference.cpp
  LIBS mazeloom_logic)
target_include_directories(bench_mazeloom PRIVATE ${CMAKE_SOURCE_DIR}/tests/mazeloom)
