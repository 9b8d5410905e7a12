#!/usr/bin/env bash
# The project's one list of Debian packages. Installs what is missing when run as root
# (one apt-get update, then one install); otherwise prints the exact command and stops.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git
  # The content generators, checked against the committed content by the tests.
  python3
  libsqlite3-dev
  # Analytics delivery and the remote values, over HTTP.
  libcurl4-openssl-dev
  libbullet-dev
  librecast-dev
  # The shipped navigation meshes are packed with zlib.
  zlib1g-dev
  nlohmann-json3-dev
  googletest libgtest-dev libgmock-dev
  libbenchmark-dev
  # The desktop front end: window, input and sound, OpenGL (Mesa's software GL works), text, PNG.
  libsdl2-dev libgl-dev libgl1-mesa-dri
  libstb-dev fonts-dejavu-core
  # The UI's icons: Fork Awesome's glyphs (SIL Open Font License 1.1).
  fonts-fork-awesome
  # The screenshot test and the drawing benchmark run under a virtual X server.
  xvfb xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Gunvale needs these Debian packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
