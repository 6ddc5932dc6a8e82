#!/usr/bin/env bash
# Installs the Debian packages that building and testing Quorvel need, but only those that are missing, and
# generates the German locale the tests use. apt-get update runs only when something has to be installed.
#   --fuzz  also clang and its libFuzzer runtime, for `make fuzz`
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config make git clang-format
  libwxgtk3.2-dev wx3.2-i18n
  libcairo2-dev poppler-utils libgtk-3-dev
  libtinyxml2-dev libpcre2-dev libutf8proc-dev libzip-dev
  libopenjp2-7-dev libmng-dev
  libgtest-dev libgmock-dev googletest
  xvfb xauth openbox libx11-dev imagemagick fonts-dejavu-core fonts-liberation2 tzdata locales
)

if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The tests of German number and date handling, and the program's own self-tests, run in the German locale of the
# C library (CTest sets LANG=de_DE.UTF-8 for them); it is generated only when missing, and kept in /etc/locale.gen
# so that a later locale-gen run keeps it. The list of locales is read whole: grep -q would end it early, and with
# pipefail that would read as a missing locale.
has_german_locale() {
  local all
  all=$(locale -a 2>/dev/null || true)
  grep -qix 'de_DE\.utf-\?8' <<<"$all"
}

if ! has_german_locale; then
  echo "Generating the locale de_DE.UTF-8"
  if grep -q '^# *de_DE\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  # Slim images may leave out the alias list; the locale does not need it.
  alias_args=()
  if [ -f /usr/share/locale/locale.alias ]; then
    alias_args=(-A /usr/share/locale/locale.alias)
  fi
  "${sudo_cmd[@]}" localedef -i de_DE -c -f UTF-8 "${alias_args[@]}" de_DE.UTF-8
  if ! has_german_locale; then
    echo "The locale de_DE.UTF-8 could not be generated (is the package locales complete?)" >&2
    exit 1
  fi
fi
