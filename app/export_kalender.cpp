#include "app/export_kalender.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "astro/l_astromoon.h"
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

// "YYYYMMDD" of a day counted from 1970; nullopt for a year iCalendar cannot write.
std::optional<std::string> IcsDatum(int64_t Tage) {
  if (Tage < DaysFromGregorian(0, 1, 1) || Tage > DaysFromGregorian(9999, 12, 31)) return std::nullopt;
  const YearMonthDay G = GregorianFromDays(static_cast<int32_t>(Tage));
  char Text[32];
  std::snprintf(Text, sizeof Text, "%04d%02d%02d", int(G.Year), int(G.Month), int(G.Day));
  return Text;
}

// "YYYYMMDDTHHMMSSZ".
std::optional<std::string> IcsUtc(int64_t Sekunden_) {
  const int64_t Tage = FloorDiv(Sekunden_, SEKUNDEN_JE_TAG);
  const int64_t Rest = Sekunden_ - Tage * SEKUNDEN_JE_TAG;
  const std::optional<std::string> Datum = IcsDatum(Tage);
  if (!Datum) return std::nullopt;
  char Text[16];
  std::snprintf(Text, sizeof Text, "T%02d%02d%02dZ", int(Rest / 3600), int(Rest % 3600 / 60), int(Rest % 60));
  return *Datum + Text;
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

// ---- the iCalendar file ----

class IcsTyp {
 public:
  explicit IcsTyp(int64_t Zeitstempel) : stempel_(IcsUtc(Zeitstempel).value_or("19700101T000000Z")) {}
  void Zeile(const std::string& Name, const std::string& Wert) { text_ += IcsZeile(Name, Wert); }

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
      Start = "DTSTART;VALUE=DATE:" + *Datum;
      // An all-day event lasts one day; without an end that is what it lasts as well.
      if (const auto Morgen = IcsDatum(*E.Tag + 1)) Schluss = "DTEND;VALUE=DATE:" + *Morgen;
    } else {
      const auto Utc = IcsUtc(E.Beginn);
      if (!Utc) return false;
      Start = "DTSTART:" + *Utc;
      if (E.Ende) {
        const auto EndeUtc = IcsUtc(*E.Ende);
        if (!EndeUtc) return false;
        Schluss = "DTEND:" + *EndeUtc;
      }
    }
    Zeile("BEGIN", "VEVENT");
    Zeile("UID", E.Uid);
    Zeile("DTSTAMP", stempel_);
    text_ += IcsZeile(Start.substr(0, Start.find(':')), Start.substr(Start.find(':') + 1));
    if (!Schluss.empty()) text_ += IcsZeile(Schluss.substr(0, Schluss.find(':')), Schluss.substr(Schluss.find(':') + 1));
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
  const std::string Ganz = Name + ":" + Wert;
  std::string Ergebnis;
  size_t Anfang = 0;
  size_t Platz = ICS_ZEILE;  // the first line has all 75 octets, the others one less for the blank
  while (true) {
    size_t Ende = std::min(Ganz.size(), Anfang + Platz);
    // Never inside a character: continuation bytes stay with their first byte.
    while (Ende < Ganz.size() && Ende > Anfang + 1 && (static_cast<unsigned char>(Ganz[Ende]) & 0xC0) == 0x80) --Ende;
    Ergebnis.append(Ganz, Anfang, Ende - Anfang);
    Ergebnis += CRLF;
    if (Ende >= Ganz.size()) break;
    Ergebnis += ' ';
    Anfang = Ende;
    Platz = ICS_ZEILE - 1;
  }
  return Ergebnis;
}

