// The command lines of jahrweiser-export and jahrweiser-daten, plain C++ without Qt: one table
// of options per tool, read from argv and turned into the help, so that an option is added in
// one place and its help line follows. Both tools speak German and end with the same exit
// status. Everything the tools write goes through the one file writer (platform/safe_file.h).
//
// Arguments are "--name value" or "--name=value" for an option with a value (the value may
// look like an option: "--output --x" writes the file "--x"), "--name" for a switch, and at
// most one command word for a tool that has commands. The last of an option given twice
// counts. "-h" or "--help" anywhere (not as a value) asks for the help and nothing else.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Exit status.
constexpr int EXIT_FERTIG = 0;             // done: everything is written
constexpr int EXIT_NICHT_GESCHRIEBEN = 1;  // a file could not be read or written
constexpr int EXIT_FALSCHE_ARGUMENTE = 2;  // bad arguments: nothing is read or written

// ---- Numbers ---------------------------------------------------------------------------------

// A whole decimal number within [Min, Max] with nothing around it: digits with an optional
// leading "-" (no "+", no blanks, no other base). nullopt for anything else, also on overflow.
std::optional<int64_t> GanzeZahl(std::string_view Text, int64_t Min, int64_t Max);
// Only digits, at most MaxStellen of them, within [Min, Max] (the parts of a date).
std::optional<int64_t> Ziffern(std::string_view Text, size_t MaxStellen, int64_t Min, int64_t Max);
// "1 bis 10000": a range as the help and the messages name it.
std::string Bereich(int64_t Min, int64_t Max);

// ---- Messages --------------------------------------------------------------------------------

// "'--seiten' muss alle, vorne oder hinten sein, nicht 'beide'"
std::string MussSein(std::string_view Option, std::string_view Was, std::string_view Wert);
// "Programm: Text" on standard error.
void Fehler(std::string_view Programm, std::string_view Text);
// "Programm: Hinweis: Text" on standard error; the tool goes on.
void Hinweis(std::string_view Programm, std::string_view Text);
// The message and where to find the help, on standard error; EXIT_FALSCHE_ARGUMENTE.
int FalscheArgumente(std::string_view Programm, std::string_view Text);
// "Datei geschrieben: Bericht." on standard output, the end of a run that did its work.
void Geschrieben(const std::string& Datei, std::string_view Bericht);

// Puts the finished file at Pfad, replacing what stands there only by the complete new one
// (platform/safe_file.h: a file the user named). On failure says why on standard error, names
// the file and leaves what stood there before.
bool LegeDateiAb(std::string_view Programm, const std::filesystem::path& Pfad, std::string_view Inhalt);

// Writes the finished document to standard output and flushes it. On failure (a closed pipe, a
// full disk) says why on standard error and returns false.
bool GibAus(std::string_view Programm, std::string_view Inhalt);

// ---- Options ---------------------------------------------------------------------------------

// Takes the value of an option; false with the whole message for the user.
using NimmWertTyp = std::function<bool(std::string_view Wert, std::string* Meldung)>;

struct OptionTyp {
  std::string Name;                  // "--year"
  std::string Platzhalter;           // the value as the help names it ("JAHR"); empty for a switch
  std::string Hilfe;                 // the help text; "\n" starts a new line, and a line that
                                     // starts with blanks keeps them (see HilfeText)
  std::vector<std::string> Befehle;  // the commands it applies to; empty: every command
  NimmWertTyp Nimm;                  // called for every occurrence (a switch gets "")
};

struct BefehlsEintragTyp {
  std::string Name;   // "lunation-table"
  std::string Hilfe;
};

class BefehlszeileTyp {
 public:
  explicit BefehlszeileTyp(std::string Programm) : programm_(std::move(Programm)) {}

  const std::string& Programm() const { return programm_; }

  // A heading in the help; the options declared after it stand below it.
  void Abschnitt(std::string Titel, std::string Text = {});

  // A switch without a value.
  void Schalter(std::string Name, std::string Hilfe, std::function<void()> Setze);
  // An option with a value.
  void Wert(std::string Name, std::string Platzhalter, std::string Hilfe, NimmWertTyp Nimm);
  // A text that must not be empty (a file name).
  void Text(std::string Name, std::string Platzhalter, std::string Hilfe, std::function<void(std::string_view)> Setze);
  // A whole number within [Min, Max] (GanzeZahl); a value outside is refused naming the range.
  void Zahl(std::string Name, std::string Platzhalter, std::string Hilfe, int64_t Min, int64_t Max,
            std::function<void(int64_t)> Setze);
  // One of the words, in any case; Setze gets its position in Woerter.
  void Auswahl(std::string Name, std::string Platzhalter, std::string Hilfe, std::vector<std::string> Woerter,
               std::function<void(size_t)> Setze);
  // Further options may be limited to some commands: the ones declared after this call, until
  // the next call (empty: every command).
  void NurFuer(std::vector<std::string> Befehle) { nur_fuer_ = std::move(Befehle); }

  // A command word (for a tool that has commands; then one must be given).
  void Befehl(std::string Name, std::string Hilfe);

  // Reads argv[1] ... argv[argc - 1]. False with the message on an unknown argument, a missing
  // or refused value, a value given to a switch, a second command word, no command or an
  // option given for another command.
  bool Lies(int argc, const char* const* argv, std::string* Meldung);
  bool HilfeGefragt() const { return hilfe_; }
  // The command word given; empty when there is none.
  const std::string& GewaehlterBefehl() const { return befehl_; }

  // Parts of the help: the lines of "Aufruf:", the paragraphs in front of the options, the text
  // after them (examples), and what exit status 0, 1 and 2 mean for this tool.
  void Aufruf(std::vector<std::string> Zeilen) { aufruf_ = std::move(Zeilen); }
  void Beschreibung(std::string Text) { beschreibung_ = std::move(Text); }
  void Schluss(std::string Text) { schluss_ = std::move(Text); }
  void Rueckgabe(std::string Fertig, std::string NichtGeschrieben, std::string Falsch = "falsche Argumente") {
    fertig_ = std::move(Fertig);
    nicht_geschrieben_ = std::move(NichtGeschrieben);
    falsch_ = std::move(Falsch);
  }

  // The help, lines of at most HILFE_BREITE characters where words allow: the usage lines, the
  // description, the commands and each section's options as a two-column list (the names left,
  // their texts wrapped beside them), "-h, --help", the closing text and the exit status.
  std::string HilfeText() const;

  static constexpr size_t HILFE_BREITE = 100;

 private:
  struct AbschnittTyp {
    std::string Titel, Text;
    std::vector<OptionTyp> Optionen;
  };
  OptionTyp* Finde(std::string_view Name);
  void Neu(OptionTyp Option);

  std::string programm_;
  std::vector<AbschnittTyp> abschnitte_;
  std::vector<BefehlsEintragTyp> befehle_;
  std::vector<std::string> nur_fuer_;
  std::vector<std::string> aufruf_;
  std::string beschreibung_, schluss_;
  std::string fertig_ = "fertig", nicht_geschrieben_ = "eine Datei konnte nicht geschrieben werden",
              falsch_ = "falsche Argumente";
  bool hilfe_ = false;
  std::string befehl_;
};
