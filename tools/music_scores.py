"""The scores of the game's music, read by tools/make-music.

A track is a tempo, its instruments (General MIDI programs) and a list of
sections. A section lasts some bars over a chord progression (one chord a bar,
the list repeated to fill the section) and names the pattern each part plays.

Pattern grids have one character per sixteenth (a bar is 16):
  drums   X accent, x hit, o soft, . nothing
  bass    R root, 5 fifth, O octave up, 3 third, - hold, . rest
  chords  x strike the chord, - hold it, . let go
  arp     x the next chord tone upwards (two octaves round), - hold, . rest
Melodies are "NOTE:SIXTEENTHS" words ("E5:4", "r:2" a rest); "|" between bars
is only for reading.
"""

DRUM_KEYS = {"kick": 36, "snare": 38, "rim": 37, "clap": 39, "hat": 42, "open": 46, "ride": 51,
             "crash": 49, "tom_hi": 50, "tom_mid": 47, "tom_lo": 45, "tamb": 54, "shaker": 70,
             "esnare": 40, "cowbell": 56, "conga": 63}

# ---------------------------------------------------------------- menu: warm funk-pop for the front end

MENU = {
    "name": "music_menu", "bpm": 100, "use": "main menu and garage",
    "parts": {
        "drums": {"kind": "drums", "volume": 96},
        "bass": {"kind": "bass", "program": 33, "octave": 2, "volume": 104, "pan": 64},
        "keys": {"kind": "chords", "program": 4, "octave": 4, "volume": 84, "pan": 44},
        "guitar": {"kind": "arp", "program": 27, "octave": 4, "volume": 70, "pan": 88},
        "strings": {"kind": "chords", "program": 48, "octave": 4, "volume": 62, "pan": 64},
        "lead": {"kind": "melody", "program": 11, "volume": 92, "pan": 60},
    },
    "patterns": {
        "groove": {"kick": "X.....x...x.....", "snare": "....x.......x...", "hat": "x.o.x.o.x.o.x.oo",
                   "tamb": "....x.......x..."},
        "groove_fill": {"kick": "X.....x...x.....", "snare": "....x.......xoxx", "hat": "x.o.x.o.x.o.....",
                        "tom_hi": "............x...", "tom_lo": "..............x."},
        "soft": {"kick": "X.......x.......", "rim": "....x.......x...", "hat": "..o...o...o...o."},
        "walk": "R..R..5.O..5..R.",
        "walk_hold": "R-------5-------",
        "comp": "..x-..x-..x-..x.",
        "pad": "x---------------",
        "pick": "x.x.x.x.x.x.x.x.",
    },
    "melodies": {
        "theme": "E5:4 G5:2 A5:2 G5:4 E5:4 | D5:4 E5:2 D5:2 C5:8 | E5:4 G5:2 A5:2 C6:4 A5:4 | G5:12 r:4 |"
                 "A5:4 G5:2 E5:2 D5:4 C5:4 | D5:2 E5:2 D5:4 A4:8 | C5:4 D5:2 E5:2 G5:4 E5:2 D5:2 | C5:12 r:4",
        "bridge": "A5:6 G5:2 F5:8 | G5:6 F5:2 E5:8 | F5:6 E5:2 D5:4 C5:4 | D5:16",
    },
    "sections": [
        {"bars": 4, "chords": "C Am7 Fmaj7 G", "play": {"drums": "soft", "bass": "walk_hold", "strings": "pad"}},
        {"bars": 8, "chords": "C Am7 Fmaj7 G", "play": {"drums": "groove", "bass": "walk", "keys": "comp",
                                                       "guitar": "pick"}},
        {"bars": 8, "chords": "C Am7 Fmaj7 G C Am7 Dm7 G", "play": {"drums": "groove", "bass": "walk",
                                                                   "keys": "comp", "lead": "theme"}},
        {"bars": 4, "chords": "Dm7 Em7 Fmaj7 G", "play": {"drums": "groove_fill", "bass": "walk",
                                                         "strings": "pad", "lead": "bridge"}},
        {"bars": 8, "chords": "C Am7 Fmaj7 G C Am7 Dm7 G", "play": {"drums": "groove", "bass": "walk",
                                                                   "keys": "comp", "guitar": "pick",
                                                                   "strings": "pad", "lead": "theme"}},
        {"bars": 8, "chords": "Fmaj7 Em7 Dm7 G", "play": {"drums": "soft", "bass": "walk_hold", "keys": "comp",
                                                         "strings": "pad"}},
        {"bars": 8, "chords": "C Am7 Fmaj7 G C Am7 Dm7 G", "play": {"drums": "groove", "bass": "walk",
                                                                   "keys": "comp", "guitar": "pick",
                                                                   "lead": "theme"}},
        {"bars": 4, "chords": "Dm7 Em7 Fmaj7 G", "play": {"drums": "groove_fill", "bass": "walk",
                                                         "strings": "pad", "lead": "bridge"}},
        {"bars": 2, "chords": "Fmaj7 C", "play": {"bass": "walk_hold", "strings": "pad", "keys": "pad"}},
    ],
}

