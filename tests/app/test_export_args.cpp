// jahrweiser-export's command line: what each option takes, which options fit which output and
// product, and the message of every refusal.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/export_args.h"

namespace {

struct Gelesen {
  bool Ok = false;
  OptionenTyp O;
  std::string Meldung;
};

Gelesen Lies(std::initializer_list<const char*> Args) {
  std::vector<const char*> Argv{"jahrweiser-export"};
  Argv.insert(Argv.end(), Args.begin(), Args.end());
  Argv.push_back(nullptr);
  Gelesen G;
  G.Ok = LiesArgumente(static_cast<int>(Argv.size() - 1), Argv.data(), &G.O, &G.Meldung);
  return G;
}

TEST(ExportArgs, FormatFollowsTheEndingInAnyCase) {
  const std::pair<const char*, std::optional<FormatTyp>> Rows[] = {
      {"a.png", FormatTyp::Png},   {"B.BMP", FormatTyp::Bmp},     {"c.Pdf", FormatTyp::Pdf},
      {"kal.ics", FormatTyp::Ics}, {"jahr.CSV", FormatTyp::Csv}, {"dir/x.tar.ics", FormatTyp::Ics},
      {"x.png.txt", std::nullopt}, {"x.", std::nullopt},         {"ordner.pdf/x", std::nullopt},
      {"ics", std::nullopt},
  };
  for (const auto& [Name, Format] : Rows) EXPECT_EQ(FormatDesNamens(Name), Format) << Name;
}

TEST(ExportArgs, CalendarAndDiaryOptionsAreRead) {
  const Gelesen Sonne = Lies({"--sun", "--output", "k.ics"});
  ASSERT_TRUE(Sonne.Ok) << Sonne.Meldung;
  EXPECT_TRUE(Sonne.O.Sonne);
  EXPECT_EQ(Sonne.O.Format, FormatTyp::Ics);
  EXPECT_FALSE(Sonne.O.Flugbuch.Irgendeine());

  const Gelesen Alles = Lies({"--flugtagebuch", "--gelaende", "Marloffstein", "--von", "1.3.2025", "--bis=31.10.25",
                              "--seiten", "VORNE", "--doppelt", "--rueckwaerts", "--vorlage", "--kontrast=erhoeht",
                              "--doppelseitig", "--rand-links", "-5", "--rand-oben=2,75", "--output", "f.PDF"});
  ASSERT_TRUE(Alles.Ok) << Alles.Meldung;
  const FlugbuchOptionenTyp& F = Alles.O.Flugbuch;
  EXPECT_TRUE(Alles.O.Flugtagebuch);
  EXPECT_EQ(Alles.O.Format, FormatTyp::Pdf);
  EXPECT_EQ(F.Gelaende, "MARLOFFSTEIN");
  ASSERT_TRUE(F.Von && F.Bis);
  EXPECT_EQ((std::vector<int32_t>{F.Von->Tag, F.Von->Monat, F.Von->Jahr, F.Bis->Tag, F.Bis->Monat, F.Bis->Jahr}),
            (std::vector<int32_t>{1, 3, 2025, 31, 10, 25}));
  EXPECT_EQ(F.Seiten, SeitenWahlTyp::Vorne);
  EXPECT_EQ(F.Doppelt, true);
  EXPECT_EQ(F.Rueckwaerts, true);
  EXPECT_EQ(F.Umfang, UmfangTyp::Vorlage);
  EXPECT_EQ(F.KontrastErhoeht, true);
  EXPECT_EQ(F.Doppelseitig, true);
  EXPECT_EQ(F.RandLinks, -5.0);
  EXPECT_EQ(F.RandOben, 2.75);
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
    if (B.Von == 0) {
      EXPECT_FALSE(G.Ok) << B.Wert;
      EXPECT_NE(G.Meldung.find("'--blattnummern' must be sheet numbers FROM-TO from 1 to 199"), std::string::npos)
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
  const Rand Raender[] = {
      {"-5", -5.0},       {"10", 10.0},       {"10.000", 10.0},   {"-5,000", -5.0},   {"0", 0.0},
      {"1,5", 1.5},       {"-0.125", -0.125}, {".5", 0.5},        {"+2", 2.0},        {"-.25", -0.25},
      {"-5.001", {}},     {"10.001", {}},     {"11", {}},         {"-6", {}},         {"1.2345", {}},
      {"1.", {}},         {"", {}},           {"abc", {}},        {"1,2,3", {}},      {"--1", {}},
      {"1e1", {}},        {" 1", {}},         {"+", {}},          {"99999", {}},      {"1.-5", {}},
  };
  for (const Rand& R : Raender) {
    for (const char* Name : {"--rand-links", "--rand-oben"}) {
      const Gelesen G = Lies({"--flugtagebuch", Name, R.Wert, "--output", "f.pdf"});
      if (!R.Cm) {
        EXPECT_FALSE(G.Ok) << Name << " " << R.Wert;
        EXPECT_NE(G.Meldung.find("must be centimetres from -5 to 10"), std::string::npos) << G.Meldung;
        continue;
      }
      ASSERT_TRUE(G.Ok) << Name << " " << R.Wert << ": " << G.Meldung;
      const std::optional<double>& Wert = std::string(Name) == "--rand-links" ? G.O.Flugbuch.RandLinks : G.O.Flugbuch.RandOben;
      EXPECT_EQ(Wert, R.Cm) << Name << " " << R.Wert;
    }
  }
}

TEST(ExportArgs, DaysAreRefusedOutsideTheirParts) {
  // Each part is checked against its range only; the diary's range check corrects a day past
  // the end of its month.
  for (const char* Gut : {"31.2.2025", "1.1.1", "31.12.9999", "01.03.2025", "29.2.2023"}) {
    const Gelesen G = Lies({"--flugtagebuch", "--von", Gut, "--output", "f.pdf"});
    EXPECT_TRUE(G.Ok) << Gut << ": " << G.Meldung;
  }
  for (const char* Schlecht : {"1.13.2025", "0.3.2025", "32.1.2025", "1.3", "1.3.2025x", "1..2025", "1.3.0",
                               "1.3.10000", "-1.3.2025", "a.b.c", "+1.3.2025", "1.3.2025.5", "", "1/3/2025",
                               " 1.3.2025", "1.3.2025 "}) {
    for (const char* Name : {"--von", "--bis"}) {
      const Gelesen G = Lies({"--flugtagebuch", Name, Schlecht, "--output", "f.pdf"});
      EXPECT_FALSE(G.Ok) << Name << " " << Schlecht;
      EXPECT_EQ(G.Meldung, std::string("'") + Name + "' must be a day as DAY.MONTH.YEAR (such as 1.3.2025), not '" +
                               Schlecht + "'");
    }
  }
}

TEST(ExportArgs, OptionsThatDoNotFitAreRefused) {
  struct Row {
    const char* Name;
    std::initializer_list<const char*> Args;
    const char* Meldung;
  };
  const char* const NEEDS_DIARY = "the options of the flight diary need '--flugtagebuch'";
  const Row Rows[] = {
      {"--sun with a table", {"--sun", "--output", "k.csv"}, "'--sun' applies to calendar files (.ics)"},
      {"--sun with a picture", {"--sun", "--output", "k.png"}, "'--sun' applies to calendar files (.ics)"},
      {"--sun with a PDF", {"--sun", "--output", "k.pdf"}, "'--sun' applies to calendar files (.ics)"},
      {"--sun with the diary", {"--flugtagebuch", "--sun", "--output", "f.pdf"}, "'--sun' does not apply to the flight diary"},
      {"--year with the diary", {"--flugtagebuch", "--year", "2025", "--output", "f.pdf"},
       "'--year' does not apply to the flight diary"},
      {"--width with the diary", {"--width=10", "--flugtagebuch", "--output", "f.pdf"},
       "'--width' does not apply to the flight diary"},
      {"--height with the diary", {"--flugtagebuch", "--height=10", "--output", "f.pdf"},
       "'--height' does not apply to the flight diary"},
      {"diary as picture", {"--flugtagebuch", "--output", "f.png"}, "the flight diary is written as PDF"},
      {"diary as calendar", {"--flugtagebuch", "--output", "f.ics"}, "the flight diary is written as PDF"},
      {"--width with a calendar", {"--width", "100", "--output", "k.ics"}, "'--width' applies to pictures"},
      {"--height with a table", {"--height", "100", "--output", "k.csv"}, "'--height' applies to pictures"},
      {"sheet numbers and days", {"--flugtagebuch", "--blattnummern", "1-4", "--bis", "1.4.2025", "--output", "f.pdf"},
       "'--blattnummern' and '--von'/'--bis' exclude each other"},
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
       "'--gelaende' must be pinzberg or marloffstein, not 'erlangen'"},
      {"unknown pages", {"--flugtagebuch", "--seiten=beide", "--output", "f.pdf"},
       "'--seiten' must be alle, vorne or hinten, not 'beide'"},
      {"unknown contrast", {"--flugtagebuch", "--kontrast", "hoch", "--output", "f.pdf"},
       "'--kontrast' must be normal or erhoeht, not 'hoch'"},
      {"switch with a value", {"--flugtagebuch", "--doppelt=1", "--output", "f.pdf"}, "'--doppelt' takes no value"},
      {"--sun with a value", {"--sun=yes", "--output", "k.ics"}, "'--sun' takes no value"},
      {"value missing at the end", {"--flugtagebuch", "--output", "f.pdf", "--von"}, "'--von' needs a value"},
  };
  for (const Row& R : Rows) {
    const Gelesen G = Lies(R.Args);
    EXPECT_FALSE(G.Ok) << R.Name;
    EXPECT_NE(G.Meldung.find(R.Meldung), std::string::npos) << R.Name << ": " << G.Meldung;
  }
}

}  // namespace
