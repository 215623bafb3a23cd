# The two commands of the README, and a few more for developers.
.PHONY: play test bench asan deps balance soak fuzz reliability package

ARGS ?=

deps:
	@scripts/install-deps.sh

# Builds the release program alone (not the tests or benchmarks) and starts the game.
play: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target snakelocks
	./build/release/apps/snakelocks/snakelocks $(ARGS)

# Builds everything and runs every test; fails on any failure.
test: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug
	@ctest --preset debug

# The test suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

# The Debian package of the release program (the icon is drawn under xvfb-run while it is made);
# install it with sudo apt install ./build/release/snakelocks_*.deb.
package: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target snakelocks
	@cd build/release && cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; exit 1; }
	@sed -n 's/^CPack: - package: \(.*\) generated[.]$$/\1/p' build/release/cpack.log

# Google Benchmark figures from an optimised build.
bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target snakelocks_bench
	./build/release/bench/snakelocks_bench $(ARGS)

# The balance run: the bot plays the 85 levels of the order from a fresh save, shopping between
# them; the plots of its report go to docs/balance/. Debian's python has python3-matplotlib.
balance: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target snakelocks
	./build/release/apps/snakelocks/snakelocks --headless --autoplay --levels 85 --seed 1 \
	  --report build/release/balance.json
	/usr/bin/python3 scripts/plot_balance.py build/release/balance.json docs/balance

# The soak: the 85 levels of the balance run with the bot's input noise, under the sanitizers of
# `make asan`; it stops at the first sanitizer report. Freed memory is held back in a small
# quarantine, so that the resident size printed at the first and the last level shows the game's
# own memory rather than the quarantine filling.
soak: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan --target snakelocks
	ASAN_OPTIONS=quarantine_size_mb=16 ./build/asan/apps/snakelocks/snakelocks --headless \
	  --autoplay --levels 85 --noise --seed 1 --report build/asan/soak.json

# The fuzz targets (clang's libFuzzer, under AddressSanitizer and UndefinedBehaviorSanitizer) of
# every file the game reads, FUZZ_SECONDS each; fails on any crash, hang or excess of memory.
FUZZ_SECONDS ?= 60
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	fuzz/run.sh $(FUZZ_SECONDS)

# The save loops of tests/reliability at full counts (1,000 kills of the game and of a saving
# program, copies saving at once, a full disk, a read-only folder), optimised; `make test` runs
# a short form of each.
reliability: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target reliability_tests
	SNAKELOCKS_RELIABILITY_SCALE=1 ctest --preset release -L reliability --timeout 3600