# ---------------------------------------------------------------- Riverside: bright open-road rock

RIVERSIDE = {
    "name": "music_riverside", "bpm": 126, "use": "level races by the river",
    "parts": {
        "drums": {"kind": "drums", "volume": 100},
        "bass": {"kind": "bass", "program": 34, "octave": 2, "volume": 104},
        "guitar": {"kind": "arp", "program": 25, "octave": 4, "volume": 80, "pan": 40},
        "chug": {"kind": "chords", "program": 29, "octave": 3, "volume": 74, "pan": 90},
        "organ": {"kind": "chords", "program": 17, "octave": 4, "volume": 58, "pan": 64},
        "lead": {"kind": "melody", "program": 73, "volume": 92, "pan": 64},
        "lead2": {"kind": "melody", "program": 30, "volume": 86, "pan": 70},
    },
    "patterns": {
        "beat": {"kick": "X.....x.X.......", "snare": "....X.......X...", "hat": "x.x.x.x.x.x.x.x.",
                 "crash": ""},
        "beat_crash": {"kick": "X.....x.X.......", "snare": "....X.......X...", "hat": "..x.x.x.x.x.x.x.",
                       "crash": "X..............."},
        "drive": {"kick": "X...x...X...x...", "snare": "....X.......X..o", "open": "..x...x...x...x."},
        "fill": {"kick": "X.......X.......", "snare": "....X...xxoxXxxx", "hat": "x.x.x.x........."},
        "eighths": "R.R.R.R.R.R.5.O.",
        "eighths_hold": "R-------R-------",
        "strum": "x.x-.x-.x.x-.x-.",
        "power": "x-x-..x-x-..x-x-",
        "hold": "x---------------",
        "ring": "x.x.x.x.x.x.x.x.",
    },
    "melodies": {
        "verse": "D5:4 E5:2 G5:2 A5:4 G5:4 | B5:6 A5:2 G5:8 | E5:4 G5:2 A5:2 B5:4 D6:4 | A5:12 r:4",
        "chorus": "D6:6 B5:2 A5:4 G5:4 | A5:6 G5:2 E5:8 | G5:4 A5:4 B5:4 D6:4 | E6:8 D6:8 |"
                  "D6:6 B5:2 A5:4 G5:4 | A5:6 B5:2 G5:8 | E5:4 G5:4 A5:4 B5:4 | G5:16",
    },
    "sections": [
        {"bars": 4, "chords": "G D Em C", "play": {"guitar": "ring", "organ": "hold", "bass": "eighths_hold"}},
        {"bars": 8, "chords": "G D Em C", "play": {"drums": "beat_crash", "bass": "eighths", "guitar": "ring",
                                                  "lead": "verse"}},
        {"bars": 8, "chords": "C G D Em C G D D", "play": {"drums": "drive", "bass": "eighths",
                                                          "chug": "power", "organ": "hold", "lead2": "chorus"}},
        {"bars": 4, "chords": "Em C G D", "play": {"drums": "beat", "bass": "eighths_hold", "guitar": "strum"}},
        {"bars": 8, "chords": "G D Em C", "play": {"drums": "beat_crash", "bass": "eighths", "guitar": "ring",
                                                  "chug": "strum", "lead": "verse"}},
        {"bars": 8, "chords": "C G D Em C G D D", "play": {"drums": "drive", "bass": "eighths",
                                                          "chug": "power", "organ": "hold", "lead2": "chorus"}},
        {"bars": 4, "chords": "Em C Am D", "play": {"drums": "fill", "bass": "eighths", "guitar": "strum",
                                                   "organ": "hold"}},
        {"bars": 8, "chords": "C G D Em C G D D", "play": {"drums": "drive", "bass": "eighths",
                                                          "chug": "power", "guitar": "ring", "lead": "chorus"}},
        {"bars": 2, "chords": "C G", "play": {"organ": "hold", "guitar": "hold", "bass": "eighths_hold"}},
    ],
}

