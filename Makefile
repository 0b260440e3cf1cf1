# The two commands a new machine needs: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build setup bench package format clean web

setup:
	@scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/tarvek2000

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# A Debian package of the installed program, in $(BUILD_DIR).
package: build
	@cmake --build $(BUILD_DIR) --target package

# The game as one web page: build-web/tarvek2000.html.
WEB_BUILD_DIR ?= build-web
web: setup
	@NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3 \
	  emcmake cmake -S . -B $(WEB_BUILD_DIR) >/dev/null
	@NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3 \
	  cmake --build $(WEB_BUILD_DIR) -j $(JOBS)

bench: build
	@scripts/run-bench.sh $(BUILD_DIR)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD_DIR)
