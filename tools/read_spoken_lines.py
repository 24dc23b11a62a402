#!/usr/bin/env python3
"""Reads the bundle's spoken lines back with a speech recogniser, to hear whether a player can
make them out.

The lines are taken from the listening sheet that `ctest -R BundleSoundsTest` writes (one WAV a
sound, as the game decodes it), brought to 16 kHz with sox and read by pocketsphinx with its
general US English model, with no hint of what the line says. Needs the Debian packages sox,
pocketsphinx and pocketsphinx-en-us.

Usage: tools/read_spoken_lines.py [LISTENING_FOLDER]   (default: build-test/listening)
"""
import os
import re
import subprocess
import sys
import tempfile

MODEL = "/usr/share/pocketsphinx/model/en-us"

# Each spoken sound and the words it says.
LINES = [
    ("SOUND_READYSETPLANT", "ready set plant"),
    ("SOUND_HUGE_WAVE", "a huge wave of zombies is approaching"),
    ("SOUND_FINALWAVE", "final wave"),
    ("SOUND_YUCK", "yuck"),
    ("SOUND_YUCK2", "yuck"),
    ("SOUND_VARNEL4", "brains"),
    ("SOUND_VARNEL5", "brains"),
    ("SOUND_VARNEL6", "brains"),
]


def words(text):
    return re.findall(r"[a-z']+", text.lower())


def read_line(wav):
    with tempfile.TemporaryDirectory() as tmp:
        at16k = os.path.join(tmp, "line.wav")
        # A second of silence around the line: the recogniser needs quiet to start and end on.
        # No dither (-D): sox's random dither would make each run read the line differently.
        subprocess.run(["sox", "-D", wav, "-r", "16000", "-c", "1", "-b", "16", at16k,
                        "pad", "0.5", "0.5"], check=True)
        out = subprocess.run(
            ["pocketsphinx_continuous", "-infile", at16k,
             "-hmm", os.path.join(MODEL, "en-us"),
             "-lm", os.path.join(MODEL, "en-us.lm.bin"),
             "-dict", os.path.join(MODEL, "cmudict-en-us.dict"),
             "-logfn", os.devnull],
            check=True, capture_output=True, text=True).stdout
    return " ".join(l.strip() for l in out.splitlines() if l.strip())


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-test/listening"
    heard_all = 0
    for name, said in LINES:
        wav = os.path.join(folder, name + ".wav")
        if not os.path.exists(wav):
            print(f"{name}: no {wav}; run ctest -R BundleSoundsTest first", file=sys.stderr)
            return 2
        reading = read_line(wav)
        expected = words(said)
        got = words(reading)
        heard = sum(1 for w in expected if w in got)
        heard_all += heard == len(expected)
        print(f"{name:22} says {said!r:42} read {reading!r}  ({heard}/{len(expected)} words)")
    print(f"{heard_all} of {len(LINES)} lines read whole")
    return 0


if __name__ == "__main__":
    sys.exit(main())