# ---------------------------------------------------------------- Canyon: heavy desert rock in E phrygian

CANYON = {
    "name": "music_canyon", "bpm": 144, "use": "level races through the canyon",
    "parts": {
        "drums": {"kind": "drums", "volume": 104},
        "bass": {"kind": "bass", "program": 33, "octave": 1, "volume": 110},
        "riff": {"kind": "melody", "program": 30, "volume": 92, "pan": 36},
        "rhythm": {"kind": "chords", "program": 29, "octave": 3, "volume": 82, "pan": 96},
        "lead": {"kind": "melody", "program": 81, "volume": 84, "pan": 64},
        "brass": {"kind": "chords", "program": 61, "octave": 4, "volume": 70, "pan": 64},
    },
    "patterns": {
        "rock": {"kick": "X.x...x.X.x.....", "snare": "....X.......X...", "hat": "x.x.x.x.x.x.x.x."},
        "rock_ride": {"kick": "X.x...x.X.x...x.", "snare": "....X.......X...", "ride": "x.x.x.x.x.x.x.x.",
                      "crash": "X..............."},
        "toms": {"kick": "X.......X.......", "tom_hi": "x.x.............", "tom_mid": "....x.x.........",
                 "tom_lo": "........x.x.x.x.", "snare": "............XxXx"},
        "half": {"kick": "X.......x.......", "snare": "........X.......", "hat": "x...x...x...x..."},
        "gallop": "R.RR.RR.R.RR5.O.",
        "pedal": "R-R-R-R-R-R-R-R-",
        "stab": "x--.x--.x-..x-x.",
        "wall": "x---------------",
    },
    "melodies": {
        "riff": "E3:2 E3:1 E3:1 F3:2 E3:2 G3:2 F3:2 E3:2 D3:2 | E3:2 E3:1 E3:1 F3:2 E3:2 B3:2 A3:2 G3:2 F3:2",
        "solo": "B4:4 C5:2 B4:2 G4:4 E4:4 | F4:6 G4:2 E4:8 | B4:2 C5:2 D5:2 E5:2 F5:4 E5:4 | D5:4 C5:4 B4:8 |"
                "E5:4 F5:2 E5:2 D5:4 C5:4 | B4:6 C5:2 A4:8 | G4:2 A4:2 B4:2 C5:2 D5:4 C5:4 | B4:16",
    },
    "sections": [
        {"bars": 4, "chords": "E5 F5 E5 F5", "play": {"riff": "riff", "drums": "half"}},
        {"bars": 8, "chords": "E5 F5 E5 F5", "play": {"riff": "riff", "drums": "rock", "bass": "gallop"}},
        {"bars": 8, "chords": "Em F G F Em F Dm Em", "play": {"drums": "rock_ride", "bass": "gallop",
                                                             "rhythm": "stab", "lead": "solo"}},
        {"bars": 4, "chords": "Am G F E", "play": {"drums": "toms", "bass": "pedal", "brass": "wall",
                                                  "rhythm": "wall"}},
        {"bars": 8, "chords": "E5 F5 E5 F5", "play": {"riff": "riff", "drums": "rock", "bass": "gallop",
                                                     "brass": "stab"}},
        {"bars": 8, "chords": "Em F G F Em F Dm Em", "play": {"drums": "rock_ride", "bass": "gallop",
                                                             "rhythm": "stab", "lead": "solo", "brass": "wall"}},
        {"bars": 8, "chords": "Am G F E Am G F E", "play": {"drums": "half", "bass": "pedal", "rhythm": "wall",
                                                           "brass": "wall"}},
        {"bars": 8, "chords": "E5 F5 E5 F5", "play": {"riff": "riff", "drums": "rock_ride", "bass": "gallop",
                                                     "rhythm": "stab"}},
        {"bars": 8, "chords": "Em F G F Em F Dm Em", "play": {"drums": "rock_ride", "bass": "gallop",
                                                             "rhythm": "stab", "lead": "solo"}},
        {"bars": 2, "chords": "F E", "play": {"rhythm": "wall", "brass": "wall", "bass": "pedal", "drums": "toms"}},
    ],
}

