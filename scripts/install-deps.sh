#!/usr/bin/env bash
# Installs the Debian packages that building and testing Quorvel need, but only those that are missing.
# apt-get update runs only when something has to be installed.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config make
  libwxgtk3.2-dev wx3.2-i18n
  libcairo2-dev poppler-utils
  libtinyxml2-dev libpcre2-dev libutf8proc-dev libzip-dev
  libopenjp2-7-dev libmng-dev
  libgtest-dev libgmock-dev googletest
  xvfb xauth fonts-dejavu-core fonts-liberation2 tzdata locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
