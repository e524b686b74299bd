jw_add_bench(bench_holiday jw_core)
