// The settings file on disk, as the program meets it at start and leaves it at exit: any bytes
// where Jahrweiser.conf should be are read without harm and unchanged; the exit save then leaves
// a sound file that holds exactly the record saved and every other value that could be read, and
// a file that could not be read completely (a bad line, or plain text where one of the record's
// numbers belongs) stands beside it byte for byte. A save that would make the file larger than
// the reader takes fails and leaves the file as it was.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <iterator>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "platform/safe_file.h"
#include "settings/einstell.h"
#include "settings/ini_format.h"
#include "settings/ini_store.h"
#include "settings/l_regist.h"

namespace fs = std::filesystem;

namespace {

using fuzz::Check;


std::string Lies(const fs::path& Datei) {
  std::string Bytes;
  std::string Why;
  ReadRegularFile(Datei, IniStore::MAX_FILE_BYTES, true, &Bytes, &Why);
  return Bytes;
}

// The store notes a damaged file on standard error every time; the fuzzer does not need that.
class OhneMeldungen {
 public:
  OhneMeldungen() : alt_(dup(STDERR_FILENO)) {
    const int Null = open("/dev/null", O_WRONLY);
    dup2(Null, STDERR_FILENO);
    close(Null);
  }
  ~OhneMeldungen() {
    dup2(alt_, STDERR_FILENO);
    close(alt_);
  }

 private:
  int alt_;
};

const char16_t* const UNSERE[] = {u"Region",       u"Ort",           u"Laenge",       u"Breite",
                                  u"Rechenmode",   u"Zeitzone",      u"MarkFeiertage", u"MarkSamstage",
                                  u"MarkSonntage", u"SonnenAufUnterGang", u"DuesenStartEnde", u"Tagesbezeichungen",
                                  u"Jahr",         u"GenaueAstronomie"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const fs::path Ordner = fuzz::TempFolder("jwfuzzsettings");
  const std::string Eingabe(reinterpret_cast<const char*>(Data), Size);
  static const fs::path Fendrach = Ordner / "Fendrach";
  static const fs::path Datei = Fendrach / "Jahrweiser.conf";
  static const fs::path Bad = Fendrach / "Jahrweiser.conf.bad";
  static const bool Angelegt = fs::create_directories(Fendrach);
  (void)Angelegt;
  unlink(Bad.c_str());
  const int Fd = open(Datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  Check(Fd >= 0 && write(Fd, Eingabe.data(), Eingabe.size()) == static_cast<ssize_t>(Eingabe.size()) && close(Fd) == 0,
        "the input is written");

  IniStore Store(Ordner);
  L_REGIST_Done();
  L_REGIST_SetBackend(&Store);
  Einstell::Init();

  // Start: the record is loaded from whatever stands there.
  EinstellTyp Satz;
  Einstell::SetDefault(&Satz);
  {
    const OhneMeldungen Still;
    Einstell::ReStoreMask(&Satz);
  }
  Check(Satz.ZeitZone <= INT32_MAX - ZZ_UTC, "a loaded zone leaves a list entry");
  Check(Lies(Datei) == Eingabe, "reading changes nothing");

  // Exit: a record that differs from the loaded one is saved.
  const uint32_t Wert = fuzz::Tail<uint32_t>(Data, Size);
  Satz.RegionNr = int32_t{1} << (Wert % 18);
  Satz.Jahr = static_cast<int32_t>(1 + Wert % 9999);
  Satz.MarkSamstage = !Satz.MarkSamstage;
  Satz.ZeitZone = static_cast<int32_t>(Wert % 24) - 11;
  bool Gespeichert = false;
  {
    const OhneMeldungen Still;
    Gespeichert = Einstell::StoreMask(&Satz);
  }
  const IniDateiTyp Vorher = IniParse(Eingabe);
  const int32_t Soll[] = {Satz.RegionNr,        Satz.OrtNr,        Satz.LaengenGrad,        Satz.BreitenGrad,
                          Satz.Berechnungsmode, Satz.ZeitZone,     Satz.MarkFeiertage,      Satz.MarkSamstage,
                          Satz.MarkSonntage,    Satz.SonnenAufUnterGang, Satz.DuesenStartEnde, Satz.Tagesbezeichungen,
                          Satz.Jahr,            Satz.GenaueAstronomie};
  // The save writes what the reader takes, or nothing: then the file stays as it was.
  std::map<std::u16string, IniWertTyp> Gesamt = Vorher.Werte;
  for (size_t i = 0; i < std::size(UNSERE); ++i) Gesamt[u"1.0/" + std::u16string(UNSERE[i])] = IniZahl(Soll[i]);
  const std::string SollText = IniWrite(Gesamt);
  const bool Annehmbar = SollText.size() <= IniStore::MAX_FILE_BYTES && IniParse(SollText).FehlerZeilen == 0;
  Check(Gespeichert == Annehmbar, "the exit save succeeds exactly when the next start can read what it writes");
  if (!Gespeichert) {
    Check(Lies(Datei) == Eingabe, "a refused save leaves the file");
    L_REGIST_SetBackend(nullptr);
    return 0;
  }

  bool Beschaedigt = Vorher.FehlerZeilen > 0;
  for (const char16_t* Name : UNSERE) {
    const auto Wert = Vorher.Werte.find(u"1.0/" + std::u16string(Name));
    if (Wert == Vorher.Werte.end()) continue;
    const IniInhaltTyp Inhalt = IniDecode(Wert->second);
    if (Inhalt.Art != IniArt::Zahl && Inhalt.Art != IniArt::Keine && !Inhalt.Getippt) Beschaedigt = true;
  }
  Check(fs::exists(Bad) == Beschaedigt, "only a damaged file is kept aside");
  if (Beschaedigt) Check(Lies(Bad) == Eingabe, "the damaged file is kept byte for byte");
  for (const auto& Eintrag : fs::directory_iterator(Fendrach)) {
    const std::string Name = Eintrag.path().filename().string();
    Check(Name == "Jahrweiser.conf" || Name == "Jahrweiser.conf.bad", "nothing else is left in the folder");
  }

  // The saved file holds exactly the record, and every other value that could be read.
  const IniDateiTyp Nachher = IniParse(Lies(Datei));
  Check(Nachher.FehlerZeilen == 0, "the saved file has no bad line");
  std::map<std::u16string, IniWertTyp> Uebrig = Nachher.Werte;
  std::map<std::u16string, IniWertTyp> Erwartet = Vorher.Werte;
  for (size_t i = 0; i < std::size(UNSERE); ++i) {
    const std::u16string Key = u"1.0/" + std::u16string(UNSERE[i]);
    const auto Eintrag = Uebrig.find(Key);
    Check(Eintrag != Uebrig.end() && IniDecode(Eintrag->second).Art == IniArt::Zahl &&
              IniDecode(Eintrag->second).Zahl == Soll[i],
          "the saved record is in the file");
    Uebrig.erase(Key);
    Erwartet.erase(Key);
  }
  Check(Uebrig == Erwartet, "the other values survive the save");
  L_REGIST_SetBackend(nullptr);
  return 0;
}
