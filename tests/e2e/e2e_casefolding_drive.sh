# Output clashes on a drive that takes names differing only in case for one name, and names the drive refuses:
# the batch tests that need such a drive run with their outputs on a FAT file system, mounted through FUSE (the test machines cannot
# mount FAT in the kernel). Mounting needs root; others skip this test.
set -euo pipefail
: "${TW_BIN_DIR:?}"

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: mounting the FAT image needs root"
    exit 0
fi
work=$(mktemp -d)
drive="$work/drive"
fuse_pid=
cleanup() {
    # The file system process is ours: ended by its id if unmounting does not end it.
    if [ -n "$fuse_pid" ]; then
        fusermount -u "$drive" 2>/dev/null || kill -9 "$fuse_pid" 2>/dev/null || true
        wait "$fuse_pid" 2>/dev/null || true
        umount -l "$drive" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkdir "$drive"
truncate -s 32M "$work/fat.img"
mkfs.vfat "$work/fat.img" >/dev/null
fusefat -f -o rw+ "$work/fat.img" "$drive" >"$work/fusefat.txt" 2>&1 &
fuse_pid=$!
for _ in $(seq 100); do
    mountpoint -q "$drive" && break
    sleep 0.1
done
mountpoint -q "$drive" || {
    cat "$work/fusefat.txt"
    echo "FAIL: the FAT image was not mounted" >&2
    exit 1
}

# Two decoders writing one file at once can stall this FUSE file system: the time limit turns that into a
# failure.
TW_CASEFOLDING_DIR="$drive" timeout -k 5 120 "$TW_BIN_DIR/tst_batch" caseFoldingDriveRefusesAtStart \
    caseFoldingDriveDuringBatch refusedNamesOnDriveRefuseTheBatch refusedNameQueuedDuringBatchFailsAlone \
    safeNamesOnDrive >"$work/out.txt" 2>&1 || {
    cat "$work/out.txt"
    echo "FAIL: the batch tests on a case-folding drive failed" >&2
    exit 1
}
if grep -q '^SKIP' "$work/out.txt"; then
    cat "$work/out.txt"
    echo "FAIL: a test was skipped with the drive mounted" >&2
    exit 1
fi
cat "$work/out.txt"
echo "ok"
