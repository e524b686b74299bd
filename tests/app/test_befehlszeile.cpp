// The command-line helper of both tools: numbers, the reading of options and commands, the help
// made from the same table, and the finished file put in place.
#include "app/befehlszeile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// GanzeZahl accepts only plain decimal digits with an optional minus, within Min to Max inclusive.
// A plus sign, spaces, exponents, hex and fractions all give nullopt, leading zeros are allowed,
// and values past 64 bits are refused rather than wrapped.
TEST(Befehlszeile, WholeNumbersWithNothingAround) {
  struct Fall {
    const char* Text;
    int64_t Min, Max;
    std::optional<int64_t> Wert;
  };
  const Fall Faelle[] = {
      {"0", 0, 10, 0},
      {"10", 0, 10, 10},
      {"11", 0, 10, {}},
      {"-1", 0, 10, {}},
      {"-1", -5, 10, -1},
      {"007", 0, 10, 7},
      {"+1", 0, 10, {}},
      {" 1", 0, 10, {}},
      {"1 ", 0, 10, {}},
      {"", 0, 10, {}},
      {"-", -5, 10, {}},
      {"1e3", 0, 10000, {}},
      {"0x10", 0, 100, {}},
      {"1.0", 0, 10, {}},
      {"4294967295", 0, 4294967295, 4294967295},
      {"4294967296", 0, 4294967295, {}},
      {"9223372036854775807", 0, INT64_MAX, INT64_MAX},
      {"9223372036854775808", 0, INT64_MAX, {}},  // beyond 64 bits
      {"99999999999999999999999", 0, INT64_MAX, {}},
  };
  // The text is streamed on failure, so a failing case names itself.
  for (const Fall& F : Faelle) EXPECT_EQ(GanzeZahl(F.Text, F.Min, F.Max), F.Wert) << F.Text;

  // Ziffern takes at most the given count of digits, here 4, and no sign: 0042 gives 42, while
  // 00042 and -4 fail.
  EXPECT_EQ(Ziffern("0042", 4, 0, 100), 42);
  EXPECT_EQ(Ziffern("00042", 4, 0, 100), std::nullopt);  // too many digits
  EXPECT_EQ(Ziffern("-4", 4, -10, 100), std::nullopt);   // digits only
  EXPECT_EQ(Ziffern("", 4, 0, 100), std::nullopt);
  // Bereich writes a range as the help texts show it, as in the --zahl text below.
  EXPECT_EQ(Bereich(1, 10000), "1 bis 10000");
}

// A small tool with every kind of option and two commands.
struct Werkzeug {
  // Each field is set only by its option's callback, so an unset optional shows that the option
  // never came.
  std::optional<int64_t> Zahl;
  std::optional<std::string> Datei;
  std::optional<size_t> Wahl;
  // --laut adds 1 and --nur-zwei adds 10, so one number tells both counts apart.
  int Schalter = 0;
  BefehlszeileTyp B{"werkzeug"};

  explicit Werkzeug(bool MitBefehlen) {
    if (MitBefehlen) {
      B.Befehl("eins", "der erste Befehl");
      B.Befehl("zwei", "der zweite Befehl");
    }
    B.Zahl("--zahl", "N", "eine Zahl, " + Bereich(1, 99), 1, 99, [this](int64_t N) { Zahl = N; });
    B.Text("--datei", "DATEI", "eine Datei", [this](std::string_view D) { Datei = std::string(D); });
    B.Auswahl("--art", "hell|dunkel", "die Art", {"hell", "dunkel"}, [this](size_t i) { Wahl = i; });
    B.Schalter("--laut", "lauter", [this] { ++Schalter; });
    // By the refusal cases below, --nur-zwei, which is declared after this, is allowed only with
    // the command zwei.
    if (MitBefehlen) B.NurFuer({"zwei"});
    B.Schalter("--nur-zwei", "nur für den zweiten Befehl", [this] { Schalter += 10; });
  }

