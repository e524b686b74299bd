// Runs a fuzz target over its seed inputs without libFuzzer, so that the normal build compiles
// the target and checks its properties on every seed: each argument is a file or a folder of
// files, each file one input. A broken property aborts with its message.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

namespace {

void Lauf(const std::filesystem::path& Datei, int* Anzahl) {
  std::ifstream In(Datei, std::ios::binary);
  const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
  ++*Anzahl;
}

}  // namespace

int main(int argc, char** argv) {
  int Anzahl = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path Pfad = argv[i];
    if (std::filesystem::is_directory(Pfad)) {
      std::vector<std::filesystem::path> Dateien;
      for (const auto& Eintrag : std::filesystem::directory_iterator(Pfad)) Dateien.push_back(Eintrag.path());
      for (const auto& Datei : Dateien) Lauf(Datei, &Anzahl);
    } else {
      Lauf(Pfad, &Anzahl);
    }
  }
  std::printf("%d inputs, every property held\n", Anzahl);
  return Anzahl > 0 ? 0 : 1;
}
