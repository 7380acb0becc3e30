#!/bin/sh
# Builds the Debian package from the build tree, checks what it holds and what it depends on, then
# starts the program from the unpacked package on a private X server and closes its window as a
# user would, through the window manager.
# usage: deb_package_test.sh <CPackConfig.cmake> <application id> <version> <icon.svg>
set -eu

cpack_config=$1
app_id=$2
version=$3
icon_svg=$4

# Each tool with the Debian package that brings it.
for tool in cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev file:file appstreamcli:appstream \
    Xvfb:xvfb openbox:openbox xdotool:xdotool xprop:x11-utils; do
    if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
        echo "${tool%%:*} is not installed (package ${tool#*:})"
        exit 77
    fi
done

work=$(mktemp -d)
app_pid=""
wm_pid=""
xvfb_pid=""
cleanup() {
    for pid in $app_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

fail() {
    echo "FAILED: $*"
    exit 1
}

# Shows a log kept aside while all went well.
show() {
    echo "--- $1"
    cat "$1"
    echo "---"
}

# wait_for <seconds> <command...>: runs the command every tenth of a second until it succeeds.
wait_for() {
    tries=$(($1 * 10))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

echo "Packing"
if ! cpack -G DEB --config "$cpack_config" -B "$work/deb" >"$work/cpack.log" 2>&1; then
    show "$work/cpack.log"
    fail "cpack could not build the package"
fi
set -- "$work"/deb/*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    fail "expected one .deb, found: $*"
fi
deb=$1
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"

[ "$(dpkg-deb -f "$deb" Package)" = zorvent ] || fail "the package is not named zorvent"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

# The package names alone, one a line: no versions, alternatives split.
depends=$(dpkg-deb -f "$deb" Depends)
depended_on=$(printf '%s\n' "$depends" | tr '|' ',' | tr ',' '\n' |
    sed 's/(.*//; s/:.*//; s/^ *//; s/ *$//')
for package in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 fonts-liberation \
    qt6-translations-l10n; do
    printf '%s\n' "$depended_on" | grep -qx "$package" || fail "Depends lacks $package: $depends"
done

# The program and what desktops need to show it, all under /usr, and nothing else: a build or
# test tool that got an install rule would show up here.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
expected=$(sort <<EOF
./usr/bin/zorvent
./usr/share/applications/$app_id.desktop
./usr/share/icons/hicolor/32x32/apps/zorvent.png
./usr/share/icons/hicolor/scalable/apps/zorvent.svg
./usr/share/metainfo/$app_id.metainfo.xml
EOF
)
[ "$files" = "$expected" ] || fail "the package holds:
$files
instead of:
$expected"

echo "Unpacking"
root=$work/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
desktop=$share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "no desktop entry $app_id.desktop"
[ -f "$share/metainfo/$app_id.metainfo.xml" ] || fail "no AppStream file $app_id.metainfo.xml"

# What the desktop entry names must be there under that name.
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ "$program" = zorvent ] || fail "the desktop entry starts '$program', not zorvent"
[ -x "$root/usr/bin/$program" ] || fail "no executable /usr/bin/$program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
svg=$share/icons/hicolor/scalable/apps/$icon.svg
png=$share/icons/hicolor/32x32/apps/$icon.png
[ -f "$svg" ] || fail "no scalable icon $icon.svg"
cmp -s "$svg" "$icon_svg" || fail "the scalable icon differs from $icon_svg"
[ -f "$png" ] || fail "no 32x32 icon $icon.png"
# A PNG starts with its signature, then the header chunk giving width and height (4 bytes each).
[ "$(dd if="$png" bs=1 skip=1 count=3 2>/dev/null)" = PNG ] || fail "$icon.png is not a PNG"
png_size=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' \n' '  ' | sed 's/^ //; s/ $//')
[ "$png_size" = "0 0 0 32 0 0 0 32" ] || fail "$icon.png is not 32x32 (header: $png_size)"

# The AppStream data as software centres read it: with the desktop entry it launches.
appstreamcli validate-tree --no-net --strict "$root" || fail "the installed AppStream data"

echo "Starting the unpacked program"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# A display of our own: Xvfb picks a free number and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display_ready() { grep -q '^[0-9][0-9]*$' "$work/display"; }
wait_for 10 display_ready || {
    show "$work/xvfb.log"
    fail "Xvfb did not start"
}
DISPLAY=:$(cat "$work/display")
export DISPLAY

# The window manager closes the window the way a user's does: Alt+F4 sends it a close request.
cat >"$work/openbox.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
</openbox_config>
EOF
openbox --sm-disable --config-file "$work/openbox.xml" >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 10 wm_ready || {
    show "$work/openbox.log"
    fail "openbox did not start"
}

"$root/usr/bin/zorvent" >"$work/zorvent.log" 2>&1 &
app_pid=$!
window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Pelisande$' | head -n 1) || true
[ -n "$window" ] || {
    show "$work/zorvent.log"
    fail "no window named Pelisande appeared"
}

# Desktops group the window under the desktop entry whose StartupWMClass is its class.
wm_class=$(xprop -id "$window" WM_CLASS)
class=$(printf '%s\n' "$wm_class" | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ "$class" = "$startup_class" ] ||
    fail "StartupWMClass=$startup_class does not match the window's $wm_class"

timeout 10 xdotool windowactivate --sync "$window" || fail "the window could not be activated"
xdotool key --clearmodifiers alt+F4

# Gone, or ended and waiting for this shell to collect its status.
app_ended() {
    [ ! -e "/proc/$app_pid" ] ||
        [ "$(sed 's/.*) //' "/proc/$app_pid/stat" 2>/dev/null | cut -c1)" = Z ]
}
wait_for 10 app_ended || {
    show "$work/zorvent.log"
    fail "the program still runs 10 s after its window was closed"
}
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || {
    show "$work/zorvent.log"
    fail "the program ended with status $status"
}
echo "The program from the package opened its window and ended when it was closed"
