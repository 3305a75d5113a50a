# The Debian package: built by cpack, checked by lintian, unpacked into a root of its own and (as root on a
# disposable CI machine) installed with apt-get and removed again. The installed program, run as an ordinary
# user on a fresh home, keeps its settings, list and log in that user's folders, decodes a "-C" batch and
# writes nothing beside itself.
source "$(dirname "$0")/lib.sh"

deb="$WORK/deb/tonewright_2.7_amd64.deb"
cpack -G DEB --config "$TW_BIN_DIR/../CPackConfig.cmake" -B "$WORK/deb" >"$WORK/cpack.txt" 2>&1 ||
    fail "cpack failed: $(cat "$WORK/cpack.txt")"
[ -f "$deb" ] || fail "no $deb: $(ls "$WORK/deb")"

expected="./usr/bin/tonewright
./usr/libexec/tonewright/utils
./usr/share/applications/tonewright.desktop
./usr/share/doc/tonewright/changelog.gz
./usr/share/doc/tonewright/copyright
./usr/share/icons/hicolor/128x128/apps/tonewright.png
./usr/share/icons/hicolor/256x256/apps/tonewright.png
./usr/share/icons/hicolor/64x64/apps/tonewright.png
./usr/share/man/man1/tonewright.1.gz
./usr/share/metainfo/org.example.Tonewright.metainfo.xml
./usr/share/tonewright/complete.wav
./usr/share/tonewright/tonewright.chm"
contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | LC_ALL=C sort)
[ "$contents" = "$expected" ] || fail "package holds: $contents"
dpkg-deb -f "$deb" Depends | grep -q 'libmpg123-0' || fail "no computed dependencies: $(dpkg-deb -f "$deb" Depends)"

if command -v lintian >/dev/null; then
    lintian --fail-on error "$deb" >"$WORK/lintian.txt" 2>&1 || fail "lintian: $(cat "$WORK/lintian.txt")"
fi

ROOT="$WORK/root"
dpkg-deb -x "$deb" "$ROOT"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$ROOT/usr/share/applications/tonewright.desktop" ||
        fail "the desktop entry is not valid"
fi
grep -q '^Exec=tonewright\b' "$ROOT/usr/share/applications/tonewright.desktop" ||
    fail "the desktop entry does not start the installed program"
# Software centres list the program from its metainfo file.
appstreamcli validate --no-net "$ROOT/usr/share/metainfo/org.example.Tonewright.metainfo.xml" \
    >"$WORK/appstream.txt" 2>&1 || fail "the metainfo file is not valid: $(cat "$WORK/appstream.txt")"

# The ordinary user: as root "nobody" through setpriv, otherwise the user running the test.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chmod 755 "$WORK"
    chown nobody "$MUSIC"
    # The sanitizers read their suppressions as that user.
    if [ -n "${LSAN_OPTIONS:-}" ]; then
        cp "$TW_SOURCE_DIR/tests/lsan.supp" "$WORK/lsan.supp"
        chmod 644 "$WORK/lsan.supp"
        export LSAN_OPTIONS="suppressions=$WORK/lsan.supp"
    fi
fi

# run_installed PROGRAM HOME ARGUMENTS...: runs the program as the ordinary user with that fresh home and no
# XDG variables, so the default folders apply.
run_installed() {
    local program=$1 home=$2
    shift 2
    "${as_user[@]}" env -u XDG_CONFIG_HOME -u XDG_STATE_HOME HOME="$home" "$program" "$@" \
        2>>"$WORK/stderr.txt" &
    installed_pid=$!
}

# Ends a program the test started that is still running, then cleans up as every test does.
end_installed() {
    [ -z "${installed_pid:-}" ] || kill -9 "$installed_pid" 2>/dev/null || true
    cleanup
}
trap end_installed EXIT

# Whether the installed program has written the given settings file; fails the test when it ended without.
settings_written() {
    [ ! -s "$1" ] || return 0
    process_ended "$installed_pid" && fail "the program ended: $(cat "$WORK/stderr.txt")"
    return 1
}

# check_installed PROGRAM TREE: the first start writes the settings under a fresh home; then a "-C" batch of
# two files decodes, with its list and log in that home and nothing written in the tree the program lies in.
check_installed() {
    local program=$1 tree=$2 home
    home=$(mktemp -d "$WORK/home.XXXX")
    [ ${#as_user[@]} -eq 0 ] || chown nobody "$home"
    [ ${#x_pids[@]} -gt 0 ] || start_x_server
    touch "$WORK/before"

    local settings="$home/.config/tonewright/tonewright.ini"
    run_installed "$program" "$home"
    wait_until settings_written 120 "the settings under the home folder" "$settings"
    kill "$installed_pid"
    wait "$installed_pid" || true
    installed_pid=

    printf '[General]\r\nOutDir=\r\nExitWhenDone=1\r\nPlaySound=0\r\nDelete=0\r\n' >"$settings"
    copy_fixtures stereo-44k-cbr128 mono-22k-vbr
    set_clipboard "${files[@]}"
    run_installed "$program" "$home" -C
    local status=0
    wait_until process_ended 120 "the batch to end by itself" "$installed_pid"
    wait "$installed_pid" || status=$?
    installed_pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$WORK/stderr.txt")"

    local file
    for file in "${files[@]}"; do
        [ -s "${file%.mp3}.wav" ] || fail "missing ${file%.mp3}.wav"
        rm "${file%.mp3}.wav"
    done
    grep -q $'^Decoded 2 files in [0-9]*:[0-9][0-9]:[0-9][0-9]\r$' "$home/.local/state/tonewright/Tonewright.log" ||
        fail "no summary in the log under the home folder"
    [ -f "$home/.local/state/tonewright/tonewright.lst" ] || fail "no list file under the home folder"
    local written
    written=$(find "$tree" -xdev -newer "$WORK/before")
    [ -z "$written" ] || fail "written under $tree: $written"
}

check_installed "$ROOT/usr/bin/tonewright" "$ROOT"

# Installing and removing the package changes the machine: only as root on a disposable CI machine.
if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then
    remove_package() {
        apt-get purge -y -qq tonewright >/dev/null 2>&1 || true
        end_installed
    }
    trap remove_package EXIT
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$WORK/apt.txt" 2>&1 ||
        fail "apt-get install failed: $(cat "$WORK/apt.txt")"
    [ -x /usr/libexec/tonewright/utils ] || fail "the decoder is not installed"
    check_installed /usr/bin/tonewright /usr
    apt-get purge -y -qq tonewright >"$WORK/apt.txt" 2>&1 || fail "apt-get purge failed: $(cat "$WORK/apt.txt")"
    [ ! -e /usr/bin/tonewright ] || fail "the program stayed after removal"
fi
echo "ok"
