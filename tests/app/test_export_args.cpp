// jahrweiser-export's command line: what each option takes, which options fit which output and
// product, and the message of every refusal.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "app/export_args.h"
#include "settings/einstell.h"

namespace {

struct Gelesen {
  bool Ok = false;
  OptionenTyp O;
  std::string Meldung;
};

// Builds an argv the way a program's main receives it: the program name first, then the given
// arguments, then a closing null pointer. The count passed leaves out that null, so argv[argc] is
// null as usual. Each call parses into a fresh Gelesen, so no option leaks from one row of a table
// into the next.
Gelesen Lies(std::initializer_list<const char*> Args) {
  std::vector<const char*> Argv{"jahrweiser-export"};
  Argv.insert(Argv.end(), Args.begin(), Args.end());
  Argv.push_back(nullptr);
  Gelesen G;
  // Size minus one, because the trailing nullptr is a terminator and not an argument.
  G.Ok = LiesArgumente(static_cast<int>(Argv.size() - 1), Argv.data(), &G.O, &G.Meldung);
  return G;
}

// Only the ending after the last dot of the last path part counts, in any letter case.
// "dir/x.tar.ics" gives Ics, "x.png.txt" gives nothing because .txt is unknown, "ordner.pdf/x"
// gives nothing because the ending belongs to a directory, and "x." and "ics" have no ending at
// all.
TEST(ExportArgs, FormatFollowsTheEndingInAnyCase) {
  const std::pair<const char*, std::optional<FormatTyp>> Rows[] = {
      {"a.png", FormatTyp::Png},   {"B.BMP", FormatTyp::Bmp},     {"c.Pdf", FormatTyp::Pdf},
      {"kal.ics", FormatTyp::Ics}, {"jahr.CSV", FormatTyp::Csv}, {"dir/x.tar.ics", FormatTyp::Ics},
      {"x.png.txt", std::nullopt}, {"x.", std::nullopt},         {"ordner.pdf/x", std::nullopt},
      {"ics", std::nullopt},
  };
  // Streaming the name into the failure message shows which row failed.
  for (const auto& [Name, Format] : Rows) EXPECT_EQ(FormatDesNamens(Name), Format) << Name;
}

TEST(ExportArgs, CalendarAndDiaryOptionsAreRead) {
  // A plain --sun with a calendar file is accepted. The diary options stay untouched and --genau
  // stays off unless it is given.
  const Gelesen Sonne = Lies({"--sun", "--output", "k.ics"});
  ASSERT_TRUE(Sonne.Ok) << Sonne.Meldung;
  EXPECT_TRUE(Sonne.O.Sonne);
  EXPECT_EQ(Sonne.O.Format, FormatTyp::Ics);
  // Irgendeine() is false when not one diary option was set.
  EXPECT_FALSE(Sonne.O.Flugbuch.Irgendeine());
  EXPECT_FALSE(Sonne.O.Genau);

  // --genau for every product and format.
  for (const auto& Args : {std::initializer_list<const char*>{"--genau", "--output", "k.ics"},
                           {"--genau", "--output", "k.csv"},
                           {"--year", "2100", "--genau", "--output", "b.png"},
                           {"--genau", "--output", "b.pdf"},
                           {"--flugtagebuch", "--genau", "--output", "f.pdf"},
                           {"--wandkalender", "--genau", "--output", "w.pdf"},
                           {"--wandkalender", "--monat", "3", "--genau", "--output", "w.png"}}) {
    // Each product and format must take --genau, including a picture of a year past 2100 and a
    // wall calendar's month sheet.
    const Gelesen G = Lies(Args);
    ASSERT_TRUE(G.Ok) << G.Meldung;
    EXPECT_TRUE(G.O.Genau);
  }
  // A switch written with "=value" is refused with this exact text instead of having the value
  // ignored.
  EXPECT_EQ(Lies({"--genau=ja", "--output", "k.ics"}).Meldung, "'--genau' nimmt keinen Wert");

  // Every diary option at once, mixing the "--name value" and "--name=value" forms. "-5" after
  // --rand-links is read as that option's value although it starts with a dash, "2,75" takes a
  // comma as the decimal sign, "VORNE" is matched in any case, and the ending ".PDF" is upper
  // case.
  const Gelesen Alles = Lies({"--flugtagebuch", "--gelaende", "Marloffstein", "--von", "1.3.2025", "--bis=31.10.2025",
                              "--seiten", "VORNE", "--doppelt", "--rueckwaerts", "--vorlage", "--kontrast=erhoeht",
                              "--doppelseitig", "--rand-links", "-5", "--rand-oben=2,75", "--output", "f.PDF"});
  ASSERT_TRUE(Alles.Ok) << Alles.Meldung;
  const FlugbuchOptionenTyp& F = Alles.O.Flugbuch;
  EXPECT_TRUE(Alles.O.Flugtagebuch);
  EXPECT_EQ(Alles.O.Format, FormatTyp::Pdf);
  // The site is stored upper-cased, whatever case was typed.
  EXPECT_EQ(F.Gelaende, "MARLOFFSTEIN");
  ASSERT_TRUE(F.Von && F.Bis);
  EXPECT_EQ((std::vector<int32_t>{F.Von->Tag, F.Von->Monat, F.Von->Jahr, F.Bis->Tag, F.Bis->Monat, F.Bis->Jahr}),
            (std::vector<int32_t>{1, 3, 2025, 31, 10, 2025}));
  EXPECT_EQ(F.Seiten, SeitenWahlTyp::Vorne);
  EXPECT_EQ(F.Doppelt, true);
  EXPECT_EQ(F.Rueckwaerts, true);
  EXPECT_EQ(F.Umfang, UmfangTyp::Vorlage);
  EXPECT_EQ(F.KontrastErhoeht, true);
  EXPECT_EQ(F.Doppelseitig, true);
  EXPECT_EQ(F.RandLinks, -5.0);
  EXPECT_EQ(F.RandOben, 2.75);
  // No --blattnummern was given, so the sheet range stays unset beside the given days.
  EXPECT_FALSE(F.BlattVon);

  // Nothing given: every stored choice stays.
  const Gelesen Nichts = Lies({"--flugtagebuch", "--output", "f.pdf"});
  ASSERT_TRUE(Nichts.Ok) << Nichts.Meldung;
  EXPECT_FALSE(Nichts.O.Flugbuch.Irgendeine());

  // The last of two options that exclude each other counts.
  const Gelesen Letzte = Lies({"--flugtagebuch", "--doppelt", "--einfach", "--vorwaerts", "--rueckwaerts", "--vorwaerts",
                               "--ausfuellen", "--komplett", "--einseitig", "--seiten", "hinten", "--seiten", "alle",
                               "--output", "f.pdf"});
  ASSERT_TRUE(Letzte.Ok) << Letzte.Meldung;
  EXPECT_EQ(Letzte.O.Flugbuch.Doppelt, false);
  EXPECT_EQ(Letzte.O.Flugbuch.Rueckwaerts, false);
  EXPECT_EQ(Letzte.O.Flugbuch.Umfang, UmfangTyp::Komplett);
  EXPECT_EQ(Letzte.O.Flugbuch.Doppelseitig, false);
  EXPECT_EQ(Letzte.O.Flugbuch.Seiten, SeitenWahlTyp::Alle);
}

// The wall calendar's options: each one given is read, the last of two that exclude each other
// counts, a month by number or by name.
TEST(ExportArgs, WallCalendarOptionsAreRead) {
  // The wall calendar alone sets none of its options and no year, so the stored ones apply later.
  const Gelesen Nichts = Lies({"--wandkalender", "--output", "w.pdf"});
  ASSERT_TRUE(Nichts.Ok) << Nichts.Meldung;
  EXPECT_TRUE(Nichts.O.Wandkalender);
  EXPECT_FALSE(Nichts.O.Wand.Irgendeine());
  EXPECT_FALSE(Nichts.O.Jahr);

  // --layout=Vorlage is matched in any case and turns month sheets off. Each --ohne- switch turns
  // its part off, while --mondphasen turns the moon's phases on.
  const Gelesen Alles = Lies({"--wandkalender", "--year", "2027", "--a3", "--quer", "--ohne-sonnenzeiten",
                              "--mondphasen", "--ohne-kalenderwochen", "--layout=Vorlage", "--monat", "12",
                              "--output", "w.PDF"});
  ASSERT_TRUE(Alles.Ok) << Alles.Meldung;
  const WandkalenderOptionenTyp& W = Alles.O.Wand;
  EXPECT_EQ(Alles.O.Jahr, 2027);
  EXPECT_EQ(W.A3, true);
  EXPECT_EQ(W.Quer, true);
  EXPECT_EQ(W.Sonnenzeiten, false);
  EXPECT_EQ(W.Mondphasen, true);
  EXPECT_EQ(W.Kalenderwochen, false);
  EXPECT_EQ(W.Monatsblaetter, false);
  EXPECT_EQ(W.Monat, 12);

  // --papier A4 after --a3 undoes it and --hochkant after --quer undoes that. The month is given
  // by its name with "=". A month makes the PNG output acceptable, which otherwise is refused for
  // the wall calendar.
  const Gelesen Letzte = Lies({"--wandkalender", "--a3", "--papier", "A4", "--quer", "--hochkant", "--layout",
                               "monatsblaetter", "--monat=märz", "--output", "m.png"});
  ASSERT_TRUE(Letzte.Ok) << Letzte.Meldung;
  EXPECT_EQ(Letzte.O.Wand.A3, false);
  EXPECT_EQ(Letzte.O.Wand.Quer, false);
  EXPECT_EQ(Letzte.O.Wand.Monatsblaetter, true);
  EXPECT_EQ(Letzte.O.Wand.Monat, 3);
  EXPECT_EQ(Letzte.O.Format, FormatTyp::Png);
}

// A month is a number from 1 to 12 with no sign or trailing text, or the full German name in any
// case, with "ä" or "ae". Short names such as "jan" and "mär" are refused, "marz" without the
// umlaut is refused, and "+3" and "03x" are refused.
TEST(ExportArgs, MonthsByNumberOrName) {
  const std::pair<const char*, std::optional<int32_t>> Rows[] = {
      {"1", 1},          {"12", 12},       {"Januar", 1},      {"märz", 3},       {"MÄRZ", 3},
      {"maerz", 3},      {"Maerz", 3},     {"dezember", 12},   {"MAI", 5},        {"0", std::nullopt},
      {"13", std::nullopt}, {"-1", std::nullopt}, {"03x", std::nullopt}, {"jan", std::nullopt},
      {"", std::nullopt}, {"mär", std::nullopt}, {"marz", std::nullopt}, {"+3", std::nullopt},
  };
  for (const auto& [Text, Monat] : Rows) EXPECT_EQ(MonatDesTextes(Text), Monat) << Text;
}

// Sheet numbers must lie from 1 to 199, as a single number or as VON-BIS, written only with digits
// and one hyphen. "00001" with leading zeros, "+1-2" with a sign, "1 - 2" with spaces, "5-" and
// "-5" with an open end, and "1-2-3" with three parts are refused.
TEST(ExportArgs, SheetNumbersAndMarginsWithinTheirRanges) {
  struct Blatt {
    const char* Wert;
    int32_t Von, Bis;  // 0: refused
  };
  const Blatt Blaetter[] = {
      {"1-199", 1, 199}, {"7", 7, 7},    {"199", 199, 199}, {"5-3", 5, 3},  // the range check puts them in order
      {"0", 0, 0},       {"200", 0, 0},  {"1-200", 0, 0},   {"0-5", 0, 0},  {"5-", 0, 0},
      {"-5", 0, 0},      {"1-2-3", 0, 0}, {"a", 0, 0},      {"", 0, 0},     {"1 - 2", 0, 0},
      {"+1-2", 0, 0},    {"00001", 0, 0},
  };
  for (const Blatt& B : Blaetter) {
    const Gelesen G = Lies({"--flugtagebuch", "--blattnummern", B.Wert, "--output", "f.pdf"});
    // A Von of 0 marks a row that must be refused. The text is searched for as a substring, so the
    // full message may carry more around it.
    if (B.Von == 0) {
      EXPECT_FALSE(G.Ok) << B.Wert;
      EXPECT_NE(G.Meldung.find("'--blattnummern' muss Blattnummern VON-BIS von 1 bis 199 (etwa 1-40) sein"), std::string::npos)
          << B.Wert << ": " << G.Meldung;
    } else {
      ASSERT_TRUE(G.Ok) << B.Wert << ": " << G.Meldung;
      EXPECT_EQ(G.O.Flugbuch.BlattVon, B.Von) << B.Wert;
      EXPECT_EQ(G.O.Flugbuch.BlattBis, B.Bis) << B.Wert;
    }
  }

  struct Rand {
    const char* Wert;
    std::optional<double> Cm;
  };
  // A margin lies from -5 to 10 cm and may use a dot or a comma, with at most three decimals:
  // "10.000" is taken but "1.2345" is not. A leading dot (".5", "-.25") and a plus sign are
  // allowed. A trailing dot, an exponent, a leading space and a doubled sign are refused, and so
  // is "10.001", just past the upper end.
  const Rand Raender[] = {
      {"-5", -5.0},       {"10", 10.0},       {"10.000", 10.0},   {"-5,000", -5.0},   {"0", 0.0},
      {"1,5", 1.5},       {"-0.125", -0.125}, {".5", 0.5},        {"+2", 2.0},        {"-.25", -0.25},
      {"-5.001", {}},     {"10.001", {}},     {"11", {}},         {"-6", {}},         {"1.2345", {}},
      {"1.", {}},         {"", {}},           {"abc", {}},        {"1,2,3", {}},      {"--1", {}},
      {"1e1", {}},        {" 1", {}},         {"+", {}},          {"99999", {}},      {"1.-5", {}},
  };
  for (const Rand& R : Raender) {
    // Both margin options must read and refuse values the same way and with the same wording.
    for (const char* Name : {"--rand-links", "--rand-oben"}) {
      const Gelesen G = Lies({"--flugtagebuch", Name, R.Wert, "--output", "f.pdf"});
      if (!R.Cm) {
        EXPECT_FALSE(G.Ok) << Name << " " << R.Wert;
        EXPECT_NE(G.Meldung.find("muss eine Angabe in Zentimetern von -5 bis 10"), std::string::npos) << G.Meldung;
        continue;
      }
      ASSERT_TRUE(G.Ok) << Name << " " << R.Wert << ": " << G.Meldung;
      // Picks the field that belongs to the option under test, so one loop checks both margins.
      const std::optional<double>& Wert = std::string(Name) == "--rand-links" ? G.O.Flugbuch.RandLinks : G.O.Flugbuch.RandOben;
      EXPECT_EQ(Wert, R.Cm) << Name << " " << R.Wert;
    }
  }
}

TEST(ExportArgs, DaysAreRefusedOutsideTheirParts) {
  // Each part is checked against its range only; the diary's range check corrects a day past
  // the end of its month. The year is taken as written: a short year is refused, never made 20xx.
  for (const char* Gut : {"31.2.2025", "1.1.100", "31.12.9999", "01.03.2025", "29.2.2023", "1.1.0100"}) {
    const Gelesen G = Lies({"--flugtagebuch", "--von", Gut, "--output", "f.pdf"});
    EXPECT_TRUE(G.Ok) << Gut << ": " << G.Meldung;
  }
  // Shows that "0100" is read as the year 100, not refused for its leading zero.
  const Gelesen Vier = Lies({"--flugtagebuch", "--von", "1.1.0100", "--output", "f.pdf"});
  ASSERT_TRUE(Vier.O.Flugbuch.Von);
  EXPECT_EQ(Vier.O.Flugbuch.Von->Jahr, 100);
  // Refused are a month or day out of range, a missing or empty part, trailing text, a fourth
  // part, signs, slashes, spaces at either end, and years below 100 or above 9999. "1.3.025" fails
  // on its value, 25, not on its leading zero.
  for (const char* Schlecht : {"1.13.2025", "0.3.2025", "32.1.2025", "1.3", "1.3.2025x", "1..2025", "1.3.0",
                               "1.3.10000", "-1.3.2025", "a.b.c", "+1.3.2025", "1.3.2025.5", "", "1/3/2025",
                               " 1.3.2025", "1.3.2025 ", "1.1.1", "1.3.25", "1.3.99", "1.3.025"}) {
    for (const char* Name : {"--von", "--bis"}) {
      const Gelesen G = Lies({"--flugtagebuch", Name, Schlecht, "--output", "f.pdf"});
      EXPECT_FALSE(G.Ok) << Name << " " << Schlecht;
      // Both --von and --bis use the same exact wording, which names the option and quotes the
      // rejected text.
      EXPECT_EQ(G.Meldung, std::string("'") + Name +
                               "' muss ein Tag als TAG.MONAT.JAHR mit ausgeschriebenem Jahr von 100 bis 9999 (wie "
                               "1.3.2026) sein, nicht '" +
                               Schlecht + "'");
    }
  }
}

// The year is the one written: 100 and up, never a two-digit year made 20xx; calendar files
// and tables end at 9999, the sheet at 65535.
TEST(ExportArgs, TheYearIsTakenAsWritten) {
  struct Fall {
    const char* Jahr;
    const char* Ausgabe;
    std::optional<int32_t> Wert;  // nullopt: refused
    const char* Meldung;
  };
  // Syntax faults and years outside 100 to 65535 share this prefix.
  const char* const FALSCH = "'--year' muss ein ausgeschriebenes Jahr von 100 bis 65535 (wie 2026) sein, nicht '";
  // A year that parses but lies past 9999 for .ics or .csv gets this second message instead.
  const char* const ZU_GROSS = "passt nicht in eine Kalenderdatei oder Tabelle: sie fassen die Jahre bis 9999";
  // "12000" is taken for a PNG but refused for a CSV, and "10000" for .ics gets ZU_GROSS, not
  // FALSCH. The syntax check and the check of the format's limit are therefore separate. "2026.0"
  // is refused because it is not written as a plain number.
  const Fall Faelle[] = {
      {"2026", "k.ics", 2026, ""},       {"100", "k.csv", 100, ""},        {"9999", "k.ics", 9999, ""},
      {"0100", "k.pdf", 100, ""},        {"65535", "k.pdf", 65535, ""},    {"12000", "k.png", 12000, ""},
      {"1", "k.ics", {}, FALSCH},        {"25", "k.pdf", {}, FALSCH},      {"99", "k.png", {}, FALSCH},
      {"0", "k.csv", {}, FALSCH},        {"-2026", "k.pdf", {}, FALSCH},   {"65536", "k.pdf", {}, FALSCH},
      {"10000", "k.ics", {}, ZU_GROSS},  {"12000", "k.csv", {}, ZU_GROSS}, {"2026.0", "k.pdf", {}, FALSCH},
  };
  for (const Fall& F : Faelle) {
    const Gelesen G = Lies({"--year", F.Jahr, "--output", F.Ausgabe});
    if (F.Wert) {
      ASSERT_TRUE(G.Ok) << F.Jahr << " " << F.Ausgabe << ": " << G.Meldung;
      EXPECT_EQ(G.O.Jahr, F.Wert) << F.Jahr;
      int32_t Jahr = 0;
      std::string Meldung;
      // The stored year 2031 differs from every accepted row, so equality below proves that the
      // given year replaced it.
      EXPECT_TRUE(ExportJahr(G.O, 2031, &Jahr, &Meldung)) << Meldung;
      EXPECT_EQ(Jahr, *F.Wert) << "the given year wins over the stored one";
    } else {
      EXPECT_FALSE(G.Ok) << F.Jahr << " " << F.Ausgabe;
      EXPECT_NE(G.Meldung.find(F.Meldung), std::string::npos) << F.Jahr << ": " << G.Meldung;
    }
  }
}

// A stored year is taken as the window shows it; one the file cannot hold is refused.
TEST(ExportArgs, AStoredYearTheFileCannotHoldIsRefused) {
  struct Fall {
    int32_t Gespeichert;
    const char* Ausgabe;
    bool Ok;
  };
  // A stored year is not bound by --year's lower limit of 100, so 25 and 1 pass. The data formats
  // take 1 to 9999 and the sheets 1 to 65535. Zero, negative years and INT32_MIN are refused for
  // each output.
  const Fall Faelle[] = {
      {2026, "k.ics", true},   {25, "k.ics", true},     {1, "k.csv", true},      {9999, "k.csv", true},
      {12000, "k.pdf", true},  {65535, "k.png", true},  {1, "k.pdf", true},      {12000, "k.ics", false},
      {10000, "k.csv", false}, {70000, "k.pdf", false}, {70000, "k.ics", false}, {-5, "k.png", false},
      {-5, "k.ics", false},    {0, "k.pdf", false},     {65536, "k.bmp", false}, {INT32_MIN, "k.csv", false},
  };
  for (const Fall& F : Faelle) {
    const Gelesen G = Lies({"--output", F.Ausgabe});
    ASSERT_TRUE(G.Ok) << G.Meldung;
    // The start value matches no accepted row, so a call that leaves Jahr unwritten cannot pass by
    // chance.
    int32_t Jahr = -1;
    std::string Meldung;
    EXPECT_EQ(ExportJahr(G.O, F.Gespeichert, &Jahr, &Meldung), F.Ok) << F.Gespeichert << " " << F.Ausgabe;
    if (F.Ok) {
      EXPECT_EQ(Jahr, F.Gespeichert);
      continue;
    }
    // The ending decides which of the two refusals is expected: data files are limited to 9999,
    // sheets to 65535.
    const bool Daten = std::string(F.Ausgabe).ends_with(".ics") || std::string(F.Ausgabe).ends_with(".csv");
    // The message names the stored year through std::to_string, so INT32_MIN appears as
    // "-2147483648".
    EXPECT_EQ(Meldung, "das gespeicherte Jahr " + std::to_string(F.Gespeichert) +
                           (Daten ? " passt nicht in eine Kalenderdatei oder Tabelle (Jahre 1 bis 9999)"
                                  : " hat kein Jahresblatt (Jahre 1 bis 65535)") +
                           "; bitte ein Jahr mit --year angeben");
  }
}

TEST(ExportArgs, SourceDateEpochOnlyWithinTheYearsAFileCanName) {
  struct Fall {
    const char* Wert;
    std::optional<int64_t> Sekunden;
    bool Warnung;
  };
  // Unset and empty both mean "use the clock" without a warning. Only plain digits from 0 up to
  // the end of the year 9999 are taken. A value past int64's range must be refused rather than
  // wrapped. A sign, a fraction, a trailing space or letters also warn and return no timestamp.
  const Fall Faelle[] = {
      {nullptr, {}, false},
      {"", {}, false},
      {"0", 0, false},
      {"1700000000", 1700000000, false},
      {"253402300799", 253402300799, false},  // 31.12.9999 23:59:59 UTC
      {"253402300800", {}, true},             // 1.1.10000
      {"99999999999999", {}, true},
      {"99999999999999999999999", {}, true},
      {"-1", {}, true},
      {"abc", {}, true},
      {"1700000000 ", {}, true},
      {"+5", {}, true},
      {"1.5", {}, true},
  };
  for (const Fall& F : Faelle) {
    std::string Warnung;
    // Streaming a null const char* into a message is not allowed, so a label is printed when the
    // variable is unset.
    EXPECT_EQ(FesterZeitstempel(F.Wert, &Warnung), F.Sekunden) << (F.Wert ? F.Wert : "(not set)");
    EXPECT_EQ(!Warnung.empty(), F.Warnung) << (F.Wert ? F.Wert : "(not set)");
    if (F.Warnung) {
      // Each warning row has a non-null Wert, so building a std::string from it here is fine.
      EXPECT_EQ(Warnung, "SOURCE_DATE_EPOCH='" + std::string(F.Wert) +
                             "' ist kein Zeitpunkt von 1970 bis 9999 in Sekunden seit dem 1.1.1970 UTC; es gilt die Uhr");
    }
  }
}

TEST(ExportArgs, TheHelpNamesEveryOptionAndWhatItAccepts) {
  // Read as running text, across the help's line breaks.
  std::string Hilfe;
  // Newlines and runs of spaces become one space, and leading ones are dropped. A phrase the help
  // wraps, such as "--year" at a line's end and "JAHR" on the next, still matches as "--year
  // JAHR".
  for (const char c : ExportHilfe()) {
    if (c == '\n' || c == ' ') {
      if (!Hilfe.empty() && Hilfe.back() != ' ') Hilfe += ' ';
    } else {
      Hilfe += c;
    }
  }
  for (const char* Text : {"--output DATEI", "--year JAHR", "100 bis 65535", "für .ics und .csv bis 9999", "--sun",
                           "--width PIXEL", "--height PIXEL", "--flugtagebuch", "--gelaende pinzberg|marloffstein",
                           "--von TAG.MONAT.JAHR", "--bis TAG.MONAT.JAHR", "--blattnummern VON[-BIS]",
                           "--seiten alle|vorne|hinten", "--doppelt", "--einfach", "--vorwaerts", "--rueckwaerts",
                           "--komplett", "--vorlage", "--ausfuellen", "--kontrast normal|erhoeht", "--doppelseitig",
                           "--einseitig", "--rand-links CM", "--rand-oben CM", "--wandkalender",
                           "--layout monatsblaetter|vorlage", "--papier a4|a3", "--a3", "--quer", "--hochkant",
                           "--ohne-sonnenzeiten", "--ohne-mondphasen", "--ohne-kalenderwochen", "--monat MONAT",
                           "Wandjahrweiser konfigurieren", "SOURCE_DATE_EPOCH", "-h, --help", "--genau", "genaue Astronomie",
                           "--region REGION", "18 Thüringen (katholisch) (TH_K)", "--ort ORT",
                           "10 Tokyo - Narita Airport", "--breite GRAD", "--laenge GRAD", "--modus MODUS",
                           "--zone ZONE", "--zeiten keine|sonne|duesenflug", "--ohne-sondertage", "--hervorheben LISTE",
                           "--jahre VON-BIS", "--nur LISTE", "--sonne-ganztags", "--format ics|csv|pdf|png|bmp",
                           "--output -", "Rückgabewert: 0 die Datei ist geschrieben"}) {
    EXPECT_NE(Hilfe.find(Text), std::string::npos) << Text;
  }
  // Asked for help, the tool judges nothing else.
  for (const auto& Args : {std::initializer_list<const char*>{"--year", "1", "--help"}, {"--farbe", "-h"}, {"-h"}}) {
    const Gelesen G = Lies(Args);
    EXPECT_TRUE(G.Ok) << G.Meldung;
    EXPECT_TRUE(G.O.Hilfe);
  }
}

TEST(ExportArgs, OptionsThatDoNotFitAreRefused) {
  struct Row {
    const char* Name;
    std::initializer_list<const char*> Args;
    const char* Meldung;
  };
  // Every diary option used without --flugtagebuch gets this one message, even with the wall
  // calendar.
  const char* const NEEDS_DIARY = "die Optionen des Flugtagebuchs brauchen '--flugtagebuch'";
  // Some rows put the disallowed option before the product switch, for example "--width=10" before
  // "--flugtagebuch". So these checks must run after every argument has been read, not at the
  // moment an option is seen.
  const Row Rows[] = {
      {"--sun with a table", {"--sun", "--output", "k.csv"}, "'--sun' gilt nur für Kalenderdateien (.ics)"},
      {"--sun with a picture", {"--sun", "--output", "k.png"}, "'--sun' gilt nur für Kalenderdateien (.ics)"},
      {"--sun with a PDF", {"--sun", "--output", "k.pdf"}, "'--sun' gilt nur für Kalenderdateien (.ics)"},
      {"--sun with the diary", {"--flugtagebuch", "--sun", "--output", "f.pdf"}, "'--sun' gilt nicht für das Flugtagebuch"},
      {"--year with the diary", {"--flugtagebuch", "--year", "2025", "--output", "f.pdf"},
       "'--year' gilt nicht für das Flugtagebuch"},
      {"--width with the diary", {"--width=10", "--flugtagebuch", "--output", "f.pdf"},
       "'--width' gilt nicht für das Flugtagebuch"},
      {"--height with the diary", {"--flugtagebuch", "--height=10", "--output", "f.pdf"},
       "'--height' gilt nicht für das Flugtagebuch"},
      {"diary as picture", {"--flugtagebuch", "--output", "f.png"}, "das Flugtagebuch wird als PDF geschrieben"},
      {"diary as calendar", {"--flugtagebuch", "--output", "f.ics"}, "das Flugtagebuch wird als PDF geschrieben"},
      {"--width with a calendar", {"--width", "100", "--output", "k.ics"}, "'--width' gilt nur für Bilder"},
      {"--height with a table", {"--height", "100", "--output", "k.csv"}, "'--height' gilt nur für Bilder"},
      {"sheet numbers and days", {"--flugtagebuch", "--blattnummern", "1-4", "--bis", "1.4.2025", "--output", "f.pdf"},
       "'--blattnummern' und '--von'/'--bis' schließen einander aus"},
      {"site without the diary", {"--gelaende", "pinzberg", "--output", "f.pdf"}, NEEDS_DIARY},
      {"day without the diary", {"--von", "1.3.2025", "--output", "f.pdf"}, NEEDS_DIARY},
      {"sheets without the diary", {"--blattnummern", "1-2", "--output", "f.pdf"}, NEEDS_DIARY},
      {"pages without the diary", {"--seiten", "alle", "--output", "k.ics"}, NEEDS_DIARY},
      {"switch without the diary", {"--einfach", "--output", "k.csv"}, NEEDS_DIARY},
      {"direction without the diary", {"--vorwaerts", "--output", "k.png"}, NEEDS_DIARY},
      {"extent without the diary", {"--ausfuellen", "--output", "k.pdf"}, NEEDS_DIARY},
      {"contrast without the diary", {"--kontrast", "normal", "--output", "k.pdf"}, NEEDS_DIARY},
      {"two-sided without the diary", {"--einseitig", "--output", "k.pdf"}, NEEDS_DIARY},
      {"margin without the diary", {"--rand-oben", "1", "--output", "k.pdf"}, NEEDS_DIARY},
      {"unknown site", {"--flugtagebuch", "--gelaende", "erlangen", "--output", "f.pdf"},
       "'--gelaende' muss pinzberg oder marloffstein sein, nicht 'erlangen'"},
      {"unknown pages", {"--flugtagebuch", "--seiten=beide", "--output", "f.pdf"},
       "'--seiten' muss alle, vorne oder hinten sein, nicht 'beide'"},
      {"unknown contrast", {"--flugtagebuch", "--kontrast", "hoch", "--output", "f.pdf"},
       "'--kontrast' muss normal oder erhoeht sein, nicht 'hoch'"},
      {"switch with a value", {"--flugtagebuch", "--doppelt=1", "--output", "f.pdf"}, "'--doppelt' nimmt keinen Wert"},
      {"--sun with a value", {"--sun=yes", "--output", "k.ics"}, "'--sun' nimmt keinen Wert"},
      {"value missing at the end", {"--flugtagebuch", "--output", "f.pdf", "--von"}, "'--von' braucht einen Wert"},
      {"wall calendar and diary", {"--wandkalender", "--flugtagebuch", "--output", "w.pdf"},
       "'--flugtagebuch' und '--wandkalender' schließen einander aus"},
      {"wall calendar as a table", {"--wandkalender", "--output", "w.csv"},
       "der Wandkalender wird als PDF oder als Bild geschrieben"},
      {"wall calendar as a calendar file", {"--wandkalender", "--output", "w.ics"},
       "der Wandkalender wird als PDF oder als Bild geschrieben"},
      {"wall calendar's picture without a month", {"--wandkalender", "--output", "w.png"},
       "bitte den Monat mit '--monat' angeben"},
      {"wall calendar with --sun", {"--wandkalender", "--sun", "--output", "w.pdf"},
       "'--sun' gilt nicht für den Wandkalender"},
      {"wall calendar's PDF with a width", {"--wandkalender", "--width", "100", "--output", "w.pdf"},
       "'--width' gilt nur für Bilder"},
      {"diary option with the wall calendar", {"--wandkalender", "--doppelt", "--output", "w.pdf"}, NEEDS_DIARY},
      {"paper without the wall calendar", {"--a3", "--output", "k.pdf"},
       "die Optionen des Wandkalenders brauchen '--wandkalender'"},
      {"month without the wall calendar", {"--monat", "3", "--output", "k.png"},
       "die Optionen des Wandkalenders brauchen '--wandkalender'"},
      {"unknown paper", {"--wandkalender", "--papier", "a5", "--output", "w.pdf"},
       "'--papier' muss a4 oder a3 sein, nicht 'a5'"},
      {"unknown layout", {"--wandkalender", "--layout", "wochen", "--output", "w.pdf"},
       "'--layout' muss monatsblaetter oder vorlage sein, nicht 'wochen'"},
      {"month 13", {"--wandkalender", "--monat", "13", "--output", "w.png"},
       "'--monat' muss ein Monat von 1 bis 12 oder sein Name (wie 3 oder märz) sein, nicht '13'"},
      {"unknown month", {"--wandkalender", "--monat", "Brumaire", "--output", "w.png"},
       "'--monat' muss ein Monat von 1 bis 12"},
      {"short year with the wall calendar", {"--wandkalender", "--year", "26", "--output", "w.pdf"},
       "'--year' muss ein ausgeschriebenes Jahr von 100 bis 65535"},
      {"a switch of the wall calendar with a value", {"--wandkalender", "--quer=ja", "--output", "w.pdf"},
       "'--quer' nimmt keinen Wert"},
  };
  // Only a part of each message is required, so the rows stay valid when a message gains context.
  for (const Row& R : Rows) {
    const Gelesen G = Lies(R.Args);
    EXPECT_FALSE(G.Ok) << R.Name;
    EXPECT_NE(G.Meldung.find(R.Meldung), std::string::npos) << R.Name << ": " << G.Meldung;
  }
}

TEST(ExportArgs, CalendarSettingsByNameNumberOrShortName) {
  struct Row {
    std::initializer_list<const char*> Args;
    // A pointer to a member of KalenderOptionenTyp picks the field each row checks, so one table
    // covers region, place, latitude, longitude, mode and zone.
    std::optional<int32_t> KalenderOptionenTyp::*Feld;
    std::optional<int32_t> Wert;  // nullopt: refused
  };
  // A region is matched by name, by number or by short name, in any case. Spaces around a hyphen
  // and a trailing space are ignored, and both spellings of Baden-Württemberg are accepted. The
  // stored value need not equal the number typed: "18" yields 131072. A name cut short ("Bayer")
  // and a bare "-" are refused.
  const Row Rows[] = {
      {{"--region", "Bayern"}, &KalenderOptionenTyp::Region, 2},
      {{"--region", "2"}, &KalenderOptionenTyp::Region, 2},
      {{"--region", "by"}, &KalenderOptionenTyp::Region, 2},
      {{"--region", "BY_K"}, &KalenderOptionenTyp::Region, 4},
      {{"--region", "bayern (katholisch)"}, &KalenderOptionenTyp::Region, 4},
      {{"--region", "Baden - Würtemberg "}, &KalenderOptionenTyp::Region, 1},  // the dialog's item
      {{"--region", "BADEN-WÜRTTEMBERG"}, &KalenderOptionenTyp::Region, 1},
      {{"--region", "thueringen-katholisch"}, &KalenderOptionenTyp::Region, 131072},
      {{"--region", "18"}, &KalenderOptionenTyp::Region, 131072},
      {{"--region", "19"}, &KalenderOptionenTyp::Region, std::nullopt},
      {{"--region", "0"}, &KalenderOptionenTyp::Region, std::nullopt},
      {{"--region", "Bayer"}, &KalenderOptionenTyp::Region, std::nullopt},
      {{"--region", "-"}, &KalenderOptionenTyp::Region, std::nullopt},
      {{"--ort", "Nürnberg"}, &KalenderOptionenTyp::Ort, 1},
      {{"--ort", "nuernberg"}, &KalenderOptionenTyp::Ort, 1},
      {{"--ort", "Pinzberg"}, &KalenderOptionenTyp::Ort, 4},
      {{"--ort", "marloffstein - modellflugplatz"}, &KalenderOptionenTyp::Ort, 9},
      {{"--ort", "tokyo"}, &KalenderOptionenTyp::Ort, 10},
      {{"--ort", "Slagnäs"}, &KalenderOptionenTyp::Ort, 5},
      {{"--ort", "Positionseingabe"}, &KalenderOptionenTyp::Ort, std::nullopt},
      {{"--ort", "0"}, &KalenderOptionenTyp::Ort, std::nullopt},
      {{"--ort", "11"}, &KalenderOptionenTyp::Ort, std::nullopt},
      {{"--breite", "78,22"}, &KalenderOptionenTyp::Breite, 7822000},
      {{"--breite", "-33.9"}, &KalenderOptionenTyp::Breite, -3390000},
      {{"--breite", "49.4478999"}, &KalenderOptionenTyp::Breite, 4944789},  // cut, as the dialog cuts
      {{"--breite", "90"}, &KalenderOptionenTyp::Breite, 9000000},
      {{"--breite", "90.00001"}, &KalenderOptionenTyp::Breite, std::nullopt},
      {{"--breite", "1e2"}, &KalenderOptionenTyp::Breite, std::nullopt},
      {{"--breite", "49."}, &KalenderOptionenTyp::Breite, std::nullopt},
      {{"--laenge", "-180"}, &KalenderOptionenTyp::Laenge, -18000000},
      {{"--laenge", "180.5"}, &KalenderOptionenTyp::Laenge, std::nullopt},
      {{"--modus", "bürgerlich"}, &KalenderOptionenTyp::Modus, MODE_BUERGERLICH},
      {{"--modus", "Daemmerung"}, &KalenderOptionenTyp::Modus, MODE_BUERGDAEMM},
      {{"--modus", "amtlich (für Nürnberg)"}, &KalenderOptionenTyp::Modus, MODE_AMTLICH},
      {{"--modus", "0"}, &KalenderOptionenTyp::Modus, MODE_ASTRONOMISCH},
      {{"--modus", "5"}, &KalenderOptionenTyp::Modus, std::nullopt},
      {{"--zone", "1"}, &KalenderOptionenTyp::Zone, 1},
      {{"--zone", "+9"}, &KalenderOptionenTyp::Zone, 9},
      {{"--zone", "-11"}, &KalenderOptionenTyp::Zone, -11},
      {{"--zone", "UTC-5"}, &KalenderOptionenTyp::Zone, -5},
      {{"--zone", "utc"}, &KalenderOptionenTyp::Zone, 0},
      {{"--zone", "MEZ"}, &KalenderOptionenTyp::Zone, 1},
      {{"--zone", "jst"}, &KalenderOptionenTyp::Zone, 9},
      {{"--zone", "NST"}, &KalenderOptionenTyp::Zone, 12},
      {{"--zone", "13"}, &KalenderOptionenTyp::Zone, std::nullopt},
      {{"--zone", "+-1"}, &KalenderOptionenTyp::Zone, std::nullopt},
      {{"--zone", "Mitteleuropäische"}, &KalenderOptionenTyp::Zone, std::nullopt},
  };
  for (const Row& R : Rows) {
    // Lies takes an initializer_list, which cannot be extended, so the argv is built here to add
    // the output after the row's arguments.
    std::vector<const char*> Args(R.Args);
    // The label is built before the output is appended, so it shows only the option under test.
    const std::string Text = std::string(Args[0]) + " '" + Args[1] + "'";
    Args.push_back("--output");
    Args.push_back("x.ics");
    std::vector<const char*> Argv{"jahrweiser-export"};
    Argv.insert(Argv.end(), Args.begin(), Args.end());
    Argv.push_back(nullptr);
    OptionenTyp O;
    std::string Meldung;
    const bool Ok = LiesArgumente(static_cast<int>(Argv.size() - 1), Argv.data(), &O, &Meldung);
    EXPECT_EQ(Ok, R.Wert.has_value()) << Text << ": " << Meldung;
    if (Ok) {
      // Applies the row's member pointer to the parsed calendar options.
      EXPECT_EQ(O.Kalender.*R.Feld, R.Wert) << Text;
    } else {
      // Every refusal of a calendar setting begins by naming the option, quoted, followed by
      // "muss".
      EXPECT_NE(Meldung.find(std::string("'") + Args[0] + "' muss"), std::string::npos) << Meldung;
    }
  }
}

TEST(ExportArgs, ListsOfPartsAndDaysToShade) {
  // All five parts in mixed case make up ALLE_TEILE.
  const Gelesen Alles = Lies({"--nur", "Feiertage,tage,MOND,jahreszeiten,sonne", "--output", "x.csv"});
  ASSERT_TRUE(Alles.Ok) << Alles.Meldung;
  EXPECT_EQ(Alles.O.Nur, ALLE_TEILE);
  // A repeated part is accepted and counted once.
  const Gelesen Zwei = Lies({"--nur=mond,mond,feiertage", "--output", "x.ics"});
  ASSERT_TRUE(Zwei.Ok) << Zwei.Meldung;
  // Teile() combines --nur with the defaults of the output, while Nur holds only what was given.
  EXPECT_EQ(Zwei.O.Teile(), TEIL_MOND | TEIL_FEIERTAGE);
  // Without --nur: a table has every column, a calendar file everything but the sun unless asked.
  EXPECT_EQ(Lies({"--output", "x.csv"}).O.Teile(), ALLE_TEILE);
  EXPECT_EQ(Lies({"--output", "x.ics"}).O.Teile(), ICS_TEILE);
  EXPECT_EQ(Lies({"--sun", "--output", "x.ics"}).O.Teile(), ALLE_TEILE);
  // --sonne-ganztags adds the sun to whatever --nur chose.
  EXPECT_EQ(Lies({"--nur", "feiertage", "--sonne-ganztags", "--output", "x.ics"}).O.Teile(), TEIL_FEIERTAGE | TEIL_SONNE);
  const Gelesen Schatten = Lies({"--hervorheben", "samstage,Sonntage", "--output", "x.pdf"});
  ASSERT_TRUE(Schatten.Ok) << Schatten.Meldung;
  EXPECT_EQ(Schatten.O.Kalender.Hervorheben, HERVORHEBEN_SAMSTAGE | HERVORHEBEN_SONNTAGE);
  // "keine" alone clears every day to shade.
  EXPECT_EQ(Lies({"--hervorheben", "keine", "--output", "x.pdf"}).O.Kalender.Hervorheben, 0u);
  // Empty lists, empty items, a separator other than the comma, and "keine" are refused for --nur.
  for (const char* Falsch : {"", ",", "mond,", "sonne;mond", "keine"}) {
    EXPECT_FALSE(Lies({"--nur", Falsch, "--output", "x.ics"}).Ok) << Falsch;
  }
  // For --hervorheben, "keine" must stand alone, empty items are refused, and only known day names
  // count.
  for (const char* Falsch : {"", "keine,samstage", "feiertage,,sonntage", "montage"}) {
    EXPECT_FALSE(Lies({"--hervorheben", Falsch, "--output", "x.pdf"}).Ok) << Falsch;
  }
  // A range may span at most 100 years, both ends included: 2025-2124 is exactly 100. A single
  // year becomes a range of one.
  const Gelesen Jahre = Lies({"--jahre", "2025-2124", "--output", "x.ics"});
  ASSERT_TRUE(Jahre.Ok) << Jahre.Meldung;
  EXPECT_EQ(Jahre.O.Jahre, (std::pair<int32_t, int32_t>{2025, 2124}));
  EXPECT_EQ(Lies({"--jahre", "2025", "--output", "x.csv"}).O.Jahre, (std::pair<int32_t, int32_t>{2025, 2025}));
  // Too long, reversed, short years, open ends, a doubled hyphen and a year past 9999 all share
  // the message that names the limit of 100.
  for (const char* Falsch : {"2025-2125", "2026-2025", "25-30", "2025-", "-2025", "9999-10000", "2025--2026"}) {
    const Gelesen G = Lies({"--jahre", Falsch, "--output", "x.ics"});
    EXPECT_FALSE(G.Ok) << Falsch;
    EXPECT_NE(G.Meldung.find("höchstens 100"), std::string::npos) << G.Meldung;
  }
  int32_t Jahr = 0;
  std::string Meldung;
  EXPECT_TRUE(ExportJahr(Jahre.O, 70000, &Jahr, &Meldung));  // the range's first year, whatever is stored
  EXPECT_EQ(Jahr, 2025);
}

TEST(ExportArgs, StandardOutputNeedsAFormat) {
  // "-" as the output means standard output and needs --format, whose value is matched in any
  // case.
  const Gelesen Ics = Lies({"--format", "ICS", "--output", "-"});
  ASSERT_TRUE(Ics.Ok) << Ics.Meldung;
  EXPECT_TRUE(Ics.O.Standardausgabe);
  EXPECT_EQ(Ics.O.Format, FormatTyp::Ics);
  // /dev/stdout counts as standard output as well, while "./-" names a file called "-".
  EXPECT_TRUE(Lies({"--format", "pdf", "--output", "/dev/stdout"}).O.Standardausgabe);
  EXPECT_FALSE(Lies({"--format", "pdf", "--output", "./-"}).O.Standardausgabe);  // a file named "-"
  // An output without an ending takes its format from --format.
  const Gelesen Ohne = Lies({"--format", "csv", "--output", "tabelle"});
  ASSERT_TRUE(Ohne.Ok) << Ohne.Meldung;
  EXPECT_EQ(Ohne.O.Format, FormatTyp::Csv);
  EXPECT_FALSE(Ohne.O.Standardausgabe);
  // --format and an ending that agree are accepted, whatever the ending's case.
  EXPECT_TRUE(Lies({"--format", "csv", "--output", "x.CSV"}).Ok);
  struct Row {
    std::initializer_list<const char*> Args;
    const char* Meldung;
  };
  // Pictures cannot go to standard output, and a --format that contradicts the output's ending is
  // refused.
  const Row Rows[] = {
      {{"--output", "-"}, "für die Standardausgabe bitte mit '--format'"},
      {{"--format", "png", "--output", "-"}, "Bilder werden in eine Datei geschrieben"},
      {{"--format", "ics", "--output", "x.csv"}, "sagen Verschiedenes"},
      {{"--format", "gif", "--output", "-"}, "'--format' muss png, bmp, pdf, ics oder csv sein"},
  };
  for (const Row& R : Rows) {
    const Gelesen G = Lies(R.Args);
    EXPECT_FALSE(G.Ok) << R.Meldung;
    EXPECT_NE(G.Meldung.find(R.Meldung), std::string::npos) << G.Meldung;
  }
}

TEST(ExportArgs, CalendarOptionsOnlyWhereTheyCount) {
  struct Row {
    std::initializer_list<const char*> Args;
    const char* Meldung;  // nullptr: taken
  };
  // The region applies to the yearly sheet and the wall calendar but not to the diary. --zeiten,
  // --ohne-sondertage and --hervorheben apply only to the yearly sheet. A place and coordinates
  // exclude each other. --jahre and --nur apply only to data files, --sonne-ganztags only to .ics,
  // and --jahre excludes --year.
  const Row Rows[] = {
      {{"--region", "be", "--output", "x.pdf"}, nullptr},
      {{"--region", "be", "--wandkalender", "--output", "x.pdf"}, nullptr},
      {{"--region", "be", "--flugtagebuch", "--output", "x.pdf"}, "gelten nicht für das Flugtagebuch"},
      {{"--zeiten", "keine", "--output", "x.png"}, nullptr},
      {{"--zeiten", "keine", "--output", "x.ics"}, "gelten nur für das Jahresblatt"},
      {{"--ohne-sondertage", "--output", "x.csv"}, "gelten nur für das Jahresblatt"},
      {{"--hervorheben", "keine", "--wandkalender", "--output", "x.pdf"}, "gelten nur für das Jahresblatt"},
      {{"--ort", "2", "--laenge", "1", "--output", "x.ics"}, "schließen einander aus"},
      {{"--jahre", "2025-2026", "--output", "x.png"}, "gilt nur für Kalenderdateien und Tabellen"},
      {{"--nur", "mond", "--wandkalender", "--output", "x.pdf"}, "gilt nur für Kalenderdateien und Tabellen"},
      {{"--sonne-ganztags", "--output", "x.csv"}, "gilt nur für Kalenderdateien (.ics)"},
      {{"--jahre", "2025-2026", "--year", "2025", "--output", "x.csv"}, "schließen einander aus"},
  };
  for (const Row& R : Rows) {
    const Gelesen G = Lies(R.Args);
    // The first argument labels the row in a failure message.
    EXPECT_EQ(G.Ok, R.Meldung == nullptr) << *R.Args.begin() << ": " << G.Meldung;
    if (R.Meldung != nullptr) {
      EXPECT_NE(G.Meldung.find(R.Meldung), std::string::npos) << G.Meldung;
    }
  }
}

TEST(ExportArgs, GivenSettingsReplaceTheStoredOnesAsTheDialogSetsThem) {
  // Starts from the defaults, as a fresh settings file would.
  EinstellTyp Gespeichert{};
  Einstell::SetDefault(&Gespeichert);
  Gespeichert.Jahr = 2025;
  std::string Meldung;
  {
    // A place of the list brings the coordinates the dialog writes: Berlin 5252340, 1341140.
    KalenderOptionenTyp K;
    // A place from the list brings its coordinates. Region and zone are taken as given, and the
    // mode not given keeps its stored value.
    K.Ort = 2;
    K.Region = 8;
    K.Zone = -5;
    EinstellTyp E = Gespeichert;
    ASSERT_TRUE(SetzeKalender(K, &E, &Meldung)) << Meldung;
    EXPECT_EQ(E.OrtNr, 2);
    EXPECT_EQ(E.BreitenGrad, 5252340);
    EXPECT_EQ(E.LaengenGrad, 1341140);
    EXPECT_EQ(E.RegionNr, 8);
    EXPECT_EQ(E.ZeitZone, -5);
    EXPECT_EQ(E.Berechnungsmode, Gespeichert.Berechnungsmode);
    // Choosing another place later replaces the coordinates again, and the region set before
    // stays.
    K.Ort = 1;
    ASSERT_TRUE(SetzeKalender(K, &E, &Meldung));
    EXPECT_EQ(E.BreitenGrad, 4944780);
    EXPECT_EQ(E.LaengenGrad, 1106830);
  }
  {
    // A latitude alone: a position typed in with the stored longitude.
    KalenderOptionenTyp K;
    // Given coordinates switch the place to ORT_INDIVIDUELL. The part not given keeps its stored
    // value.
    K.Breite = 7822000;
    EinstellTyp E = Gespeichert;
    ASSERT_TRUE(SetzeKalender(K, &E, &Meldung));
    EXPECT_EQ(E.OrtNr, ORT_INDIVIDUELL);
    EXPECT_EQ(E.BreitenGrad, 7822000);
    EXPECT_EQ(E.LaengenGrad, Gespeichert.LaengenGrad);
  }
  {
    // The official mode is Nürnberg's, as the dialog's button makes it; another place refuses.
    KalenderOptionenTyp K;
    // Asking for the official mode with stored place 3 switches the place to Nürnberg, while the
    // stored latitude stays.
    K.Modus = MODE_AMTLICH;
    EinstellTyp E = Gespeichert;
    E.OrtNr = 3;
    ASSERT_TRUE(SetzeKalender(K, &E, &Meldung));
    EXPECT_EQ(E.OrtNr, ORT_NUERNBERG);
    EXPECT_EQ(E.BreitenGrad, Gespeichert.BreitenGrad);
    // Naming a place other than Nürnberg together with the official mode is refused.
    K.Ort = 3;
    EXPECT_FALSE(SetzeKalender(K, &E, &Meldung));
    EXPECT_NE(Meldung.find("nur für Nürnberg"), std::string::npos);
    // E now holds the official mode from the call above, so coordinates alone would move away from
    // Nürnberg and are refused.
    KalenderOptionenTyp Nur;
    Nur.Breite = 100000;
    EXPECT_FALSE(SetzeKalender(Nur, &E, &Meldung)) << "the stored mode is the official one";
  }
  {
    KalenderOptionenTyp K;
    // With Zeiten 2, sunrise and sunset are off and jet start and end are on.
    K.Zeiten = 2;
    // Turning special days off clears both the day names and the holiday marks.
    K.Sondertage = false;
    // The shading flags are set exactly: Saturdays on, Sundays off.
    K.Hervorheben = HERVORHEBEN_SAMSTAGE;
    EinstellTyp E = Gespeichert;
    ASSERT_TRUE(SetzeKalender(K, &E, &Meldung));
    EXPECT_FALSE(E.SonnenAufUnterGang);
    EXPECT_TRUE(E.DuesenStartEnde);
    EXPECT_FALSE(E.Tagesbezeichungen);
    EXPECT_FALSE(E.MarkFeiertage);
    EXPECT_TRUE(E.MarkSamstage);
    EXPECT_FALSE(E.MarkSonntage);
  }
  {
    // Nothing given changes nothing.
    EinstellTyp E = Gespeichert;
    ASSERT_TRUE(SetzeKalender(KalenderOptionenTyp{}, &E, &Meldung));
    // A byte-for-byte comparison shows that empty options change no field at all.
    EXPECT_EQ(std::memcmp(&E, &Gespeichert, sizeof E), 0);
  }
  // RegionKuerzel counts from 0, so 17 gives the last region, "th-k", the one --region reaches as
  // 18. Past the list it returns an empty string.
  EXPECT_EQ(RegionKuerzel(0), "bw");
  EXPECT_EQ(RegionKuerzel(2), "by-k");
  EXPECT_EQ(RegionKuerzel(17), "th-k");
  EXPECT_EQ(RegionKuerzel(18), "");
}

}  // namespace
