# mazekit's commands end to end, in the benchmark's own process.
maze_add_bench(bench_mazekit SOURCES bench_mazekit.cpp LIBS mazekit_cli bench_shapes)
