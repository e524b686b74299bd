// The folder of the data tools' files. On Windows it is the fixed folder d:\source\Jahrweiser\ (none
// when the computer has no drive D:); elsewhere the per-user data folder
// $XDG_DATA_HOME/Fendrach/Jahrweiser/ (without XDG_DATA_HOME, or with a relative one,
// ~/.local/share/Fendrach/Jahrweiser/). Without a home
// folder (HOME not set, or relative, and no entry in the password database) there is none:
// never a folder relative to the current one.
#pragma once

#include <filesystem>
#include <string>

// The files' names inside the folder.
inline constexpr char8_t NEUMOND_DATEI[] = u8"Neumond_UTC.txt";          // moon phases, UTC (input)
inline constexpr char8_t LUNATION_LIST_DATEI[] = u8"LunationList.txt";   // lunation table text (output)
inline constexpr char8_t MOON_DATEI[] = u8"Moon.txt";                    // check report (output)
inline constexpr char8_t FRUEHLINGSPUNKT_DATEI[] = u8"Frühlingspunkt.txt";  // vernal equinoxes (input)

// The folder, ending in a separator; empty when there is none.
std::filesystem::path DatenOrdner();
// A file of that folder; empty when there is none.
std::filesystem::path DatenDatei(const char8_t* Name);
// Creates the folder when it is missing (on Linux readable by its owner only); false with a
// reason in Error when that fails or there is no folder.
bool LegeDatenOrdnerAn(std::string* Error);
// Why there is no data folder, for the user.
extern const char* const KEIN_DATEN_ORDNER;
