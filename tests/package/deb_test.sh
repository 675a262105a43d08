#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kestrova developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the .deb from the build folder $1, checks what it holds and what it
# depends on, runs the program extracted from it, and has lintian look at it
# and reuse at the sources in $2.
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What the tools and the agent leave behind (lintian's databases in TMPDIR,
# the agent's lock files) goes with the work folder.
export TMPDIR="$work" XDG_RUNTIME_DIR="$work"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/kestrova_*.deb)

fail=0
contents=$(dpkg-deb -c "$deb")
for path in usr/bin/kestrova usr/libexec/kestrova/kestrova-agent \
  usr/share/applications/kestrova.desktop usr/share/applications/kestrova-agent.desktop \
  usr/share/icons/hicolor/scalable/apps/kestrova.svg \
  usr/share/metainfo/io.github.kestrova.kestrova.metainfo.xml \
  usr/share/bash-completion/completions/kestrova usr/share/zsh/vendor-completions/_kestrova \
  usr/share/fish/vendor_completions.d/kestrova.fish usr/share/man/man1/kestrova.1.gz \
  usr/share/doc/kestrova/copyright usr/share/doc/kestrova/changelog.gz; do
  grep -q " \./$path\$" <<<"$contents" || { echo "missing from the package: $path"; fail=1; }
done

depends=$(dpkg-deb -f "$deb" Depends)
# libqt6core6 comes from the libraries (shlibdeps), the rest from the list.
for package in libqt6core6 libtesseract5 libhunspell-1.7-0 hunspell-en-us hunspell-ru \
  tesseract-ocr-eng tesseract-ocr-rus tesseract-ocr-ukr fonts-inter fonts-jetbrains-mono; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || { echo "not a dependency: $package"; fail=1; }
done

dpkg-deb -x "$deb" "$work/root"
version=$(env -u DISPLAY "$work/root/usr/bin/kestrova" --version)
[ "$version" = "kestrova $(dpkg-deb -f "$deb" Version)" ] ||
  { echo "--version said: $version"; fail=1; }
# Without a command it hands over to the installed agent, which here draws
# one picture and ends.
env -u DISPLAY QT_QPA_PLATFORM=offscreen KESTROVA_DATA_DIR="$work/data" \
  KESTROVA_SNAPSHOT="$work/panel.png" \
  "$work/root/usr/bin/kestrova" >"$work/agent.log" 2>&1
[ -s "$work/panel.png" ] || { echo "the installed agent did not start:"; cat "$work/agent.log"; fail=1; }
desktop-file-validate "$work/root/usr/share/applications/kestrova.desktop" || fail=1
desktop-file-validate "$work/root/usr/share/applications/kestrova-agent.desktop" || fail=1
# KDE grants the agent its paste keys by this entry's Exec, the installed path.
grep -qx "Exec=/usr/libexec/kestrova/kestrova-agent" \
  "$work/root/usr/share/applications/kestrova-agent.desktop" ||
  { echo "the agent's desktop entry names another program"; fail=1; }
appstreamcli validate --pedantic --no-net "$work/root/usr/share/metainfo/io.github.kestrova.kestrova.metainfo.xml" ||
  fail=1
# Any error or warning fails; lintian's informational tags do not.
lintian --fail-on error,warning "$deb" || fail=1
(cd "$source" && reuse lint >"$work/reuse.log") || { cat "$work/reuse.log"; fail=1; }
exit $fail
