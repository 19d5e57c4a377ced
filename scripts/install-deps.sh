#!/bin/sh
# Installs what building and testing need on a fresh Debian 12 machine, from
# the Debian archive the machine is set up with (Debian 12's own: the
# commands of the README are proven on a plain Debian 12). Runs itself
# through sudo when not started as root.
# Only the packages named here and what they depend on: what they merely
# recommend (media codecs, graphics drivers, documentation) is not needed and
# would take longer to fetch and unpack than everything else together. The
# few recommended packages that are needed are named: wine (the wine and
# wineserver commands), fonts-wine (the fonts of Wine's message boxes) and
# xfonts-base (Xvfb's default font).
set -eu
if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi
export DEBIAN_FRONTEND=noninteractive
started=$(date +%s)
apt-get update -q
apt-get install -y -q --no-install-recommends \
  cmake make g++ clang clang-format clang-tidy libclang-rt-14-dev \
  libgtest-dev libbenchmark-dev libexpat1-dev libicu-dev \
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 \
  wine wine64 fonts-wine xvfb xfonts-base xdotool x11-apps imagemagick python3 \
  git osslsigncode openssl gettext debootstrap locales \
  translate-toolkit llvm lld python3-pefile shellcheck pyflakes3
# The locales whose system code pages the Wine suites run usernest in (Wine
# takes the code page from LANG): 1252, 1250, 1251, 932, 936, and UTF-8
# (65001) for a language without an ANSI code page, Hindi. Enabled in
# /etc/locale.gen, so that a later locale-gen keeps them.
"$(dirname "$0")/make-locales.sh" en_US.UTF-8 cs_CZ.UTF-8 ru_RU.UTF-8 ja_JP.UTF-8 zh_CN.UTF-8 \
  hi_IN.UTF-8
echo "install-deps: took $(($(date +%s) - started)) s"
