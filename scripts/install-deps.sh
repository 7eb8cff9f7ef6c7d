#!/usr/bin/env bash
# Installs the Debian packages Frostyard builds, runs and is tested with (clang with its libFuzzer
# and sanitizer runtimes and llvm's symbolizer for the fuzz runs); does nothing when all are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  fonts-noto-cjk fonts-wqy-microhei
  nlohmann-json3-dev libprotobuf-dev protobuf-compiler
  libcurl4-openssl-dev libcpp-httplib-dev
  libspdlog-dev libfmt-dev libzip-dev uuid-dev
  librsvg2-dev libcairo2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev llvm
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
"${SUDO[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
