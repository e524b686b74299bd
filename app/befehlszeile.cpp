/*
 * Parses a tool's argv against a table of options and command words, renders the same table as
 * wrapped help text, and supplies the number parsing, message and output helpers the tools share.
 * Options are collected into sections through Abschnitt and the typed adders, which all pass
 * through Neu, where each option takes the command list that NurFuer last set. Lies walks argv
 * twice: first only to spot a help request, then to assign each argument, calling each option's
 * Nimm in argument order before checking command limits. HilfeText reads the same sections and
 * lays them out through Umbrechen, which wraps at HILFE_BREITE.
 */
#include "app/befehlszeile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "platform/safe_file.h"

namespace {

// Characters of a UTF-8 text as a terminal shows them (every byte that starts a character).
size_t Breite(std::string_view Text) {
  // A byte counts unless its top two bits are 10, the mark of a UTF-8 continuation byte. For
  // example, "für" is four bytes but the second byte of "ü" is skipped, giving 3.
  return static_cast<size_t>(
      std::count_if(Text.begin(), Text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Only ASCII A-Z are lowered; the bytes of multi-byte UTF-8 characters stay as they are. Auswahl
// compares the lowered input with its words unchanged, so only words stored in lower case can
// match.
std::string Klein(std::string_view Text) {
  std::string Ergebnis(Text);
  for (char& c : Ergebnis) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return Ergebnis;
}

// "a, b oder c".
std::string Aufzaehlung(const std::vector<std::string>& Woerter) {
  // With {"alle", "vorne", "hinten"}, i = 1 adds ", " and i = 2, the last, adds " oder ". Two
  // words give "a oder b", one word gives just that word, and none gives "".
  std::string Ergebnis;
  for (size_t i = 0; i < Woerter.size(); ++i) {
    if (i > 0) Ergebnis += i + 1 == Woerter.size() ? " oder " : ", ";
    Ergebnis += Woerter[i];
  }
  return Ergebnis;
}

// Writes exactly Text.size() bytes, so the view needs no terminating NUL.
void Schreibe(std::FILE* Ziel, std::string_view Text) { std::fwrite(Text.data(), 1, Text.size(), Ziel); }

// Deepest indent of the continuation lines of an indented term's explanation.
constexpr size_t MAX_HAENGEND = 40;

// Appends Text to Aus, whose current line already holds Belegt characters, in lines of at most
// HILFE_BREITE characters that start at column Spalte. Each line of Text starts a new line; its
// leading blanks stay, and when an indented line holds a gap of two or more blanks after them (a
// term and its explanation) its continuation lines start below the explanation.
void Umbrechen(std::string* Aus, std::string_view Text, size_t Spalte, size_t Belegt) {
  constexpr size_t BREITE = BefehlszeileTyp::HILFE_BREITE;
  // Only the first line of Text continues the output line already holding Belegt characters; each
  // later line begins with a line break and, unless it is empty, Spalte blanks.
  bool ErsteZeile = true;
  while (true) {
    const size_t Ende = Text.find('\n');
    const std::string_view Zeile = Text.substr(0, Ende);
    if (!ErsteZeile) {
      *Aus += '\n';
      // An empty line gets no indent, so the help has no lines made only of blanks.
      if (!Zeile.empty()) Aus->append(Spalte, ' ');
      Belegt = Spalte;
    }
    ErsteZeile = false;
    // The count of leading blanks. min turns the npos of an empty or all-blank line into its size.
    const size_t Vorne = std::min(Zeile.find_first_not_of(' '), Zeile.size());
    // By default, wrapped parts of a line line up with the line's own indent. The value is
    // relative to the line and is added to Spalte when used.
    size_t Haengend = Vorne;
    // For "  --x  text", Vorne is 2, the gap is found at 5, Danach is 7, and Haengend becomes 7,
    // so wrapped parts start under "text". Lines without an indent never get a hanging indent.
    if (const size_t Luecke = Zeile.find("  ", Vorne); Vorne > 0 && Luecke != std::string_view::npos) {
      const size_t Danach = Zeile.find_first_not_of(' ', Luecke);
      // When the explanation would start beyond MAX_HAENGEND columns, Haengend stays at Vorne.
      if (Danach != std::string_view::npos && Breite(Zeile.substr(0, Danach)) <= MAX_HAENGEND) {
        Haengend = Breite(Zeile.substr(0, Danach));
      }
    }
    // Words with the run of blanks in front of each, as written.
    size_t Pos = 0;
    bool WortInZeile = false;
    // Pos always points at the start of the run of blanks before the next word, so each word is
    // written together with the spacing in front of it.
    while (Pos < Zeile.size()) {
      const size_t WortAnfang = std::min(Zeile.find_first_not_of(' ', Pos), Zeile.size());
      // Blanks at the end of the line are dropped.
      if (WortAnfang == Zeile.size()) break;
      const size_t WortEnde = std::min(Zeile.find(' ', WortAnfang), Zeile.size());
      const std::string_view Luecke = Zeile.substr(Pos, WortAnfang - Pos);
      const std::string_view Wort = Zeile.substr(WortAnfang, WortEnde - WortAnfang);
      // Breaks only when a word already stands on this output line, so a single word wider than
      // BREITE overflows instead of looping. For example, with Belegt 95, one blank and a
      // 6-character word, 95 + 1 + 6 = 102 > 100, so it breaks. On a break, the blank run is
      // replaced by the hanging indent.
      if (WortInZeile && Belegt + Luecke.size() + Breite(Wort) > BREITE) {
        *Aus += '\n';
        Aus->append(Spalte + Haengend, ' ');
        Belegt = Spalte + Haengend;
      } else {
        Aus->append(Luecke);
        Belegt += Luecke.size();
      }
      Aus->append(Wort);
      Belegt += Breite(Wort);
      WortInZeile = true;
      Pos = WortEnde;
    }
    // The last line ends without a line break; callers add it. A Text ending in '\n' still makes
    // one more, empty, line.
    if (Ende == std::string_view::npos) break;
    Text.remove_prefix(Ende + 1);
  }
}

// The left column of an option or a command: "  --year JAHR".
std::string Links(const std::string& Name, const std::string& Platzhalter) {
  // "--year" with "JAHR" gives "  --year JAHR"; a switch with an empty placeholder gives "
  // --year".
  return "  " + Name + (Platzhalter.empty() ? std::string() : " " + Platzhalter);
}

// A name wider than MAX_SPALTE - 2 does not widen the column; Eintrag sets its text on the next
// line.
constexpr size_t MAX_SPALTE = 36;  // where the texts of the two-column lists start at the latest

}  // namespace

// ---- Numbers ---------------------------------------------------------------------------------

std::optional<int64_t> GanzeZahl(std::string_view Text, int64_t Min, int64_t Max) {
  // Only an optional single '-' followed by at least one digit passes. "", "-", "+5", " 5" and
  // "--5" are refused before parsing.
  const std::string_view Betrag = Text.starts_with('-') ? Text.substr(1) : Text;
  if (Betrag.empty() || !std::all_of(Betrag.begin(), Betrag.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int64_t Wert = 0;
  const char* Ende = Text.data() + Text.size();
  const auto [Stelle, Fehlercode] = std::from_chars(Text.data(), Ende, Wert);
  // from_chars fails with result_out_of_range beyond int64_t. The range check is inclusive, so
  // GanzeZahl("10", 1, 10) gives 10 and GanzeZahl("0", 1, 10) gives nullopt.
  if (Fehlercode != std::errc() || Stelle != Ende || Wert < Min || Wert > Max) return std::nullopt;
  return Wert;
}

std::optional<int64_t> Ziffern(std::string_view Text, size_t MaxStellen, int64_t Min, int64_t Max) {
  // Length is counted before parsing, so with MaxStellen 2, "007" is refused even though its value
  // fits. A '-' is refused even when Min is negative.
  if (Text.empty() || Text.size() > MaxStellen || Text.starts_with('-')) return std::nullopt;
  return GanzeZahl(Text, Min, Max);
}

std::string Bereich(int64_t Min, int64_t Max) { return std::to_string(Min) + " bis " + std::to_string(Max); }

// ---- Messages --------------------------------------------------------------------------------

std::string MussSein(std::string_view Option, std::string_view Was, std::string_view Wert) {
  std::string Text = "'";
  Text.append(Option).append("' muss ").append(Was).append(" sein, nicht '").append(Wert).append("'");
  return Text;
}

void Fehler(std::string_view Programm, std::string_view Text) {
  std::string Zeile(Programm);
  Zeile.append(": ").append(Text).append("\n");
  Schreibe(stderr, Zeile);
}

void Hinweis(std::string_view Programm, std::string_view Text) { Fehler(Programm, "Hinweis: " + std::string(Text)); }

int FalscheArgumente(std::string_view Programm, std::string_view Text) {
  Fehler(Programm, Text);
  std::string Zeile = "Alle Optionen zeigt: ";
  Zeile.append(Programm).append(" --help\n");
  Schreibe(stderr, Zeile);
  return EXIT_FALSCHE_ARGUMENTE;
}

void Geschrieben(const std::string& Datei, std::string_view Bericht) {
  std::string Zeile = Datei;
  Zeile.append(" geschrieben: ").append(Bericht).append(".\n");
  Schreibe(stdout, Zeile);
}

bool LegeDateiAb(std::string_view Programm, const std::filesystem::path& Pfad, std::string_view Inhalt) {
  std::string Grund;
  // On success, nothing is printed. Grund is only read for the failure message.
  if (ReplaceFile(Pfad, Inhalt, FilePlace::Named, false, nullptr, &Grund)) return true;
  // The name in UTF-8 (on Windows string() would go through the ANSI code page).
  const std::u8string Name = Pfad.u8string();
  Fehler(Programm, "'" + std::string(Name.begin(), Name.end()) + "' konnte nicht geschrieben werden: " + Grund);
  return false;
}

bool GibAus(std::string_view Programm, std::string_view Inhalt) {
#ifdef _WIN32
  // In text mode every line feed would gain a carriage return: CR CR LF in a calendar file, a
  // broken PDF.
  std::fflush(stdout);
  // The flush before the mode change writes out what was already buffered.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  // Cleared so that a failure that leaves errno at 0 prints no stale reason.
  errno = 0;
  // The flush is part of the test because buffered bytes may only fail when they actually leave,
  // for example at a closed pipe.
  const bool Ok = std::fwrite(Inhalt.data(), 1, Inhalt.size(), stdout) == Inhalt.size() && std::fflush(stdout) == 0;
  if (Ok) return true;
  const int Fehlernummer = errno;
  // Resets the stream's sticky error indicator after errno has been saved.
  std::clearerr(stdout);
  Fehler(Programm, std::string("die Standardausgabe konnte nicht geschrieben werden") +
                       (Fehlernummer != 0 ? std::string(": ") + std::strerror(Fehlernummer) : std::string()));
  return false;
}

// ---- Options ---------------------------------------------------------------------------------

void BefehlszeileTyp::Abschnitt(std::string Titel, std::string Text) {
  // Each later option lands in this section, because Neu appends to the last one.
  abschnitte_.push_back(AbschnittTyp{std::move(Titel), std::move(Text), {}});
}

void BefehlszeileTyp::Neu(OptionTyp Option) {
  // Options declared before any Abschnitt get a default "Optionen" section.
  if (abschnitte_.empty()) Abschnitt("Optionen");
  // The current NurFuer list is copied at declaration, replacing any Befehle the caller set.
  // NurFuer must therefore come before the options it limits.
  Option.Befehle = nur_fuer_;
  abschnitte_.back().Optionen.push_back(std::move(Option));
}

void BefehlszeileTyp::Schalter(std::string Name, std::string Hilfe, std::function<void()> Setze) {
  // Lies passes "" for a switch; the callback ignores it and never refuses.
  Neu(OptionTyp{std::move(Name), {}, std::move(Hilfe), {}, [Setze = std::move(Setze)](std::string_view, std::string*) {
                  Setze();
                  return true;
                }});
}

void BefehlszeileTyp::Wert(std::string Name, std::string Platzhalter, std::string Hilfe, NimmWertTyp Nimm) {
  Neu(OptionTyp{std::move(Name), std::move(Platzhalter), std::move(Hilfe), {}, std::move(Nimm)});
}

void BefehlszeileTyp::Text(std::string Name, std::string Platzhalter, std::string Hilfe,
                           std::function<void(std::string_view)> Setze) {
  // Built before Name is moved away. Every Text option refuses an empty value, for example
  // "--output=", with this message.
  const std::string Meldung = "'" + Name + "' braucht einen Dateinamen";
  Wert(std::move(Name), std::move(Platzhalter), std::move(Hilfe),
       [Setze = std::move(Setze), Meldung](std::string_view W, std::string* M) {
         if (W.empty()) {
           *M = Meldung;
           return false;
         }
         Setze(W);
         return true;
       });
}

void BefehlszeileTyp::Zahl(std::string Name, std::string Platzhalter, std::string Hilfe, int64_t Min, int64_t Max,
                           std::function<void(int64_t)> Setze) {
  // A copy kept for the message, because Name is moved into Wert.
  const std::string N = Name;
  Wert(std::move(Name), std::move(Platzhalter), std::move(Hilfe),
       [N, Min, Max, Setze = std::move(Setze)](std::string_view W, std::string* M) {
         const std::optional<int64_t> Z = GanzeZahl(W, Min, Max);
         if (!Z) {
           *M = MussSein(N, "eine ganze Zahl von " + Bereich(Min, Max), W);
           return false;
         }
         Setze(*Z);
         return true;
       });
}

void BefehlszeileTyp::Auswahl(std::string Name, std::string Platzhalter, std::string Hilfe,
                              std::vector<std::string> Woerter, std::function<void(size_t)> Setze) {
  const std::string N = Name;
  Wert(std::move(Name), std::move(Platzhalter), std::move(Hilfe),
       [N, Woerter = std::move(Woerter), Setze = std::move(Setze)](std::string_view W, std::string* M) {
         // Returns the position of the first equal word; with duplicates, the earlier one wins.
         const std::string K = Klein(W);
         for (size_t i = 0; i < Woerter.size(); ++i) {
           if (Woerter[i] == K) {
             Setze(i);
             return true;
           }
         }
         *M = MussSein(N, Aufzaehlung(Woerter), W);
         return false;
       });
}

void BefehlszeileTyp::Befehl(std::string Name, std::string Hilfe) {
  // Commands appear in the help in the order of these calls.
  befehle_.push_back(BefehlsEintragTyp{std::move(Name), std::move(Hilfe)});
}

// A linear search across all sections; a name declared twice always finds the first.
OptionTyp* BefehlszeileTyp::Finde(std::string_view Name) {
  for (AbschnittTyp& A : abschnitte_) {
    for (OptionTyp& O : A.Optionen) {
      if (O.Name == Name) return &O;
    }
  }
  return nullptr;
}

bool BefehlszeileTyp::Lies(int argc, const char* const* argv, std::string* Meldung) {
  // Asked for help, nothing else is judged: "-h" or "--help" wherever it is no option's value.
  for (int i = 1; i < argc; ++i) {
    const std::string_view Arg = argv[i];
    if (Arg == "-h" || Arg == "--help") {
      hilfe_ = true;
      // Returns before any Nimm runs, so no option value is set and befehl_ stays empty.
      return true;
    }
    const OptionTyp* Option = Finde(Arg);
    if (Option != nullptr && !Option->Platzhalter.empty()) ++i;  // its value, whatever it looks like
  }
  std::vector<const OptionTyp*> Gegeben;
  for (int i = 1; i < argc; ++i) {
    const std::string_view Arg = argv[i];
    // Anything not starting with '-', and a lone "-", is taken as a command word.
    if (!Arg.starts_with('-') || Arg == "-") {
      if (befehle_.empty()) {
        *Meldung = "unbekanntes Argument '" + std::string(Arg) + "'";
        return false;
      }
      // A second command word is refused even when it repeats the first.
      if (!befehl_.empty()) {
        *Meldung = "überzähliges Argument '" + std::string(Arg) + "': der Befehl ist schon '" + befehl_ + "'";
        return false;
      }
      const bool Bekannt = std::any_of(befehle_.begin(), befehle_.end(), [&](const BefehlsEintragTyp& B) { return B.Name == Arg; });
      if (!Bekannt) {
        *Meldung = "unbekannter Befehl '" + std::string(Arg) + "'";
        return false;
      }
      befehl_ = std::string(Arg);
      continue;
    }
    std::string_view Name = Arg;
    std::optional<std::string_view> Wert;
    // Splitting at '=' applies only to "--" forms; "-x=1" is looked up whole. "--output=" yields
    // an empty value, which goes to Nimm.
    if (const size_t Gleich = Arg.find('='); Arg.starts_with("--") && Gleich != std::string_view::npos) {
      Name = Arg.substr(0, Gleich);
      Wert = Arg.substr(Gleich + 1);
    }
    const OptionTyp* Option = Finde(Name);
    if (Option == nullptr) {
      *Meldung = "unbekanntes Argument '" + std::string(Arg) + "'";
      return false;
    }
    const bool IstSchalter = Option->Platzhalter.empty();
    if (IstSchalter && Wert) {
      *Meldung = "'" + Option->Name + "' nimmt keinen Wert";
      return false;
    }
    if (!IstSchalter && !Wert) {
      if (i + 1 >= argc) {
        *Meldung = "'" + Option->Name + "' braucht einen Wert";
        return false;
      }
      // The next argument is taken as the value even when it starts with '-'.
      Wert = std::string_view(argv[++i]);
    }
    // Nimm runs at once in argv order, so an option given twice ends with the later value. A
    // refusal stops reading, with earlier values already set.
    if (!Option->Nimm(Wert.value_or(std::string_view()), Meldung)) return false;
    // Occurrences are kept because the command word may come after the options, so limits can only
    // be checked at the end.
    Gegeben.push_back(Option);
  }
  if (!befehle_.empty() && befehl_.empty()) {
    *Meldung = "kein Befehl angegeben";
    return false;
  }
  for (const OptionTyp* Option : Gegeben) {
    // An option with an empty Befehle list passes for every command.
    if (!Option->Befehle.empty() && std::find(Option->Befehle.begin(), Option->Befehle.end(), befehl_) == Option->Befehle.end()) {
      *Meldung = "'" + Option->Name + "' gilt nicht für den Befehl '" + befehl_ + "'";
      return false;
    }
  }
  return true;
}

std::string BefehlszeileTyp::HilfeText() const {
  // Each list has its own column: as wide as its longest name that fits.
  auto SpalteFuer = [](const std::vector<std::string>& Namen) {
    size_t Spalte = 0;
    for (const std::string& Name : Namen) {
      if (Breite(Name) + 2 <= MAX_SPALTE) Spalte = std::max(Spalte, Breite(Name) + 2);
    }
    return Spalte == 0 ? MAX_SPALTE : Spalte;
  };
  const std::string HILFE_NAME = "  -h, --help";
  const std::string HILFE_TEXT = "diese Hilfe zeigen und sonst nichts tun";

  std::string Aus;
  auto Eintrag = [&](const std::string& Name, const std::string& Hilfe, size_t Spalte) {
    Aus += Name;
    size_t Belegt = Breite(Name);
    // If the name leaves no blank before the column, the text starts on the next line. Either way,
    // the output stands at Spalte, which is why Umbrechen gets Spalte as Belegt.
    if (Belegt + 1 > Spalte) {
      Aus += '\n';
      Belegt = 0;
    }
    Aus.append(Spalte - Belegt, ' ');
    Umbrechen(&Aus, Hilfe, Spalte, Spalte);
    Aus += '\n';
  };
  auto Absatz = [&](const std::string& Text) {
    // An empty text adds nothing, not even the blank line.
    if (Text.empty()) return;
    Umbrechen(&Aus, Text, 0, 0);
    Aus += "\n\n";
  };

  for (size_t i = 0; i < aufruf_.size(); ++i) {
    // Eight blanks match the width of "Aufruf: ", so further usage lines align under the first.
    Aus += (i == 0 ? "Aufruf: " : "        ") + aufruf_[i] + "\n";
  }
  if (!aufruf_.empty()) Aus += '\n';
  Absatz(beschreibung_);
  if (!befehle_.empty()) {
    std::vector<std::string> Namen;
    for (const BefehlsEintragTyp& B : befehle_) Namen.push_back(Links(B.Name, {}));
    const size_t Spalte = SpalteFuer(Namen);
    Aus += "Befehle:\n";
    for (const BefehlsEintragTyp& B : befehle_) Eintrag(Links(B.Name, {}), B.Hilfe, Spalte);
    Aus += '\n';
  }
  // With no sections, one empty "Optionen" section is still printed so that "-h, --help" has a
  // place.
  for (size_t i = 0; i < std::max<size_t>(abschnitte_.size(), 1); ++i) {
    const AbschnittTyp Leer{"Optionen", {}, {}};
    const AbschnittTyp& A = i < abschnitte_.size() ? abschnitte_[i] : Leer;
    std::vector<std::string> Namen;
    for (const OptionTyp& O : A.Optionen) Namen.push_back(Links(O.Name, O.Platzhalter));
    // The help entry belongs to the first section only and also counts toward that section's
    // column width.
    if (i == 0) Namen.push_back(HILFE_NAME);
    const size_t Spalte = SpalteFuer(Namen);
    Aus += A.Titel + ":\n";
    if (!A.Text.empty()) {
      Umbrechen(&Aus, A.Text, 0, 0);
      Aus += '\n';
    }
    for (const OptionTyp& O : A.Optionen) Eintrag(Links(O.Name, O.Platzhalter), O.Hilfe, Spalte);
    if (i == 0) Eintrag(HILFE_NAME, HILFE_TEXT, Spalte);
    Aus += '\n';
  }
  Absatz(schluss_);
  // The numbers come from the exit constants, and the words from Rueckgabe or the defaults.
  const std::string Rueckgabe = "Rückgabewert: " + std::to_string(EXIT_FERTIG) + " " + fertig_ + ", " +
                                std::to_string(EXIT_NICHT_GESCHRIEBEN) + " " + nicht_geschrieben_ + ", " +
                                std::to_string(EXIT_FALSCHE_ARGUMENTE) + " " + falsch_ + " (dann wird nichts geschrieben).";
  Umbrechen(&Aus, Rueckgabe, 0, 0);
  Aus += '\n';
  return Aus;
}