  // Puts the program name first as argv[0], as a real command line has it.
  bool Lies(std::initializer_list<const char*> Args, std::string* Meldung) {
    std::vector<const char*> Argv{"werkzeug"};
    Argv.insert(Argv.end(), Args.begin(), Args.end());
    return B.Lies(static_cast<int>(Argv.size()), Argv.data(), Meldung);
  }
};

// Repeated options: the last one wins, so --zahl 5 and then 7 gives 7. --datei takes the next word
// even when it is --zahl, --art matches DUNKEL regardless of case as index 1, and --laut twice
// counts 2.
TEST(Befehlszeile, OptionsAreReadAndTheLastCounts) {
  Werkzeug W(false);
  std::string Meldung;
  ASSERT_TRUE(W.Lies({"--zahl", "5", "--datei=a.txt", "--art", "DUNKEL", "--laut", "--zahl=7", "--laut", "--datei",
                      "--zahl"},
                     &Meldung))
      << Meldung;
  EXPECT_EQ(W.Zahl, 7);
  EXPECT_EQ(W.Datei, "--zahl");  // the value may look like an option
  EXPECT_EQ(W.Wahl, 1u);
  EXPECT_EQ(W.Schalter, 2);
  EXPECT_FALSE(W.B.HilfeGefragt());
}

// Each refusal must return false with exactly the listed message; a fresh Werkzeug per case keeps
// values from carrying over.
TEST(Befehlszeile, EveryRefusalSaysWhy) {
  struct Fall {
    bool MitBefehlen;
    std::initializer_list<const char*> Args;
    const char* Meldung;
  };
  const Fall Faelle[] = {
      {false, {"--farbe", "rot"}, "unbekanntes Argument '--farbe'"},
      {false, {"wort"}, "unbekanntes Argument 'wort'"},
      {false, {"-x"}, "unbekanntes Argument '-x'"},
      {false, {"--zahl"}, "'--zahl' braucht einen Wert"},
      {false, {"--zahl", "0"}, "'--zahl' muss eine ganze Zahl von 1 bis 99 sein, nicht '0'"},
      {false, {"--zahl=abc"}, "'--zahl' muss eine ganze Zahl von 1 bis 99 sein, nicht 'abc'"},
      {false, {"--datei="}, "'--datei' braucht einen Dateinamen"},
      {false, {"--art", "grau"}, "'--art' muss hell oder dunkel sein, nicht 'grau'"},
      {false, {"--laut=1"}, "'--laut' nimmt keinen Wert"},
      {true, {}, "kein Befehl angegeben"},
      {true, {"--laut"}, "kein Befehl angegeben"},
      {true, {"drei"}, "unbekannter Befehl 'drei'"},
      {true, {"eins", "zwei"}, "überzähliges Argument 'zwei': der Befehl ist schon 'eins'"},
      {true, {"--nur-zwei", "eins"}, "'--nur-zwei' gilt nicht für den Befehl 'eins'"},
  };
  for (const Fall& F : Faelle) {
    Werkzeug W(F.MitBefehlen);
    std::string Meldung;
    EXPECT_FALSE(W.Lies(F.Args, &Meldung)) << F.Meldung;
    EXPECT_EQ(Meldung, F.Meldung);
  }
}

TEST(Befehlszeile, CommandsAndHelp) {
  {
    Werkzeug W(true);
    std::string Meldung;
    // --laut before the command is accepted; Schalter is 11, which is 1 from --laut plus 10 from
    // --nur-zwei.
    ASSERT_TRUE(W.Lies({"--laut", "zwei", "--nur-zwei"}, &Meldung)) << Meldung;
    EXPECT_EQ(W.B.GewaehlterBefehl(), "zwei");
    EXPECT_EQ(W.Schalter, 11);
  }
  // Help wherever it stands, but not as a value; the arguments before it are not judged.
  for (const auto& Args : {std::initializer_list<const char*>{"-h"}, {"eins", "--help"}, {"--zahl", "5", "-h", "--x"}}) {
    Werkzeug W(true);
    std::string Meldung;
    // In the last set, --x after -h is not refused either.
    ASSERT_TRUE(W.Lies(Args, &Meldung)) << Meldung;
    EXPECT_TRUE(W.B.HilfeGefragt());
  }
  Werkzeug W(false);
  std::string Meldung;
  // Here --help is the value of --datei, so no help is asked for.
  ASSERT_TRUE(W.Lies({"--datei", "--help"}, &Meldung)) << Meldung;
  EXPECT_FALSE(W.B.HilfeGefragt());
  EXPECT_EQ(W.Datei, "--help");
}

