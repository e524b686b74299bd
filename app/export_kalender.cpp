#include "app/export_kalender.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/l_astromoon.h"
#include "astro/sun_position.h"
#include "core/day_number.h"
#include "core/l_calend.h"
#include "core/l_calend_holiday.h"
#include "core/l_calend_season.h"
#include "core/l_str.h"
#include "core/version.h"
#include "settings/einstell.h"
#include "yearsheet/tages_daten.h"

namespace {

constexpr const char* CRLF = "\r\n";
constexpr size_t ICS_ZEILE = 75;            // octets of a line without its line break
constexpr int64_t SEKUNDEN_JE_TAG = 86400;

std::string U8(const std::u16string& Text) { return Utf16ToUtf8(Text); }
std::string U8(std::u16string_view Text) { return Utf16ToUtf8(std::u16string(Text)); }
std::string ZeitText(const TimeRec& Zeit) { return U8(L_CALEND_GetShortTimeString(&Zeit)); }

// ---- days and instants in the Gregorian calendar of calendar programs ----
// Days are the serial day numbers of core/day_number.h (days since 1 January 1970): the sheet's
// dates go in by the sheet's calendar (Julian up to 4 October 1582), and come out Gregorian.

// Seconds since 1 January 1970 UTC of a local clock time (whole minutes) UtcAbstand hours ahead of UTC.
int64_t Sekunden(const DateRec& Datum, const TimeRec& Zeit, int64_t UtcAbstand) {
  return int64_t{DayNumber(Datum)} * SEKUNDEN_JE_TAG + int64_t{Zeit.Hour} * 3600 + int64_t{Zeit.Min} * 60 -
         UtcAbstand * 3600;
}

// Writes 0 <= Wert < 10^Stellen as Stellen digits from Text on (snprintf took a tenth of a
// long export).
void Ziffern(char* Text, int Stellen, int64_t Wert) {
  for (int i = Stellen - 1; i >= 0; --i, Wert /= 10) Text[i] = static_cast<char>('0' + Wert % 10);
}

// "YYYYMMDD" of a day counted from 1970; nullopt for a year iCalendar cannot write.
std::optional<std::string> IcsDatum(int64_t Tage) {
  if (Tage < DaysFromGregorian(0, 1, 1) || Tage > DaysFromGregorian(9999, 12, 31)) return std::nullopt;
  const YearMonthDay G = GregorianFromDays(static_cast<int32_t>(Tage));
  std::string Text(8, '0');
  Ziffern(&Text[0], 4, G.Year);
  Ziffern(&Text[4], 2, G.Month);
  Ziffern(&Text[6], 2, G.Day);
  return Text;
}

// "YYYYMMDDTHHMMSSZ".
std::optional<std::string> IcsUtc(int64_t Sekunden_) {
  const int64_t Tage = FloorDiv(Sekunden_, SEKUNDEN_JE_TAG);
  const int64_t Rest = Sekunden_ - Tage * SEKUNDEN_JE_TAG;
  const std::optional<std::string> Datum = IcsDatum(Tage);
  if (!Datum) return std::nullopt;
  std::string Text = *Datum + "T000000Z";
  Ziffern(&Text[9], 2, Rest / 3600);
  Ziffern(&Text[11], 2, Rest % 3600 / 60);
  Ziffern(&Text[13], 2, Rest % 60);
  return Text;
}

// ---- what the events say ----

std::string RegionName(const EinstellTyp& E) { return U8(Einstell::CnvRegionNummerToName(E.RegionNr)); }

// Where the sun times hold: the place of the list, or the position typed in.
std::string OrtName(const EinstellTyp& E) {
  if (E.Berechnungsmode == MODE_AMTLICH) return U8(StandOrtListe[ORT_NUERNBERG].Name);
  if (E.OrtNr > ORT_INDIVIDUELL && E.OrtNr < ANZAHL_ORTE) return U8(StandOrtListe[E.OrtNr].Name);
  char Text[64];
  std::snprintf(Text, sizeof Text, "%.5f° %s, %.5f° %s", std::fabs(E.BreitenGrad / 100000.0),
                E.BreitenGrad < 0 ? "S" : "N", std::fabs(E.LaengenGrad / 100000.0), E.LaengenGrad < 0 ? "W" : "O");
  return Text;
}

// Latitude and longitude of the sun times in degrees.
std::pair<double, double> Position(const EinstellTyp& E) {
  if (E.Berechnungsmode == MODE_AMTLICH) {
    return {double(StandOrtListe[ORT_NUERNBERG].BreitenGrad), double(StandOrtListe[ORT_NUERNBERG].LaengenGrad)};
  }
  return {E.BreitenGrad / 100000.0, E.LaengenGrad / 100000.0};
}

std::string ModusName(const EinstellTyp& E) {
  if (E.Berechnungsmode >= 0 && E.Berechnungsmode < ANZAHL_MODI) return U8(ModusListe[E.Berechnungsmode]);
  return U8(ModusListe[MODE_BUERGERLICH]);  // every other mode counts as civil
}

// The name of the season begin's row of the holiday table ("Frühlingsanfang").
std::string JahreszeitName(int32_t Season) {
  for (int32_t Nr = 1; Nr <= ANZ_FEIERTAGE; ++Nr) {
    if (Holiday[Nr].HolidayRelationMode == HOLIDAY_RELATION_SPRING + Season) return U8(std::u16string(Holiday[Nr].Name));
  }
  return {};
}

bool IstJahreszeitZeile(int32_t Nr) {
  if (Nr < 1 || Nr > ANZ_FEIERTAGE) return false;
  const int32_t Modus = Holiday[Nr].HolidayRelationMode;
  return Modus >= HOLIDAY_RELATION_SPRING && Modus <= HOLIDAY_RELATION_WINTER;
}

// The sheet's days of the year of E.
template <typename F>
void JedenTag(const EinstellTyp& E, F&& Tue) {
  for (int32_t Monat = 1; Monat <= 12; ++Monat) {
    for (int32_t Tag = 1; Tag <= 31; ++Tag) {
      DateRec Datum{};
      if (!ZeilenDatum(E.Jahr, Monat, Tag, &Datum)) continue;
      TagesDatenTyp Daten;
      BerechneTagesDaten(E, Datum, &Daten);
      Tue(Daten);
    }
  }
}

// The settings of each year of the choice, the year of E's sheet first.
template <typename F>
void JedesJahr(const EinstellTyp& E, const KalenderAuswahlTyp& Auswahl, F&& Tue) {
  EinstellTyp Jahr = E;
  Jahr.Jahr = BlattJahr(E.Jahr);
  const int32_t Letztes = std::max(Jahr.Jahr, Auswahl.BisJahr);
  for (; Jahr.Jahr <= Letztes; ++Jahr.Jahr) Tue(static_cast<const EinstellTyp&>(Jahr));
}

// "die gesetzlichen Feiertage, ... und die Mondphasen".
std::string Aufzaehlung(const std::vector<std::string>& Teile) {
  std::string Text;
  for (size_t i = 0; i < Teile.size(); ++i) {
    if (i > 0) Text += i + 1 == Teile.size() ? " und " : ", ";
    Text += Teile[i];
  }
  return Text;
}

// The region as UIDs name it: its short name ("by"), or for a mask of several or no regions
// the mask ("r3").
std::string RegionTeil(int32_t RegionNr) {
  for (int32_t i = 0; i < ANZAHL_REGIONEN; ++i) {
    if (RegionNr == RegionListe[i].Maske) return RegionKuerzel(i);
  }
  return "r" + std::to_string(RegionNr);
}

// The place as UIDs name it: the place of the list ("nuernberg"), or the position typed in
// ("n7822000-o1565000").
std::string OrtTeil(const EinstellTyp& E) {
  if (E.Berechnungsmode == MODE_AMTLICH) return NamensSchluessel(U8(StandOrtListe[ORT_NUERNBERG].Name));
  if (E.OrtNr > ORT_INDIVIDUELL && E.OrtNr < ANZAHL_ORTE) return NamensSchluessel(U8(StandOrtListe[E.OrtNr].Name));
  return (E.BreitenGrad < 0 ? "s" : "n") + std::to_string(std::abs(int64_t{E.BreitenGrad})) +
         (E.LaengenGrad < 0 ? "-w" : "-o") + std::to_string(std::abs(int64_t{E.LaengenGrad}));
}

// Whether the sun stays above the mode's altitude all day on a day it neither rises nor sets:
// its altitude at noon, 90 degrees less the distance of the latitude from its declination, is
// above that of the mode (else it stays below all day).
bool ImmerOben(const EinstellTyp& E, const DateRec& Datum, double Breite) {
  const long double T = (DayNumber(Datum) - DaysFromGregorian(2000, 1, 1)) / 36525.0L;  // noon, J2000 centuries
  const long double Deklination = SonnenOrt(T, std::sin(Erdachse(T) * GRAD_ZU_RAD)).Deklination / GRAD_ZU_RAD;
  return 90.0L - std::fabs(Breite - Deklination) > Einstell::CalcHorizontHoehe(&E);
}

// ---- the iCalendar file ----

// Appends the content line Name:Wert, folded, to Ziel. Most lines fit in one: they go straight
// in, without a text of their own.
void HaengeIcsZeileAn(std::string& Ziel, std::string_view Name, std::string_view Wert) {
  if (Name.size() + 1 + Wert.size() <= ICS_ZEILE) {
    Ziel.append(Name);
    Ziel += ':';
    Ziel.append(Wert);
    Ziel += CRLF;
    return;
  }
  std::string Ganz;
  Ganz.reserve(Name.size() + 1 + Wert.size());
  Ganz.append(Name);
  Ganz += ':';
  Ganz.append(Wert);
  size_t Anfang = 0;
  size_t Platz = ICS_ZEILE;  // the first line has all 75 octets, the others one less for the blank
  while (true) {
    size_t Ende = std::min(Ganz.size(), Anfang + Platz);
    // Never inside a character: continuation bytes stay with their first byte.
    while (Ende < Ganz.size() && Ende > Anfang + 1 && (static_cast<unsigned char>(Ganz[Ende]) & 0xC0) == 0x80) --Ende;
    Ziel.append(Ganz, Anfang, Ende - Anfang);
    Ziel += CRLF;
    if (Ende >= Ganz.size()) break;
    Ziel += ' ';
    Anfang = Ende;
    Platz = ICS_ZEILE - 1;
  }
}

class IcsTyp {
 public:
  explicit IcsTyp(int64_t Zeitstempel) : stempel_(IcsUtc(Zeitstempel).value_or("19700101T000000Z")) {}
  void Zeile(std::string_view Name, std::string_view Wert) { HaengeIcsZeileAn(text_, Name, Wert); }

