// The written-out songs: for each tune its key, tempo, instruments and groove, and its sections
// in playing order, each a run of bars over a chord progression. The last section leads back into
// the first, for every song loops.
//
// Patterns hold one character per step of a bar. In a melody, arpeggio or bass a digit is a
// number of scale steps above the bar's chord root ('0' the root, '2' its third, '4' its fifth,
// '7' the octave), '-' holds the note before and '.' rests. In a drum pattern 'x' strikes, 'o'
// strikes softly and '.' rests.
#pragma once

#include <vector>

#include "tools/bundle/SongSynth.h"

namespace Bundle {

struct SongSection {
    const char* chords; // one chord per bar: the scale degree of its root, '1'..'7'
    const char* motif;  // the melody of a bar, carried onto each bar's chord
    const char* answer; // the melody of every fourth bar and of the section's last, ending a phrase
    int lift;           // scale steps the melody is raised by
    const char* bass;
    const char* arpeggio; // or nullptr
    int drums;            // 0 none, 1 the light groove, 2 the full groove (its last bar a fill)
};

struct SongScore {
    const char* file;
    double bpm;
    int beatsPerBar;
    int stepsPerBar;
    int tonic; // MIDI note of the melody's tonic; chords lie an octave and the bass two below
    const int* scale; // seven semitone offsets
    SongInstrument lead, chord, bass, arpeggio;
    double gate;      // share of its steps a melody note sounds
    double echoBeats; // delay of the melody's echo in beats; 0 for none
    const char* kick;
    const char* snare;
    const char* hat;
    const char* tom;
    std::vector<SongSection> sections;
};

// The twelve songs, in the order the bundle lists them.
const std::vector<SongScore>& SongScores();

} // namespace Bundle
