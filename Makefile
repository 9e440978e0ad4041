# make run  — install what is missing, build and start the program
# make test — install what is missing, build and run every test
# make package — build the Debian packages with dpkg-buildpackage (build/ozmaila_VERSION_ARCH.deb)
# make bench — build and run the benchmark: CPU times and memory, one table
BUILD ?= build
JOBS ?= 2

.PHONY: deps build run test package bench clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/ozmaila

# The random-use test runs once more in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer.
SANITIZED ?= $(BUILD)-sanitized

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	cmake -S . -B $(SANITIZED) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOZMAILA_SANITIZE=ON
	cmake --build $(SANITIZED) -j $(JOBS) --target tst_randomuse
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(SANITIZED)/tests/tst_randomuse

package: deps
	scripts/build-package.sh $(BUILD) $(JOBS)

# The offscreen figures, then the program on Xorg dummy servers the benchmark
# starts itself; e.g. BENCH_ARGS="--also before=OTHER/build/src/ozmaila"
# measures another build in the same run.
BENCH_ARGS ?=

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target ozmaila-bench
	QT_QPA_PLATFORM=offscreen $(BUILD)/tests/ozmaila-bench $(BENCH_ARGS)

clean:
	rm -rf $(BUILD) $(SANITIZED)