  struct EreignisTyp {
    std::string Uid;
    std::string Summary;
    std::string Kategorie;
    std::string Beschreibung;    // may be empty
    std::string Ort;             // may be empty
    std::string Geo;             // may be empty
    std::optional<int64_t> Tag;  // an all-day event on this day (counted from 1970)
    int64_t Beginn = 0;          // else: seconds since 1970 UTC
    std::optional<int64_t> Ende;
  };

  // False (and nothing written) when a date cannot be written.
  bool Ereignis(const EreignisTyp& E) {
    std::string Start, Schluss;
    if (E.Tag) {
      const auto Datum = IcsDatum(*E.Tag);
      if (!Datum) return false;
      Start = IcsZeile("DTSTART;VALUE=DATE", *Datum);
      // An all-day event lasts one day; without an end that is what it lasts as well.
      if (const auto Morgen = IcsDatum(*E.Tag + 1)) Schluss = IcsZeile("DTEND;VALUE=DATE", *Morgen);
    } else {
      const auto Utc = IcsUtc(E.Beginn);
      if (!Utc) return false;
      Start = IcsZeile("DTSTART", *Utc);
      if (E.Ende) {
        const auto EndeUtc = IcsUtc(*E.Ende);
        if (!EndeUtc) return false;
        Schluss = IcsZeile("DTEND", *EndeUtc);
      } else {
        // A moment: without an end some programs show an hour.
        Schluss = IcsZeile("DURATION", "PT0S");
      }
    }
    Zeile("BEGIN", "VEVENT");
    Zeile("UID", E.Uid);
    Zeile("DTSTAMP", stempel_);
    text_ += Start;
    text_ += Schluss;
    Zeile("SUMMARY", IcsText(E.Summary));
    Zeile("CATEGORIES", IcsText(E.Kategorie));
    if (!E.Beschreibung.empty()) Zeile("DESCRIPTION", IcsText(E.Beschreibung));
    if (!E.Ort.empty()) Zeile("LOCATION", IcsText(E.Ort));
    if (!E.Geo.empty()) Zeile("GEO", E.Geo);
    // Holidays, moon phases and sun times never make anyone busy.
    Zeile("TRANSP", "TRANSPARENT");
    Zeile("END", "VEVENT");
    return true;
  }

