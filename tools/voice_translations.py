"""The voice lines in the other languages the game speaks, read by tools/make-clips.

By clip name, then by language code: what espeak-ng says there. A line with
no text in a language is spoken in English there (its caption is translated
all the same). Arabic is written with its vowels, which espeak-ng needs to
read it aloud.
"""

# espeak-ng's voice for each language, and the language number of the game's
# language files (tools/make-languages) that speaks it.
VOICES = {"es": ("es+m3", 2), "fr": ("fr-fr+m3", 3), "de": ("de+m3", 4), "ar": ("ar+m3", 5)}

LINES = {
    "three": {"es": "¡Tres!", "fr": "Trois !", "de": "Drei!", "ar": "ثَلَاثَة"},
    "two": {"es": "¡Dos!", "fr": "Deux !", "de": "Zwei!", "ar": "اِثْنَان"},
    "one": {"es": "¡Uno!", "fr": "Un !", "de": "Eins!", "ar": "وَاحِد"},
    "go": {"es": "¡Ya!", "fr": "Partez !", "de": "Los!", "ar": "اِنْطَلِق"},
    "looser": {"es": "¡Has perdido!", "fr": "Perdu !", "de": "Verloren!", "ar": "لَقَدْ خَسِرْت"},
    "try_again": {"es": "¡Inténtalo de nuevo!", "fr": "Essaie encore !", "de": "Versuch es noch einmal!",
                  "ar": "حَاوِلْ مَرَّةً أُخْرَى"},
    "try_some_time": {"es": "Inténtalo en otro momento.", "fr": "Réessaie une autre fois.",
                      "de": "Versuch es ein andermal."},
    "you_not_forjob": {"es": "¡No estás hecho para este trabajo!", "fr": "Tu n'es pas fait pour ce travail !",
                       "de": "Du bist nicht für diesen Job gemacht!"},
    "you_are_notgood": {"es": "¡No eres lo bastante bueno!", "fr": "Tu n'es pas assez bon !",
                        "de": "Du bist nicht gut genug!"},
    "mission_accom_1": {"es": "¡Misión cumplida!", "fr": "Mission accomplie !", "de": "Mission erfüllt!",
                        "ar": "تَمَّتِ الْمُهِمَّة"},
    "mission_accom_2": {"es": "Buen trabajo. ¡Misión cumplida!", "fr": "Beau travail. Mission accomplie !",
                        "de": "Gute Arbeit. Mission erfüllt!"},
    "generic_mission_fail_1": {"es": "Misión fallida.", "fr": "Mission échouée.", "de": "Mission gescheitert.",
                               "ar": "فَشِلَتِ الْمُهِمَّة"},
    "generic_mission_fail_2": {"es": "Misión fallida. Reagrúpate y vuelve a intentarlo.",
                               "fr": "Mission échouée. Regroupe-toi et réessaie.",
                               "de": "Mission gescheitert. Sammle dich und versuch es noch einmal."},
    "head_shot": {"es": "¡Tiro a la cabeza!", "fr": "En pleine tête !", "de": "Kopfschuss!"},
    "open_fire": {"es": "¡Abran fuego!", "fr": "Feu à volonté !", "de": "Feuer frei!"},
    "golden_bullet_1": {"es": "¡Disparo de oro!", "fr": "Tir en or !", "de": "Goldener Schuss!"},
    "golden_bullet_3": {"es": "¡Disparo perfecto!", "fr": "Tir parfait !", "de": "Perfekter Schuss!"},
}