std::string SchreibeIcs(const EinstellTyp& E, bool MitSonne, int64_t Zeitstempel, IcsAnzahlTyp* Anzahl) {
  *Anzahl = IcsAnzahlTyp{};
  IcsTyp Ics(Zeitstempel);
  DateRec Erster{};
  ZeilenDatum(E.Jahr, 1, 1, &Erster);
  const int32_t Jahr = Erster.Year;
  const std::string Region = RegionName(E);
  const std::string Ort = OrtName(E);

  Ics.Zeile("BEGIN", "VCALENDAR");
  Ics.Zeile("VERSION", "2.0");
  Ics.Zeile("PRODID", "-//Fendrach//Jahrweiser " JAHRWEISER_VERSION "//DE");
  Ics.Zeile("CALSCALE", "GREGORIAN");
  Ics.Zeile("METHOD", "PUBLISH");
  Ics.Zeile("X-WR-CALNAME", IcsText("Jahrweiser " + Ziffern(Jahr) + " – " + Region + (MitSonne ? ", " + Ort : "")));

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
    J.Gueltig = JahreszeitBeginn(Jahr, Season, E.ZeitZone, E.GenaueAstronomie, &J.Datum, &J.Zeit, &J.Abstand);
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

  const auto [Breite, Laenge] = Position(E);
  char Geo[48];
  std::snprintf(Geo, sizeof Geo, "%.5f;%.5f", Breite, Laenge);
  const std::string SonnenUid = "sonne" + Ziffern(E.Berechnungsmode) + "-" +
                                (E.Berechnungsmode == MODE_AMTLICH ? std::string("nuernberg")
                                                                   : Ziffern(E.BreitenGrad) + "-" + Ziffern(E.LaengenGrad));
  const bool Daemmerung = E.Berechnungsmode == MODE_BUERGDAEMM;

  JedenTag(E, [&](const TagesDatenTyp& D) {
    const int64_t Tag = DayNumber(D.Datum);
    const std::string Datum = IcsDatum(Tag).value_or("");
    if (D.GesetzlichNr != 0) {
      IcsTyp::EreignisTyp Ereignis;
      Ereignis.Uid = "tag" + Ziffern(D.GesetzlichNr) + "-" + Datum + "@jahrweiser";
      Ereignis.Summary = U8(L_CALEND_GetFeiertagName(D.GesetzlichNr));
      Ereignis.Kategorie = KATEGORIE_GESETZLICH;
      Ereignis.Beschreibung = "Gesetzlicher Feiertag in " + Region;
      Ereignis.Tag = Tag;
      if (Ics.Ereignis(Ereignis)) ++Anzahl->Feiertage;
    }
    // The name the sheet shows, unless it is that of the legal holiday or a season begin,
    // which has its event at its minute.
    if (D.FeiertagNr != 0 && D.FeiertagNr != D.GesetzlichNr && !IstJahreszeitZeile(D.FeiertagNr)) {
      IcsTyp::EreignisTyp Ereignis;
      Ereignis.Uid = "tag" + Ziffern(D.FeiertagNr) + "-" + Datum + "@jahrweiser";
      Ereignis.Summary = U8(D.FeiertagNameStr);
      Ereignis.Kategorie = KATEGORIE_BESONDERER_TAG;
      Ereignis.Tag = Tag;
      if (Ics.Ereignis(Ereignis)) ++Anzahl->Sondertage;
    }
    for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
      const JahreszeitTyp& J = Jahreszeiten[Season];
      if (J.Gueltig && !Geschrieben[Season] && J.Datum == D.Datum) {
        Jahreszeit(Season);
        Geschrieben[Season] = true;
      }
    }
    if (D.DisplayMondPhase != 0) {
      IcsTyp::EreignisTyp Ereignis;
      Ereignis.Beginn = Sekunden(D.Datum, D.MondPhaseZeit, D.MondUtcAbstand);
      Ereignis.Uid = "mond" + Ziffern(D.DisplayMondPhase) + "-" +
                     IcsDatum(FloorDiv(Ereignis.Beginn, SEKUNDEN_JE_TAG)).value_or("") + "@jahrweiser";
      Ereignis.Summary = U8(MoonPhaseName(D.DisplayMondPhase));
      Ereignis.Kategorie = KATEGORIE_MONDPHASE;
      Ereignis.Beschreibung = Ereignis.Summary + " " + ZeitText(D.MondPhaseZeit);
      if (Ics.Ereignis(Ereignis)) ++Anzahl->Mondphasen;
    }
    if (MitSonne && D.SonnAufVorhanden && D.SonnUnterVorhanden) {
      const std::string Auf = ZeitText(D.SonnAuf);
      const std::string Unter = ZeitText(D.SonnUnter);
      IcsTyp::EreignisTyp Ereignis;
      Ereignis.Uid = SonnenUid + "-" + Datum + "@jahrweiser";
      Ereignis.Summary = (Daemmerung ? "Bürgerliche Dämmerung " : "Sonne ") + Auf + "-" + Unter;
      Ereignis.Kategorie = KATEGORIE_SONNE;
      Ereignis.Beschreibung = Daemmerung ? "Beginn der bürgerlichen Dämmerung " + Auf + ", Ende " + Unter
                                         : "Sonnenaufgang " + Auf + ", Sonnenuntergang " + Unter + " (" + ModusName(E) + ")";
      Ereignis.Ort = Ort;
      Ereignis.Geo = Geo;
      Ereignis.Beginn = Sekunden(D.Datum, D.SonnAuf, D.SonnenUtcAbstand);
      // A sunset after midnight is written into the same day's hours: it belongs to the next day.
      int64_t Ende = Sekunden(D.Datum, D.SonnUnter, D.SonnenUtcAbstand);
      if (Ende <= Ereignis.Beginn) Ende += SEKUNDEN_JE_TAG;
      Ereignis.Ende = Ende;
      if (Ics.Ereignis(Ereignis)) ++Anzahl->Sonnentage;
    }
  });
  // A begin that falls on no day of the sheet (winter before the year 337 comes in January).
  for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
    if (Jahreszeiten[Season].Gueltig && !Geschrieben[Season]) Jahreszeit(Season);
  }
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
  const bool Daemmerung = E.Berechnungsmode == MODE_BUERGDAEMM;
  std::string Text = "\xEF\xBB\xBF";
  const std::vector<std::string> Kopf = {"Datum",
                                         "Wochentag",
                                         Daemmerung ? "Beginn der bürgerlichen Dämmerung" : "Sonnenaufgang",
                                         Daemmerung ? "Ende der bürgerlichen Dämmerung" : "Sonnenuntergang",
                                         "Bezeichnung",
                                         "Gesetzlicher Feiertag",
                                         "Mondphase",
                                         "Zeit der Mondphase"};
  auto Zeile = [&](const std::vector<std::string>& Felder) {
    for (size_t i = 0; i < Felder.size(); ++i) {
      if (i > 0) Text += ',';
      Text += CsvFeld(Felder[i]);
    }
    Text += CRLF;
  };
  Zeile(Kopf);
  JedenTag(E, [&](const TagesDatenTyp& D) {
    char Datum[16];
    std::snprintf(Datum, sizeof Datum, "%04d-%02d-%02d", int(D.Datum.Year), int(D.Datum.Month), int(D.Datum.Day));
    const std::string Keine = U8(KEINE_SONNENZEIT);
    Zeile({Datum,
           D.WochenTag >= MONTAG && D.WochenTag <= SONNTAG ? U8(L_CALEND_TagNamen[D.WochenTag]) : std::string(),
           D.SonnAufVorhanden ? ZeitText(D.SonnAuf) : Keine,
           D.SonnUnterVorhanden ? ZeitText(D.SonnUnter) : Keine,
           U8(D.FeiertagNameStr),
           D.GesetzlichNr != 0 ? U8(L_CALEND_GetFeiertagName(D.GesetzlichNr)) : std::string(),
           U8(MoonPhaseName(D.DisplayMondPhase)),
           D.DisplayMondPhase != 0 ? ZeitText(D.MondPhaseZeit) : std::string()});
  });
  return Text;
}