  std::string& Text() { return text_; }

 private:
  std::string stempel_;
  std::string text_;
};

std::string Ziffern(int64_t Wert) { return std::to_string(Wert); }

}  // namespace

std::string IcsText(const std::string& Text) {
  std::string Ergebnis;
  Ergebnis.reserve(Text.size());
  for (size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '\\' || c == ';' || c == ',') {
      Ergebnis += '\\';
      Ergebnis += c;
    } else if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') {
      // a CR LF pair is one line break
    } else if (c == '\n' || c == '\r') {
      Ergebnis += "\\n";
    } else {
      Ergebnis += c;
    }
  }
  return Ergebnis;
}

std::string IcsZeile(const std::string& Name, const std::string& Wert) {
  std::string Ergebnis;
  HaengeIcsZeileAn(Ergebnis, Name, Wert);
  return Ergebnis;
}

std::string SchreibeIcs(const EinstellTyp& E, bool MitSonne, int64_t Zeitstempel, IcsAnzahlTyp* Anzahl) {
  KalenderAuswahlTyp Auswahl;
  Auswahl.Teile = ICS_TEILE | (MitSonne ? TEIL_SONNE : 0u);
  return SchreibeIcs(E, Auswahl, Zeitstempel, Anzahl);
}

std::string SchreibeIcs(const EinstellTyp& E, const KalenderAuswahlTyp& Auswahl, int64_t Zeitstempel,
                        IcsAnzahlTyp* Anzahl) {
  *Anzahl = IcsAnzahlTyp{};
  const uint32_t K = Auswahl.Teile;
  const bool MitSonne = (K & TEIL_SONNE) != 0;
  IcsTyp Ics(Zeitstempel);
  const std::string Region = RegionName(E);
  const std::string Ort = OrtName(E);
  const bool Daemmerung = E.Berechnungsmode == MODE_BUERGDAEMM;
  const int32_t ErstesJahr = BlattJahr(E.Jahr);
  const int32_t LetztesJahr = std::max(ErstesJahr, Auswahl.BisJahr);
  // About 400 octets an event: the text is made once, never moved as it grows.
  Ics.Text().reserve(size_t(LetztesJahr - ErstesJahr + 1) * (MitSonne ? 160000 : 45000));

  // The calendar as a whole: its name stays the same from year to year.
  std::vector<std::string> Name, Inhalt;
  if ((K & (TEIL_FEIERTAGE | TEIL_TAGE)) != 0) Name.push_back(Region);
  if (MitSonne) Name.push_back(Ort);
  if ((K & TEIL_FEIERTAGE) != 0) Inhalt.push_back("Gesetzliche Feiertage in " + Region);
  if ((K & TEIL_TAGE) != 0) Inhalt.push_back("weitere benannte Tage");
  if ((K & TEIL_JAHRESZEITEN) != 0) Inhalt.push_back("Jahreszeitenanfänge");
  if ((K & TEIL_MOND) != 0) Inhalt.push_back("Mondphasen");
  if (MitSonne) {
    Inhalt.push_back((Daemmerung ? "Zeiten der bürgerlichen Dämmerung in " : "Sonnenzeiten in ") + Ort + " (" +
                     ModusName(E) + ")");
  }
  std::string Beschreibung = Aufzaehlung(Inhalt);
  if (!Beschreibung.empty() && Beschreibung[0] >= 'a' && Beschreibung[0] <= 'z') Beschreibung[0] -= 'a' - 'A';
  Beschreibung += ErstesJahr == LetztesJahr ? "; das Jahr " + Ziffern(ErstesJahr)
                                            : "; die Jahre " + Ziffern(ErstesJahr) + " bis " + Ziffern(LetztesJahr);
  Beschreibung += ". Alle Zeiten in UTC.";
  Ics.Zeile("BEGIN", "VCALENDAR");
  Ics.Zeile("VERSION", "2.0");
  Ics.Zeile("PRODID", "-//Fendrach//Jahrweiser " JAHRWEISER_VERSION "//DE");
  Ics.Zeile("CALSCALE", "GREGORIAN");
  Ics.Zeile("METHOD", "PUBLISH");
  std::string Kalendername = "Jahrweiser";
  for (size_t i = 0; i < Name.size(); ++i) Kalendername += (i == 0 ? " " : " – ") + Name[i];
  Ics.Zeile("X-WR-CALNAME", IcsText(Kalendername));
  Ics.Zeile("X-WR-CALDESC", IcsText(Beschreibung));
  // A subscribed copy is fetched again once a day.
  Ics.Zeile("REFRESH-INTERVAL;VALUE=DURATION", "P1D");
  Ics.Zeile("X-PUBLISHED-TTL", "P1D");

  // Plain variables, not a structured binding: the lambdas below take the latitude, and not
  // every compiler lets a lambda capture a binding yet.
  const std::pair<double, double> Lage = Position(E);
  const double Breite = Lage.first;
  char Geo[48];
  std::snprintf(Geo, sizeof Geo, "%.5f;%.5f", Breite, Lage.second);
  const std::string OrtUid = "-" + OrtTeil(E) + "@jahrweiser";
  const std::string FeiertagRegion = "-" + RegionTeil(E.RegionNr) + "-";
  const std::string Sonne = Daemmerung ? "Bürgerliche Dämmerung " : "Sonne ";
  const std::string Auf = Daemmerung ? "Beginn der bürgerlichen Dämmerung" : "Sonnenaufgang";
  const std::string Unter = Daemmerung ? "Ende der bürgerlichen Dämmerung" : "Sonnenuntergang";

  JedesJahr(E, Auswahl, [&](const EinstellTyp& EJ) {
    const int32_t Jahr = BlattJahr(EJ.Jahr);
    // The season begins, at their minute.
    struct JahreszeitTyp {
      DateRec Datum;
      TimeRec Zeit;
      int64_t Abstand;
      bool Gueltig;
    };
    JahreszeitTyp Jahreszeiten[4]{};
    for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
      JahreszeitTyp& J = Jahreszeiten[Season];
      J.Gueltig = (K & TEIL_JAHRESZEITEN) != 0 &&
                  JahreszeitBeginn(Jahr, Season, EJ.ZeitZone, EJ.GenaueAstronomie, &J.Datum, &J.Zeit, &J.Abstand);
    }
    auto Jahreszeit = [&](int32_t Season) {
      const JahreszeitTyp& J = Jahreszeiten[Season];
      IcsTyp::EreignisTyp Ereignis;
      Ereignis.Uid = "jahreszeit" + Ziffern(Season) + "-" + Ziffern(Jahr) + "@jahrweiser";
      Ereignis.Summary = JahreszeitName(Season);
      Ereignis.Kategorie = KATEGORIE_JAHRESZEIT;
      Ereignis.Beschreibung = Ereignis.Summary + " " + ZeitText(J.Zeit);
      Ereignis.Beginn = Sekunden(J.Datum, J.Zeit, J.Abstand);
      if (Ics.Ereignis(Ereignis)) ++Anzahl->Jahreszeiten;
    };
    bool Geschrieben[4]{};

    JedenTag(EJ, [&](const TagesDatenTyp& D) {
      const int64_t Tag = DayNumber(D.Datum);
      const std::string Datum = IcsDatum(Tag).value_or("");
      std::u16string GesetzlichName;
      if (D.GesetzlichNr != 0) {
        GesetzlichName = L_CALEND_GetFeiertagName(D.GesetzlichNr);
        if ((K & TEIL_FEIERTAGE) != 0) {
          IcsTyp::EreignisTyp Ereignis;
          Ereignis.Uid = "feiertag" + Ziffern(D.GesetzlichNr) + FeiertagRegion + Datum + "@jahrweiser";
          Ereignis.Summary = U8(GesetzlichName);
          Ereignis.Kategorie = KATEGORIE_GESETZLICH;
          Ereignis.Beschreibung = "Gesetzlicher Feiertag in " + Region;
          Ereignis.Tag = Tag;
          if (Ics.Ereignis(Ereignis)) ++Anzahl->Feiertage;
        }
      }
      // Every other name of the day but a season begin, which has its event at its minute;
      // a name is written once a day.
      if ((K & TEIL_TAGE) != 0 && D.FeiertagNr != 0) {
        int32_t Zeilen[ANZ_FEIERTAGE];
        const int32_t n = L_CALEND_GetFeiertage(&D.Datum, 0, EJ.ZeitZone, Zeilen);
        std::vector<std::u16string> Namen{GesetzlichName};
        for (int32_t i = 0; i < n; ++i) {
          const int32_t Nr = Zeilen[i];
          if (Nr == D.GesetzlichNr || IstJahreszeitZeile(Nr)) continue;
          const std::u16string Name = L_CALEND_GetFeiertagName(Nr);
          if (std::find(Namen.begin(), Namen.end(), Name) != Namen.end()) continue;
          Namen.push_back(Name);
          IcsTyp::EreignisTyp Ereignis;
          Ereignis.Uid = "tag" + Ziffern(Nr) + "-" + Datum + "@jahrweiser";
          Ereignis.Summary = U8(Name);
          Ereignis.Kategorie = KATEGORIE_BESONDERER_TAG;
          Ereignis.Tag = Tag;
          if (Ics.Ereignis(Ereignis)) ++Anzahl->Sondertage;
        }
      }
      for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
        const JahreszeitTyp& J = Jahreszeiten[Season];
        if (J.Gueltig && !Geschrieben[Season] && J.Datum == D.Datum) {
          Jahreszeit(Season);
          Geschrieben[Season] = true;
        }
      }
      if ((K & TEIL_MOND) != 0 && D.DisplayMondPhase != 0) {
        IcsTyp::EreignisTyp Ereignis;
        Ereignis.Beginn = Sekunden(D.Datum, D.MondPhaseZeit, D.MondUtcAbstand);
        Ereignis.Uid = "mond" + Ziffern(D.DisplayMondPhase) + "-" +
                       IcsDatum(FloorDiv(Ereignis.Beginn, SEKUNDEN_JE_TAG)).value_or("") + "@jahrweiser";
        Ereignis.Summary = U8(MoonPhaseName(D.DisplayMondPhase));
        Ereignis.Kategorie = KATEGORIE_MONDPHASE;
        Ereignis.Beschreibung = Ereignis.Summary + " " + ZeitText(D.MondPhaseZeit);
        if (Ics.Ereignis(Ereignis)) ++Anzahl->Mondphasen;
      }
      if (!MitSonne) return;
      IcsTyp::EreignisTyp Ereignis;
      Ereignis.Uid = "sonne-" + Datum + OrtUid;
      Ereignis.Kategorie = KATEGORIE_SONNE;
      Ereignis.Ort = Ort;
      Ereignis.Geo = Geo;
      int32_t* Zaehler = &Anzahl->Sonnentage;
      const std::string AufText = ZeitText(D.SonnAuf);
      const std::string UnterText = ZeitText(D.SonnUnter);
      if (D.SonnAufVorhanden && D.SonnUnterVorhanden) {
        Ereignis.Summary = Sonne + AufText + "-" + UnterText;
        Ereignis.Beschreibung = Daemmerung ? Auf + " " + AufText + ", Ende " + UnterText
                                           : Auf + " " + AufText + ", " + Unter + " " + UnterText + " (" + ModusName(E) + ")";
        Ereignis.Beginn = Sekunden(D.Datum, D.SonnAuf, D.SonnenUtcAbstand);
        // A sunset after midnight is written into the same day's hours: it belongs to the next day.
        int64_t Ende = Sekunden(D.Datum, D.SonnUnter, D.SonnenUtcAbstand);
        if (Ende <= Ereignis.Beginn) Ende += SEKUNDEN_JE_TAG;
        Ereignis.Ende = Ende;
      } else if (D.SonnAufVorhanden || D.SonnUnterVorhanden) {
        // The sun rises and sets no more, or begins to: the one crossing as a moment.
        const bool Morgens = D.SonnAufVorhanden;
        Ereignis.Summary = (Morgens ? Auf : Unter) + " " + (Morgens ? AufText : UnterText);
        Ereignis.Beschreibung = Ereignis.Summary + (Morgens ? ", kein Untergang" : ", kein Aufgang");
        if (Daemmerung) Ereignis.Beschreibung = Ereignis.Summary;
        Ereignis.Beginn = Sekunden(D.Datum, Morgens ? D.SonnAuf : D.SonnUnter, D.SonnenUtcAbstand);
        Zaehler = &Anzahl->Halbtage;
      } else {
        const bool Oben = ImmerOben(E, D.Datum, Breite);
        Ereignis.Summary = Oben ? (Daemmerung ? WEISSE_NACHT : POLARTAG) : POLARNACHT;
        Ereignis.Beschreibung = Oben ? (Daemmerung ? "Die bürgerliche Dämmerung endet nicht" : "Die Sonne geht nicht unter")
                                     : (Daemmerung ? "Keine bürgerliche Dämmerung" : "Die Sonne geht nicht auf");
        Ereignis.Tag = Tag;
        Zaehler = &Anzahl->Polartage;
      }
      if (Auswahl.SonneGanztags) {
        Ereignis.Tag = Tag;
        Ereignis.Ende.reset();
      }
      if (Ics.Ereignis(Ereignis)) ++*Zaehler;
    });
    // A begin that falls on no day of the sheet (winter before the year 337 comes in January).
    for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
      if (Jahreszeiten[Season].Gueltig && !Geschrieben[Season]) Jahreszeit(Season);
    }
  });
  Ics.Zeile("END", "VCALENDAR");
  return std::move(Ics.Text());
}