# ---------------------------------------------------------------- Sunset City: night-drive synthwave

SUNSET = {
    "name": "music_sunset_city", "bpm": 116, "use": "level races through the sunset city",
    "parts": {
        "drums": {"kind": "drums", "volume": 98},
        "bass": {"kind": "bass", "program": 38, "octave": 2, "volume": 100},
        "pad": {"kind": "chords", "program": 89, "octave": 4, "volume": 78},
        "arp": {"kind": "arp", "program": 81, "octave": 4, "volume": 62, "pan": 84},
        "poly": {"kind": "chords", "program": 90, "octave": 4, "volume": 66, "pan": 40},
        "lead": {"kind": "melody", "program": 80, "volume": 88},
        "bells": {"kind": "arp", "program": 11, "octave": 5, "volume": 54, "pan": 30},
    },
    "patterns": {
        "pulse": {"kick": "X...x...X...x...", "esnare": "....X.......X...", "hat": "..x...x...x...x.",
                  "shaker": "xoxoxoxoxoxoxoxo"},
        "pulse_clap": {"kick": "X...x...X...x...", "clap": "....X.......X...", "hat": "xxx.xxx.xxx.xxx.",
                       "crash": "X..............."},
        "still": {"kick": "X...............", "shaker": "..o...o...o...o."},
        "octaves": "RORORORORORORORO",
        "long": "R-------R---5---",
        "wash": "x---------------",
        "offbeat": "..x...x...x...x.",
        "run": "xxxxxxxxxxxxxxxx",
        "sparse": "x...x...x...x...",
    },
    "melodies": {
        "hook": "A5:6 G5:2 E5:4 C5:4 | D5:6 E5:2 C5:8 | A4:4 C5:4 E5:4 G5:4 | F5:8 E5:8 |"
                "A5:6 G5:2 E5:4 C5:4 | D5:6 E5:2 G5:8 | F5:4 E5:4 D5:4 C5:4 | B4:8 E5:8",
        "low": "E5:8 D5:8 | C5:16 | E5:8 G5:8 | A5:16",
    },
    "sections": [
        {"bars": 4, "chords": "Am F C G", "play": {"pad": "wash", "drums": "still", "bells": "sparse"}},
        {"bars": 8, "chords": "Am F C G", "play": {"pad": "wash", "bass": "octaves", "drums": "pulse",
                                                  "arp": "run"}},
        {"bars": 8, "chords": "Am F C G Am F Dm E", "play": {"pad": "wash", "bass": "octaves",
                                                            "drums": "pulse_clap", "lead": "hook", "poly": "offbeat"}},
        {"bars": 4, "chords": "F G Em Am", "play": {"pad": "wash", "bass": "long", "lead": "low",
                                                   "bells": "sparse"}},
        {"bars": 8, "chords": "Am F C G", "play": {"pad": "wash", "bass": "octaves", "drums": "pulse",
                                                  "arp": "run", "poly": "offbeat"}},
        {"bars": 8, "chords": "Am F C G Am F Dm E", "play": {"pad": "wash", "bass": "octaves",
                                                            "drums": "pulse_clap", "lead": "hook", "arp": "run"}},
        {"bars": 4, "chords": "F G Em Am", "play": {"pad": "wash", "bass": "long", "drums": "still",
                                                   "bells": "sparse", "lead": "low"}},
        {"bars": 8, "chords": "Am F C G Am F Dm E", "play": {"pad": "wash", "bass": "octaves",
                                                            "drums": "pulse_clap", "lead": "hook", "arp": "run",
                                                            "poly": "offbeat"}},
        {"bars": 2, "chords": "F Am", "play": {"pad": "wash", "bass": "long", "bells": "sparse"}},
    ],
}

