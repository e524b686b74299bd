// The calendar settings outside the dialog: program identifiers for the store, defaults,
// loading and saving of EinstellTyp, and the coded values (regions, places, time zones,
// calculation modes). Plain C++, no Qt. The operations live in namespace Einstell; the main
// window, the settings dialog, the export tool and the renderers call them there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/regions.h"
#include "settings/einstell_typ.h"

// Places (EinstellTyp::OrtNr).
constexpr int32_t ORT_INDIVIDUELL = 0;  // coordinates typed in by the user
constexpr int32_t ORT_NUERNBERG = 1;
constexpr int32_t ANZAHL_ORTE = 11;

// Entries of the dialog's time-zone list; entry i stands for ZeitZone = i - 11.
constexpr int32_t ZZ_UTC = 11;
constexpr int32_t ZZ_MEZ = 12;
constexpr int32_t ANZAHL_ZEITZONEN = 24;

constexpr int32_t ANZAHL_REGIONEN = 18;

// Calculation modes of sunrise and sunset (EinstellTyp::Berechnungsmode).
enum : int32_t {
  MODE_ASTRONOMISCH = 0,
  MODE_AMTLICH = 1,  // the year sheet uses the official Nürnberg table
  MODE_NAUTISCH = 2,
  MODE_BUERGERLICH = 3,
  MODE_BUERGDAEMM = 4,  // begin and end of civil twilight
};
constexpr int32_t ANZAHL_MODI = 5;

namespace Einstell {

// Hands the program identifiers (Jahrweiser, Fendrach, 1.0) to the settings store. Must run
// before any settings access.
void Init();
// Writes the defaults into the record (Jahr: this year, moved into 1980 onwards).
void SetDefault(EinstellTyp* EinstellPtr);
// Overwrites the fields with the stored values, where a usable value is stored.
void ReStoreMask(EinstellTyp* EinstellPtr);
// Writes every stored field (all but geaendert), as one save of the store (a batch). False when
// the values did not reach the store; inside an enclosing batch its commit tells.
bool StoreMask(EinstellTyp* EinstellPtr);
// Horizon altitude in degrees for the record's calculation mode.
double CalcHorizontHoehe(const EinstellTyp* EinstellPtr);
// The name of the highest of the 18 region bits set in the mask; empty if none is set.
std::u16string CnvRegionNummerToName(int32_t RegionNr);
// The place name at index RegionNr (a place number) of the place list; empty outside 0 ... 10.
std::u16string CnvStandOrtNummerToName(int32_t RegionNr);
// Degrees + minutes/60 + seconds/3600; the parts are simply added (north and east positive).
constexpr long double CnvPositionGradMinSecToGrad(int32_t Grad, int32_t Minuten, long double Sekunden) {
  return static_cast<long double>(Grad) + static_cast<long double>(Minuten) / 60.0L + Sekunden / 3600.0L;
}

}  // namespace Einstell

struct RegionEintragTyp {
  int32_t Maske;                // one-bit mask, core/regions.h
  std::u16string_view Name;     // the proper name
  std::u16string_view Eintrag;  // the item of the dialog's region list, spelled as shown there
};

struct StandOrtTyp {
  std::u16string_view Name;  // the item of the dialog's place list
  long double BreitenGrad;   // degrees, north positive (0 for the typed-in position)
  long double LaengenGrad;   // degrees, east positive
};

// The dialog's region list, in bit order: entry n has the mask 2^n.
inline constexpr RegionEintragTyp RegionListe[ANZAHL_REGIONEN] = {
    {BW, u"Baden-Württemberg", u"Baden - Würtemberg "},
    {BY, u"Bayern", u"Bayern"},
    {BY_K, u"Bayern (katholisch)", u"Bayern (katholisch)"},
    {BE, u"Berlin", u"Berlin"},
    {BB, u"Brandenburg", u"Brandenburg"},
    {HB, u"Bremen", u"Bremen"},
    {HH, u"Hamburg", u"Hamburg"},
    {HE, u"Hessen", u"Hessen"},
    {MV, u"Mecklenburg-Vorpommern", u"Mecklenburg - Vorpommern"},
    {NI, u"Niedersachsen", u"Niedersachsen"},
    {NW, u"Nordrhein-Westfalen", u"Nordrhein - Westfalen"},
    {RP, u"Rheinland-Pfalz", u"Rheinland - Pfalz"},
    {SL, u"Saarland", u"Saarland"},
    {SN, u"Sachsen", u"Sachsen"},
    {ST, u"Sachsen-Anhalt", u"Sachsen - Anhalt"},
    {SH, u"Schleswig-Holstein", u"Schleswig - Holstein"},
    {TH, u"Thüringen", u"Thüringen"},
    {TH_K, u"Thüringen (katholisch)", u"Thüringen (katholisch)"},
};