// ---- the CSV table ----

std::string CsvFeld(const std::string& Text) {
  if (Text.find_first_of(",\"\r\n") == std::string::npos) return Text;
  std::string Ergebnis = "\"";
  for (char c : Text) {
    if (c == '"') Ergebnis += '"';
    Ergebnis += c;
  }
  return Ergebnis + '"';
}

std::string SchreibeCsv(const EinstellTyp& E) {
  KalenderAuswahlTyp Auswahl;
  Auswahl.Teile = ALLE_TEILE;
  return SchreibeCsv(E, Auswahl);
}

std::string SchreibeCsv(const EinstellTyp& E, const KalenderAuswahlTyp& Auswahl) {
  const uint32_t K = Auswahl.Teile;
  const bool Sonne = (K & TEIL_SONNE) != 0;
  const bool Namen = (K & (TEIL_TAGE | TEIL_JAHRESZEITEN)) != 0;
  const bool Gesetzlich = (K & TEIL_FEIERTAGE) != 0;
  const bool Mond = (K & TEIL_MOND) != 0;
  const bool Daemmerung = E.Berechnungsmode == MODE_BUERGDAEMM;
  // The dates are the sheet's: Julian up to 4 October 1582, which the column's head then says.
  const int32_t Erstes = BlattJahr(E.Jahr);
  const int32_t Letztes = std::max(Erstes, Auswahl.BisJahr);
  const char* Datum = Erstes > 1582 ? "Datum" : Letztes < 1582 ? "Datum (julianisch)"
                                                               : "Datum (julianisch bis 4.10.1582, dann gregorianisch)";
  std::string Text = "\xEF\xBB\xBF";
  std::vector<std::string> Kopf = {Datum, "Wochentag"};
  if (Sonne) {
    Kopf.push_back(Daemmerung ? "Beginn der bürgerlichen Dämmerung" : "Sonnenaufgang");
    Kopf.push_back(Daemmerung ? "Ende der bürgerlichen Dämmerung" : "Sonnenuntergang");
  }
  if (Namen) Kopf.push_back("Bezeichnung");
  if (Gesetzlich) Kopf.push_back("Gesetzlicher Feiertag");
  if (Mond) {
    Kopf.push_back("Mondphase");
    Kopf.push_back("Zeit der Mondphase");
  }
  auto Zeile = [&](const std::vector<std::string>& Felder) {
    for (size_t i = 0; i < Felder.size(); ++i) {
      if (i > 0) Text += ',';
      Text += CsvFeld(Felder[i]);
    }
    Text += CRLF;
  };
  Zeile(Kopf);
  const std::string Keine = U8(KEINE_SONNENZEIT);
  std::vector<std::string> Felder;
  JedesJahr(E, Auswahl, [&](const EinstellTyp& EJ) {
    JedenTag(EJ, [&](const TagesDatenTyp& D) {
      char Tag[16];
      std::snprintf(Tag, sizeof Tag, "%04d-%02d-%02d", int(D.Datum.Year), int(D.Datum.Month), int(D.Datum.Day));
      Felder.clear();
      Felder.push_back(Tag);
      Felder.push_back(D.WochenTag >= MONTAG && D.WochenTag <= SONNTAG ? U8(L_CALEND_TagNamen[D.WochenTag]) : std::string());
      if (Sonne) {
        Felder.push_back(D.SonnAufVorhanden ? ZeitText(D.SonnAuf) : Keine);
        Felder.push_back(D.SonnUnterVorhanden ? ZeitText(D.SonnUnter) : Keine);
      }
      if (Namen) Felder.push_back(U8(D.FeiertagNameStr));
      if (Gesetzlich) Felder.push_back(D.GesetzlichNr != 0 ? U8(L_CALEND_GetFeiertagName(D.GesetzlichNr)) : std::string());
      if (Mond) {
        Felder.push_back(U8(MoonPhaseName(D.DisplayMondPhase)));
        Felder.push_back(D.DisplayMondPhase != 0 ? ZeitText(D.MondPhaseZeit) : std::string());
      }
      Zeile(Felder);
    });
  });
  return Text;
}