# ---------------------------------------------------------------- Snowfield: cold strings and bells over a breakbeat

SNOWFIELD = {
    "name": "music_snowfield", "bpm": 134, "use": "level races over the snowfield",
    "parts": {
        "drums": {"kind": "drums", "volume": 96},
        "bass": {"kind": "bass", "program": 39, "octave": 2, "volume": 100},
        "strings": {"kind": "chords", "program": 48, "octave": 4, "volume": 84},
        "pizz": {"kind": "arp", "program": 45, "octave": 4, "volume": 80, "pan": 36},
        "celesta": {"kind": "arp", "program": 8, "octave": 5, "volume": 66, "pan": 92},
        "choir": {"kind": "chords", "program": 52, "octave": 4, "volume": 60},
        "lead": {"kind": "melody", "program": 68, "volume": 90},
        "horn": {"kind": "melody", "program": 60, "volume": 88, "pan": 54},
    },
    "patterns": {
        "break": {"kick": "X.........X.....", "snare": "....X.......X..o", "hat": "x.xxx.x.x.xxx.x.",
                  "crash": ""},
        "break_crash": {"kick": "X.........X..x..", "snare": "....X.......X...", "hat": "x.xxx.x.x.xxx.x.",
                        "crash": "X..............."},
        "march": {"kick": "X.......X.......", "snare": "x..x..x.x.xxx.x.", "tom_lo": "X.......X......."},
        "quiet": {"hat": "x...x...x...x...", "kick": "X..............."},
        "drone": "R---------------",
        "pulse": "R.R.R.R.5.5.O.O.",
        "sustain": "x---------------",
        "halves": "x-------x-------",
        "eighth_arp": "x.x.x.x.x.x.x.x.",
        "sixteenth_arp": "xxxxxxxxxxxxxxxx",
    },
    "melodies": {
        "theme": "D5:6 E5:2 F5:4 A5:4 | G5:6 F5:2 E5:8 | F5:4 E5:4 D5:4 C5:4 | D5:12 r:4 |"
                 "A5:6 Bb5:2 A5:4 F5:4 | G5:6 A5:2 E5:8 | F5:4 G5:4 A5:4 C6:4 | D6:12 r:4",
        "call": "D4:4 A4:4 D5:8 | C5:4 Bb4:4 A4:8 | Bb4:4 A4:4 G4:4 F4:4 | E4:8 A4:8",
    },
    "sections": [
        {"bars": 4, "chords": "Dm Bb F C", "play": {"strings": "sustain", "celesta": "eighth_arp", "drums": "quiet"}},
        {"bars": 8, "chords": "Dm Bb F C", "play": {"strings": "sustain", "bass": "pulse", "drums": "break_crash",
                                                   "pizz": "eighth_arp"}},
        {"bars": 8, "chords": "Dm Bb F C Dm Bb Gm A", "play": {"strings": "halves", "bass": "pulse",
                                                              "drums": "break", "lead": "theme",
                                                              "celesta": "sixteenth_arp"}},
        {"bars": 4, "chords": "Gm Dm Bb A", "play": {"choir": "sustain", "horn": "call", "drums": "march",
                                                    "bass": "drone"}},
        {"bars": 8, "chords": "Dm Bb F C", "play": {"strings": "sustain", "bass": "pulse", "drums": "break_crash",
                                                   "pizz": "eighth_arp", "choir": "sustain"}},
        {"bars": 8, "chords": "Dm Bb F C Dm Bb Gm A", "play": {"strings": "halves", "bass": "pulse",
                                                              "drums": "break", "lead": "theme",
                                                              "pizz": "eighth_arp"}},
        {"bars": 4, "chords": "Gm Dm Bb A", "play": {"choir": "sustain", "horn": "call", "drums": "march",
                                                    "bass": "drone", "celesta": "eighth_arp"}},
        {"bars": 8, "chords": "Dm Bb F C Dm Bb Gm A", "play": {"strings": "halves", "bass": "pulse",
                                                              "drums": "break_crash", "lead": "theme",
                                                              "celesta": "sixteenth_arp", "choir": "sustain"}},
        {"bars": 2, "chords": "Bb Dm", "play": {"strings": "sustain", "choir": "sustain", "bass": "drone"}},
    ],
}

