# Any decoder that speaks LAME's decode mode serves: LAME itself placed as the decoder.
source "$(dirname "$0")/lib.sh"

lame_path=$(command -v lame) || fail "lame is not installed"
cp "$lame_path" "$PROG/utils"
copy_fixtures stereo-44k-cbr128 mono-22k-vbr
decode_all_and_check
echo "ok"