// The dialog's place list, index = OrtNr. Nürnberg is given in decimal degrees, the others
// in degrees, minutes and seconds.
inline constexpr StandOrtTyp StandOrtListe[ANZAHL_ORTE] = {
    {u"Positionseingabe", 0.0L, 0.0L},
    {u"Nürnberg", 49.4478L, 11.0683L},
    {u"Berlin", Einstell::CnvPositionGradMinSecToGrad(52, 31, 24.26L), Einstell::CnvPositionGradMinSecToGrad(13, 24, 41.04L)},
    {u"Kassel", Einstell::CnvPositionGradMinSecToGrad(51, 19, 8.14L), Einstell::CnvPositionGradMinSecToGrad(9, 29, 45.64L)},
    {u"Pinzberg - Modellflugplatz", Einstell::CnvPositionGradMinSecToGrad(49, 40, 20.44L),
     Einstell::CnvPositionGradMinSecToGrad(11, 6, 10.36L)},
    {u"Slagnäs", Einstell::CnvPositionGradMinSecToGrad(65, 36, 20.54L), Einstell::CnvPositionGradMinSecToGrad(18, 9, 45.37L)},
    {u"Arvidsjaur", Einstell::CnvPositionGradMinSecToGrad(65, 36, 34.23L), Einstell::CnvPositionGradMinSecToGrad(19, 15, 50.78L)},
    {u"Sarigerme", Einstell::CnvPositionGradMinSecToGrad(36, 42, 17.06L), Einstell::CnvPositionGradMinSecToGrad(28, 42, 5.36L)},
    {u"Herzogenaurach", Einstell::CnvPositionGradMinSecToGrad(49, 34, 2.52L), Einstell::CnvPositionGradMinSecToGrad(10, 53, 38.45L)},
    {u"Marloffstein - Modellflugplatz", Einstell::CnvPositionGradMinSecToGrad(49, 37, 25.78L),
     Einstell::CnvPositionGradMinSecToGrad(11, 4, 45.43L)},
    {u"Tokyo - Narita Airport", Einstell::CnvPositionGradMinSecToGrad(35, 46, 17.86L),
     Einstell::CnvPositionGradMinSecToGrad(140, 23, 3.87L)},
};

// The dialog's time-zone list; entry i stands for ZeitZone = i - 11.
inline constexpr std::u16string_view ZeitZonenListe[ANZAHL_ZEITZONEN] = {
    u"UTC - 11   NT   Nome Time",
    u"UTC - 10   AHT Alaska Hawaii Standard Time",
    u"UTC - 9     YST Yukon Standard Time",
    u"UTC - 8     PST Pacific Standard Time",
    u"UTC - 7     MST Mountain Standard Time",
    u"UTC - 6     CST Central Standard Time",
    u"UTC - 5     EST Eastern Standard Time",
    u"UTC - 4     AST Atlantic Standard Time",
    u"UTC - 3",
    u"UTC - 2     AT   Azores Time",
    u"UTC - 1",
    u"UTC + 0    UTC Universal Coordinated Time",
    u"UTC + 1    MEZ Mitteleuropäische Zeit",
    u"UTC + 2    EET Eastern European Time",
    u"UTC + 3    BT   Bagdad Time",
    u"UTC + 4",
    u"UTC + 5",
    u"UTC + 6 ",
    u"UTC + 7    WAT West Australian Time",
    u"UTC + 8    CCT China Coast Time",
    u"UTC + 9    JST Japan Standard Time",
    u"UTC + 10  EAT East Australian Time",
    u"UTC + 11",
    u"UTC + 12  NST New Zealand Standard Time",
};

// Captions of the dialog's mode buttons, index = Berechnungsmode.
inline constexpr std::u16string_view ModusListe[ANZAHL_MODI] = {
    u"astronomisch", u"amtlich (für Nürnberg)", u"nautisch", u"bürgerlich", u"Beginn-Ende bürgerliche Dämmerung",
};
