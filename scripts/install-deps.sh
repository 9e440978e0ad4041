#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, only those missing.
set -euo pipefail
packages=(
  g++ build-essential cmake ninja-build pkgconf
  qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
  fonts-liberation
  libx11-dev libxrandr-dev libxdamage-dev libxtst-dev libcanberra-dev libfontconfig-dev zlib1g-dev
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils x11-utils x11-apps xdotool netpbm procps
  desktop-file-utils appstream dpkg-dev debhelper devscripts file lintian
  openbox wmctrl weston qt6-wayland
  dbus-daemon at-spi2-core python3-pyatspi orca
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
