#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, installs it into a fresh Debian 12 chroot,
# starts the installed program there under Xvfb, plays 1. e4 and checks
# that the engine answers. Needs root, debootstrap and Debian's mirror; it
# takes a few minutes (the first run longer, for the base system).
#
#   sudo tools/package/check_deb_in_chroot.sh [BUILD_FOLDER]
#
# CORVANE_CHROOT_DIR (default /var/tmp/corvane-chess-chroot) keeps a
# pristine base system, made once by debootstrap, and the run's copy of it;
# CORVANE_MIRROR names the mirror (default http://deb.debian.org/debian).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-${CORVANE_BUILD_DIR:-$root/build}}" && pwd)
work=${CORVANE_CHROOT_DIR:-/var/tmp/corvane-chess-chroot}
mirror=${CORVANE_MIRROR:-http://deb.debian.org/debian}
base=$work/base
run=$work/run

[ "$(id -u)" -eq 0 ] || { echo "run as root (chroot and debootstrap need it)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing: apt install debootstrap" >&2; exit 2; }

(cd "$build" && rm -f corvane-chess_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/corvane-chess_*.deb)
echo "package: $deb"

if [ ! -x "$base/bin/sh" ]; then
  rm -rf "$base"
  debootstrap --variant=minbase bookworm "$base" "$mirror"
fi

unmount_all() {
  for m in dev/shm dev/pts dev proc; do
    mountpoint -q "$run/$m" && umount -l "$run/$m"
  done
  return 0
}
trap unmount_all EXIT
unmount_all
rm -rf "$run"
cp -a "$base" "$run"
mount -t proc proc "$run/proc"
mount --bind /dev "$run/dev"
mount --bind /dev/pts "$run/dev/pts"
mount -t tmpfs tmpfs "$run/dev/shm"
cp /etc/resolv.conf "$run/etc/resolv.conf"

in_chroot() { chroot "$run" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root "$@"; }

cp "$deb" "$run/tmp/"
in_chroot apt-get update -q
# The package with what it depends on, then the tools that drive it (not
# the package's own dependencies).
in_chroot env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  "/tmp/$(basename "$deb")"
in_chroot env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  xvfb xdotool x11-apps python3 fonts-dejavu-core

mkdir -p "$run/tmp/e2e"
cp "$root"/tests/e2e/*.py "$run/tmp/e2e/"
in_chroot python3 /tmp/e2e/e2e_test.py /usr/games /tmp/e2e-work --first-move
echo "the installed program answered 1. e4"
cp "$run/tmp/e2e-work/first-move.png" "$work/"
echo "screenshot: $work/first-move.png"
