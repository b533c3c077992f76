#!/usr/bin/env bash
# Builds the Debian package of the game from a release build of the game alone, then checks it as
# a distribution would: lintian, the menu entry, the AppStream metadata, and an install into a
# throw-away root where the installed program runs a short game and is purged again.
#
#   scripts/package.sh            build build/package/deb/cubby_<version>_<arch>.deb and check it
#   scripts/package.sh --no-check build the package only
set -euo pipefail
cd "$(dirname "$0")/.."
check=1
[ "${1:-}" = "--no-check" ] && check=0

bash scripts/install-deps.sh
cmake --preset package >/dev/null
cmake --build --preset package
rm -rf build/package/deb
cpack --preset package >/dev/null
deb=$(ls build/package/deb/cubby_*.deb)
echo "package: $deb"
[ $check = 1 ] || exit 0

fail() { echo "package check FAILED: $*" >&2; exit 1; }
files=$(mktemp -d)
root=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$files" "$root" "$home"' EXIT

# lintian: no error and no warning; the informational tags that stay are listed in the README.
lintian -I --fail-on error,warning "$deb" >"$home/lintian.log" 2>&1 ||
    { cat "$home/lintian.log"; fail "lintian reports an error or a warning"; }
grep -v '^running with root privileges' "$home/lintian.log" || true
echo "lintian: no error, no warning"

# The installed files, from the package itself.
dpkg-deb -x "$deb" "$files"
desktop-file-validate "$files"/usr/share/applications/*.desktop || fail "desktop-file-validate"
echo "desktop-file-validate: passed"
appstreamcli validate --no-net "$files"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"

# Install into a throw-away root with its own dpkg database. Its libraries are the machine's own
# (the root has no system in it), so dpkg is told not to look for the dependencies there; the
# fonts the package links to are its dependencies fonts-dejavu-core and fonts-noto-core, put in
# the root the same way.
mkdir -p "$root"/var/lib/dpkg/info "$root"/var/lib/dpkg/updates "$root"/var/lib/dpkg/triggers
touch "$root"/var/lib/dpkg/status "$root"/var/lib/dpkg/available
dpkg --root="$root" --force-depends --force-script-chrootless -i "$deb" >"$home/dpkg.log" 2>&1 ||
    { cat "$home/dpkg.log"; fail "dpkg could not install $deb into $root"; }
for font in usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
    usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf; do
    mkdir -p "$root/$(dirname $font)" && cp "/$font" "$root/$font"
done
game="$root/usr/games/cubby"
[ -x "$game" ] || fail "no program at /usr/games/cubby"
[ -f "$root/usr/share/games/cubby/build.json" ] || fail "no content at /usr/share/games/cubby"
"$game" --version | grep -q "cubby" || fail "cubby --version"
"$game" --help | grep -q -- "--headless" || fail "cubby --help"
script="$home/installed.cubby"
cat >"$script" <<'SCRIPT'
store set Sound 1
store set MyCoins 100
scene MainRoom
wait 2
expect scene = MainRoom
scene GameScene
wait 2
expect scene = GameScene
SCRIPT
# The Arabic font is linked, not copied; the installed game draws Arabic with it.
[ -L "$root/usr/share/games/cubby/fonts/NotoSansArabic-Bold.ttf" ] &&
    [ -e "$root/usr/share/games/cubby/fonts/NotoSansArabic-Bold.ttf" ] ||
    fail "the Arabic font is not linked at /usr/share/games/cubby/fonts"
HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" SDL_AUDIODRIVER=dummy \
    "$game" --headless --script "$script" || fail "the installed game did not play its script"
[ -f "$home/data/cubby/store.sqlite3" ] || fail "the saved game is not in \$XDG_DATA_HOME/cubby"
echo "installed game: played the main room and the ninja garden; saved in \$XDG_DATA_HOME/cubby"

# Purge: nothing of the package may stay behind; the player's saves were never in it.
rm -r "$root/usr/share/fonts"
dpkg --root="$root" --force-script-chrootless --purge cubby >"$home/dpkg.log" 2>&1 ||
    { cat "$home/dpkg.log"; fail "dpkg --purge"; }
left=$(cd "$root" && find . -path ./var/lib/dpkg -prune -o -type f -print)
[ -z "$left" ] || fail "files left after purge: $left"
[ -f "$home/data/cubby/store.sqlite3" ] || fail "the purge touched the player's saved game"
echo "purge: no file left; the player's saved game kept"
