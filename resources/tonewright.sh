#!/bin/sh
# Starts Tonewright from the folder this script lies in, from any current folder (a desktop entry, a link in
# ~/bin); the arguments go to the program unchanged.
exec "$(dirname "$(readlink -f "$0")")/tonewright" "$@"
