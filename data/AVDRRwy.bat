#!/bin/sh
# Runway-data generator. Reads the scenery lists of the simulator folder given as the one
# argument and writes that folder's runway data file, AVDR2011.TXT; the old file stays whole
# until the new one is complete.
#
#   sh AVDRRwy.bat SIMULATOR-FOLDER
#
# Its tools lie beside it: MakeRwys.exe gathers the runways of the scenery lists, AVDRRwys.exe
# turns them into runway data lines with the rules in AVDRRwys.avd.
LC_ALL=C
export LC_ALL
tools=$(dirname -- "$0")
sim=${1-}
if [ -z "$sim" ] || [ ! -d "$sim" ]; then
  echo "AVDRRwy.bat: not a simulator folder: $sim" >&2
  exit 2
fi
case $sim in /*) ;; *) sim=./$sim ;; esac

gathered=$(mktemp "$sim/AVDR2011.gather.XXXXXX") || exit 1
trap 'rm -f -- "$gathered"' EXIT
trap 'exit 1' HUP INT TERM
sh "$tools/MakeRwys.exe" "$sim" >"$gathered" || exit 1
sh "$tools/AVDRRwys.exe" "$tools/AVDRRwys.avd" "$gathered" "$sim/AVDR2011.TXT" || exit 1
