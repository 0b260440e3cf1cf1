# The two commands a new machine needs: `make run` and `make test`.
BUILD_DIR ?= build
WEB_BUILD_DIR ?= build-web
JOBS ?= $(shell nproc)

.PHONY: run test build setup bench package format clean web

setup:
	@scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/tarvek2000

# The game as one web page: build-web/tarvek2000.html.
web: setup
	@NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3 \
	  emcmake cmake -S . -B $(WEB_BUILD_DIR) >/dev/null
	@NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3 \
	  cmake --build $(WEB_BUILD_DIR) -j $(JOBS)

# Every tier; the web tier tests the page just built.
test: build web
	@cmake -S . -B $(BUILD_DIR) -DTARVEK_WEB_PAGE=$(abspath $(WEB_BUILD_DIR))/tarvek2000.html >/dev/null
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# A Debian package of the installed program, in $(BUILD_DIR).
package: build
	@cmake --build $(BUILD_DIR) --target package

bench: build web
	@scripts/run-bench.sh $(BUILD_DIR) $(WEB_BUILD_DIR)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD_DIR) $(WEB_BUILD_DIR)