// Splits the help into its lines, without the newlines.
std::vector<std::string> Zeilen(const std::string& Text) {
  std::vector<std::string> Ergebnis;
  std::istringstream In(Text);
  for (std::string Zeile; std::getline(In, Zeile);) Ergebnis.push_back(Zeile);
  return Ergebnis;
}

// Counts UTF-8 characters by skipping continuation bytes of the form 10xxxxxx, so ü counts once;
// the width check needs characters, not bytes.
size_t Zeichen(const std::string& Text) {
  size_t n = 0;
  for (char c : Text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

TEST(Befehlszeile, TheHelpIsMadeFromTheOptions) {
  BefehlszeileTyp B("werkzeug");
  B.Aufruf({"werkzeug [--zahl N] --datei DATEI", "werkzeug --anders"});
  B.Beschreibung("Ein Werkzeug für Prüfungen.");
  B.Zahl("--zahl", "N", "eine Zahl, " + Bereich(1, 99), 1, 99, [](int64_t) {});
  const std::string Lang =
      "ein langer Text über Größen und Maße, der nicht in eine Zeile passt und darum umbrochen wird, so wie jeder "
      "Text, der über den rechten Rand hinausgehen würde, wenn man ihn nicht umbräche";
  B.Text("--datei", "DATEI", Lang + "\n  .a   die erste Art, mit einer Erklärung, die ebenfalls länger als eine Zeile ist "
                                    "und daher unter der Erklärung weitergeht",
         [](std::string_view) {});
  B.Abschnitt("Mehr", "Ein Abschnitt mit einer eigenen Spalte.");
  B.Schalter("--ein-sehr-langer-schalter-name-der-nicht-passt", "steht unter seinem Namen", [] {});
  B.Schalter("--kurz", "kurz", [] {});
  B.Schluss("Beispiel:\n  werkzeug --zahl 5");
  B.Rueckgabe("gut", "schlecht");
  const std::string Hilfe = B.HilfeText();
  const std::vector<std::string> Z = Zeilen(Hilfe);

  EXPECT_EQ(Z[0], "Aufruf: werkzeug [--zahl N] --datei DATEI");
  EXPECT_EQ(Z[1], "        werkzeug --anders");
  // Every line must fit within HILFE_BREITE characters.
  for (const std::string& Zeile : Z) EXPECT_LE(Zeichen(Zeile), BefehlszeileTyp::HILFE_BREITE) << Zeile;

  // The options of a section start their texts in one column, the help option in the first.
  const size_t Spalte = std::string("  --datei DATEI  ").size();
  // Returns the first line that starts with the given text, or an empty line after recording a
  // failure.
  auto ZeileMit = [&](const std::string& Anfang) -> std::string {
    for (const std::string& Zeile : Z) {
      if (Zeile.rfind(Anfang, 0) == 0) return Zeile;
    }
    ADD_FAILURE() << "no line starts with " << Anfang;
    return {};
  };
  // Spalte is 17, set by --datei DATEI as the widest name in the section; --zahl N takes 10
  // characters, so 7 spaces follow it.
  EXPECT_EQ(ZeileMit("  --zahl N"), "  --zahl N" + std::string(Spalte - 10, ' ') + "eine Zahl, 1 bis 99");
  EXPECT_EQ(ZeileMit("  --datei DATEI").substr(Spalte, 8), "ein lang");
  // The help option shares the first section's column: its 12 characters are followed by 5 spaces.
  EXPECT_EQ(ZeileMit("  -h, --help"), "  -h, --help" + std::string(Spalte - 12, ' ') + "diese Hilfe zeigen und sonst nichts tun");
  // The long text goes on below its start; the term's explanation below the explanation.
  const auto Datei = std::find(Z.begin(), Z.end(), ZeileMit("  --datei DATEI"));
  ASSERT_NE(Datei, Z.end());
  // The long text continues on the next line in the same column, 17.
  EXPECT_EQ(Datei[1].find_first_not_of(' '), Spalte);
  std::string Text = Datei[0].substr(Spalte);
  // Joins the wrapped lines with single spaces up to the .a line; matching Lang shows that no word
  // was lost or split.
  for (auto It = Datei + 1; It->find(".a ") == std::string::npos; ++It) Text += " " + It->substr(Spalte);
  EXPECT_EQ(Text, Lang);
  const auto Art = std::find_if(Datei, Z.end(), [](const std::string& Zeile) { return Zeile.find(".a ") != std::string::npos; });
  ASSERT_NE(Art, Z.end());
  // The term line keeps its own two-space indent past the column, so .a starts at 19.
  EXPECT_EQ(Art->find(".a   die erste"), Spalte + 2);
  // The term's explanation continues under its own start, not under the section column.
  EXPECT_EQ(Art[1].find_first_not_of(' '), Art->find("die erste"));

  // The second section has its own column; a name too wide for it stands on a line of its own.
  EXPECT_EQ(ZeileMit("  --kurz"), "  --kurz" + std::string(std::string("  --kurz  ").size() - 8, ' ') + "kurz");
  // The over-wide name stands alone, and its text follows on the next line at this section's
  // column of 10, set by --kurz.
  const auto Langer = std::find(Z.begin(), Z.end(), "  --ein-sehr-langer-schalter-name-der-nicht-passt");
  ASSERT_NE(Langer, Z.end());
  EXPECT_EQ(Langer[1], std::string(10, ' ') + "steht unter seinem Namen");

  // Section titles and the closing text appear as given, and Rueckgabe adds the fixed status 2 for
  // bad arguments after the two given texts.
  EXPECT_NE(Hilfe.find("\nMehr:\nEin Abschnitt mit einer eigenen Spalte.\n"), std::string::npos) << Hilfe;
  EXPECT_NE(Hilfe.find("\nBeispiel:\n  werkzeug --zahl 5\n"), std::string::npos) << Hilfe;
  EXPECT_EQ(Z.back(), "Rückgabewert: 0 gut, 1 schlecht, 2 falsche Argumente (dann wird nichts geschrieben).");

  // An option added is in the help, in its place.
  B.Abschnitt("Neu");
  B.Zahl("--neu", "M", "die neue Option", 0, 1, [](int64_t) {});
  // An option added after a call to HilfeText appears in the next call, so the help is built anew
  // each time.
  EXPECT_NE(B.HilfeText().find("Neu:\n  --neu M  die neue Option\n"), std::string::npos) << B.HilfeText();
}

// Gives each test an empty folder of its own, which is removed afterwards with everything in it.
class DateiTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    // A new folder of a random name below %TEMP%.
    std::random_device Zufall;
    // Tries new random names, up to 100 times, while a name already exists; if no folder was made,
    // the test fails.
    for (int Versuch = 0; Versuch < 100 && Ordner.empty(); ++Versuch) {
      const fs::path Name = fs::temp_directory_path() / ("jw_befehlszeile_" + std::to_string(Zufall()));
      std::error_code Ec;
      if (fs::create_directory(Name, Ec)) Ordner = Name;
    }
    ASSERT_FALSE(Ordner.empty());
#else
    char Muster[] = "/tmp/jw_befehlszeile_XXXXXX";
    // mkdtemp replaces the XXXXXX with a unique name and creates the folder.
    ASSERT_NE(mkdtemp(Muster), nullptr);
    Ordner = Muster;
#endif
  }
  // The path as the messages name it: in UTF-8.
  static std::string Utf8(const fs::path& Pfad) {
    // u8string yields UTF-8 on every platform, unlike the native narrow form on Windows.
    const std::u8string Text = Pfad.u8string();
    return std::string(Text.begin(), Text.end());
  }
  void TearDown() override {
    std::error_code Ec;
    // The error_code overload keeps a failed cleanup from throwing inside TearDown.
    fs::remove_all(Ordner, Ec);
  }
  static std::string Inhalt(const fs::path& Datei) {
    std::ifstream In(Datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
  }
  fs::path Ordner;
};

TEST_F(DateiTest, TheFinishedFileIsPutInPlaceOrTheOldOneStays) {
  const fs::path Datei = Ordner / "blatt.pdf";
  // The second write replaces the first file's content whole.
  ASSERT_TRUE(LegeDateiAb("werkzeug", Datei, "erste"));
  ASSERT_TRUE(LegeDateiAb("werkzeug", Datei, "zweite Fassung"));
  EXPECT_EQ(Inhalt(Datei), "zweite Fassung");

  // A folder of that name and a missing folder: refused, said with the name in UTF-8, and
  // nothing is left behind.
  fs::create_directory(Ordner / "ordner.pdf");
  // A folder standing in the file's place and a missing parent folder must both be refused.
  for (const fs::path& Ziel : {Ordner / "ordner.pdf", Ordner / "fehlt" / "x.pdf"}) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LegeDateiAb("werkzeug", Ziel, "neu")) << Utf8(Ziel);
    const std::string Fehler = testing::internal::GetCapturedStderr();
    // The message must begin with the tool name and the quoted path.
    EXPECT_EQ(Fehler.rfind("werkzeug: '" + Utf8(Ziel) + "' konnte nicht geschrieben werden: ", 0), 0u) << Fehler;
  }
  testing::internal::CaptureStderr();
  // A name with non-ASCII characters must appear in the message as the same name in UTF-8.
  EXPECT_FALSE(LegeDateiAb("werkzeug", Ordner / "fehlt" / fs::path(u8"J\u00f6rg \u263e.pdf"), "neu"));
  const std::string Fehler = testing::internal::GetCapturedStderr();
  EXPECT_NE(Fehler.find("J\xC3\xB6rg \xE2\x98\xBE.pdf' konnte nicht geschrieben werden"), std::string::npos) << Fehler;
  size_t Eintraege = 0;
  for ([[maybe_unused]] const auto& E : fs::directory_iterator(Ordner)) ++Eintraege;
  // Only blatt.pdf and the folder ordner.pdf remain, so the refused writes left nothing behind.
  EXPECT_EQ(Eintraege, 2u);
  EXPECT_EQ(Inhalt(Datei), "zweite Fassung");
}