# ---------------------------------------------------------------- the cities: brassy funk house

CITY = {
    "name": "music_city", "bpm": 122, "use": "career and taxi cities and the classic race",
    "parts": {
        "drums": {"kind": "drums", "volume": 100},
        "bass": {"kind": "bass", "program": 36, "octave": 2, "volume": 106},
        "clav": {"kind": "chords", "program": 7, "octave": 4, "volume": 72, "pan": 34},
        "epiano": {"kind": "chords", "program": 5, "octave": 4, "volume": 70, "pan": 94},
        "brass": {"kind": "melody", "program": 61, "volume": 94},
        "sax": {"kind": "melody", "program": 66, "volume": 92, "pan": 70},
    },
    "patterns": {
        "house": {"kick": "X...X...X...X...", "clap": "....X.......X...", "open": "..x...x...x...x.",
                  "hat": "x.x.x.x.x.x.x.x.", "conga": "...o..o....o.o.."},
        "house_crash": {"kick": "X...X...X...X...", "clap": "....X.......X...", "open": "..x...x...x...x.",
                        "crash": "X...............", "cowbell": "..o.......o....."},
        "break": {"kick": "X.........X.....", "snare": "....X..o....X...", "hat": "xxxxxxxxxxxxxxxx"},
        "slap": "R..O.R.5R..O.35.",
        "slap_hold": "R-----R-----5-O-",
        "chop": ".x.x.x.x.x.x.x.x",
        "stabs": "x-..x-....x-....",
        "hold": "x---------------",
    },
    "melodies": {
        "horns": "F5:2 r:2 F5:2 Ab5:2 r:4 C6:2 Bb5:2 | Ab5:4 F5:4 r:8 | Eb5:2 r:2 Eb5:2 F5:2 r:4 Ab5:2 G5:2 |"
                 "F5:4 C5:4 r:8",
        "sax": "C5:6 Eb5:2 F5:4 Ab5:4 | G5:6 F5:2 Eb5:8 | F5:4 Ab5:4 Bb5:4 C6:4 | Bb5:8 G5:8 |"
               "Ab5:6 G5:2 F5:4 Eb5:4 | F5:6 G5:2 C5:8 | Db5:4 Eb5:4 F5:4 G5:4 | F5:16",
    },
    "sections": [
        {"bars": 4, "chords": "Fm7 Bbm7 Eb Ab", "play": {"drums": "break", "epiano": "hold"}},
        {"bars": 8, "chords": "Fm7 Bbm7 Eb Ab", "play": {"drums": "house_crash", "bass": "slap", "clav": "chop",
                                                        "brass": "horns"}},
        {"bars": 8, "chords": "Dbmaj7 Eb Cm7 Fm7", "play": {"drums": "house", "bass": "slap", "epiano": "stabs",
                                                           "sax": "sax"}},
        {"bars": 4, "chords": "Dbmaj7 Eb Fm7 Fm7", "play": {"drums": "break", "bass": "slap_hold",
                                                           "epiano": "hold"}},
        {"bars": 8, "chords": "Fm7 Bbm7 Eb Ab", "play": {"drums": "house_crash", "bass": "slap", "clav": "chop",
                                                        "epiano": "stabs", "brass": "horns"}},
        {"bars": 8, "chords": "Dbmaj7 Eb Cm7 Fm7", "play": {"drums": "house", "bass": "slap", "clav": "chop",
                                                           "sax": "sax"}},
        {"bars": 8, "chords": "Fm7 Bbm7 Eb Ab", "play": {"drums": "house", "bass": "slap", "clav": "chop",
                                                        "epiano": "stabs", "brass": "horns"}},
        {"bars": 4, "chords": "Dbmaj7 Eb Fm7 Fm7", "play": {"drums": "break", "bass": "slap_hold",
                                                           "epiano": "hold", "clav": "chop"}},
        {"bars": 2, "chords": "Dbmaj7 Fm7", "play": {"epiano": "hold", "bass": "slap_hold"}},
    ],
}

