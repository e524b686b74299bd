jw_add_bench(bench_sun jw_astro jw_core)