TEST(Befehlszeile, MessagesAndTheExitStatus) {
  testing::internal::CaptureStderr();
  // FalscheArgumente prints the message plus a line pointing to --help, and returns the
  // bad-arguments status.
  EXPECT_EQ(FalscheArgumente("werkzeug", "'--x' nimmt keinen Wert"), EXIT_FALSCHE_ARGUMENTE);
  Hinweis("werkzeug", "nur zur Kenntnis");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "werkzeug: '--x' nimmt keinen Wert\nAlle Optionen zeigt: werkzeug --help\nwerkzeug: Hinweis: nur zur Kenntnis\n");
  testing::internal::CaptureStdout();
  // Geschrieben reports on standard output, not on standard error.
  Geschrieben("a.ics", "das Jahr 2026");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "a.ics geschrieben: das Jahr 2026.\n");
  EXPECT_EQ(MussSein("--seiten", "alle, vorne oder hinten", "beide"), "'--seiten' muss alle, vorne oder hinten sein, nicht 'beide'");
  // The three exit statuses are fixed as 0, 1 and 2.
  EXPECT_EQ((std::vector<int>{EXIT_FERTIG, EXIT_NICHT_GESCHRIEBEN, EXIT_FALSCHE_ARGUMENTE}), (std::vector<int>{0, 1, 2}));
}

}  // namespace
