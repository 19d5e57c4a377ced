#!/bin/sh
# Installs what building and testing need on a fresh Debian machine. Runs
# itself through sudo when not started as root.
set -eu
if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q \
  cmake make g++ clang clang-format clang-tidy libclang-rt-14-dev \
  libgtest-dev libbenchmark-dev \
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 \
  wine64 xvfb xdotool x11-apps imagemagick python3 \
  git osslsigncode openssl gettext libexpat1-dev
