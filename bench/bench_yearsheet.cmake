jw_add_bench(bench_yearsheet jw_yearsheet jw_platform_canvas Qt6::Gui)