# ---------------------------------------------------------------- the results' stings

WIN = {
    "name": "music_win", "bpm": 132, "use": "sting after a won race", "loop": False,
    "parts": {
        "drums": {"kind": "drums", "volume": 100},
        "brass": {"kind": "melody", "program": 61, "volume": 110},
        "trumpet": {"kind": "melody", "program": 56, "volume": 100, "pan": 72},
        "strings": {"kind": "chords", "program": 48, "octave": 4, "volume": 90},
        "bass": {"kind": "bass", "program": 33, "octave": 2, "volume": 100},
        "bells": {"kind": "arp", "program": 9, "octave": 5, "volume": 80, "pan": 40},
    },
    "patterns": {
        "roll": {"snare": "x.x.xxxxxxxxXXXX", "crash": ""},
        "hit": {"kick": "X.......X.......", "crash": "X...............", "snare": "....x.......X..."},
        "end": {"kick": "X...............", "crash": "X..............."},
        "stab": "x---x---x-x-x---",
        "hold": "x---------------",
        "root": "R-------R---5---",
        "ring": "xxxxxxxxxxxxxxxx",
    },
    "melodies": {
        "fanfare": "G4:2 C5:2 E5:2 G5:6 E5:2 G5:2 | A5:4 F5:2 A5:2 C6:8 | B5:2 A5:2 G5:2 F5:2 E5:2 D5:2 E5:4 |"
                   "C6:16",
        "answer": "r:8 G4:4 C5:4 | r:8 A4:4 F5:4 | G4:4 B4:4 D5:4 G5:4 | E5:16",
    },
    "sections": [
        {"bars": 1, "chords": "G", "play": {"drums": "roll", "bass": "root"}},
        {"bars": 4, "chords": "C F G C", "play": {"drums": "hit", "brass": "fanfare", "trumpet": "answer",
                                                 "strings": "stab", "bass": "root", "bells": "ring"}},
    ],
}

LOSE = {
    "name": "music_lose", "bpm": 84, "use": "sting after a lost race", "loop": False,
    "parts": {
        "trombone": {"kind": "melody", "program": 57, "volume": 104},
        "strings": {"kind": "chords", "program": 49, "octave": 3, "volume": 90},
        "bass": {"kind": "bass", "program": 32, "octave": 2, "volume": 96},
        "drums": {"kind": "drums", "volume": 84},
        "harp": {"kind": "arp", "program": 46, "octave": 4, "volume": 76, "pan": 40},
    },
    "patterns": {
        "soft": {"tom_lo": "X.......x.......", "crash": ""},
        "end": {"kick": "X...............", "crash": "x..............."},
        "hold": "x---------------",
        "root": "R---------------",
        "fall": "x.x.x.x.x.x.x.x.",
    },
    "melodies": {
        "sigh": "G4:6 F#4:2 F4:8 | E4:4 Eb4:4 D4:8 | C4:16",
    },
    "sections": [
        {"bars": 3, "chords": "Cm Ab Cm", "play": {"trombone": "sigh", "strings": "hold", "bass": "root",
                                                  "drums": "soft", "harp": "fall"}},
    ],
}

TRACKS = [MENU, RIVERSIDE, CANYON, SUNSET, SNOWFIELD, CITY, WIN, LOSE]
