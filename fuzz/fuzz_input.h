// Turning the fuzzer's bytes into the texts the readers take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdlib.h>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

namespace fuzz {

// A UTF-16 text: after a first byte that is even, every further byte is one character (so that
// corpus files stay readable); after an odd one, every two bytes are one UTF-16 unit, which
// reaches every unit including unpaired surrogates.
inline std::u16string Text(const uint8_t* Data, size_t Size) {
  std::u16string Ergebnis;
  if (Size == 0) return Ergebnis;
  const bool Breit = (Data[0] & 1) != 0;
  for (size_t i = 1; i < Size; i += Breit ? 2 : 1) {
    if (!Breit) {
      Ergebnis += static_cast<char16_t>(Data[i]);
    } else if (i + 1 < Size) {
      Ergebnis += static_cast<char16_t>(Data[i] | (Data[i + 1] << 8));
    }
  }
  return Ergebnis;
}

// Reads a value of type T from the end of the input (zero where it is too short), so that the
// front stays a readable text.
template <typename T>
T Tail(const uint8_t* Data, size_t Size) {
  T Wert{};
  if (Size >= sizeof(T)) std::memcpy(&Wert, Data + Size - sizeof(T), sizeof(T));
  return Wert;
}

// A property of the reader does not hold: stop with the message, which the fuzzer reports as
// a crash together with the input.
[[noreturn]] inline void Fail(const char* What) {
  std::fprintf(stderr, "property violated: %s\n", What);
  std::abort();
}

inline void Check(bool Holds, const char* What) {
  if (!Holds) Fail(What);
}

// A folder of this process, on a file system in memory where there is one, removed at the end.
// Prefix holds no dot (the store's text files drop the dots of their folders).
inline std::filesystem::path TempFolder(const char* Prefix) {
  namespace fs = std::filesystem;
  static fs::path Angelegt;
#ifdef _WIN32
  // No mkdtemp there: a new folder of a random name.
  std::random_device Zufall;
  for (int Versuch = 0; Versuch < 100 && Angelegt.empty(); ++Versuch) {
    const fs::path Name = fs::temp_directory_path() / (Prefix + std::to_string(Zufall()));
    std::error_code Ec;
    if (fs::create_directory(Name, Ec)) Angelegt = Name;
  }
  if (Angelegt.empty()) Fail("no temporary folder");
#else
  std::string Muster = (fs::exists("/dev/shm") ? std::string("/dev/shm") : fs::temp_directory_path().string()) + "/" +
                       Prefix + "XXXXXX";
  const char* Name = mkdtemp(Muster.data());
  if (Name == nullptr) Fail("no temporary folder");
  Angelegt = Name;
#endif
  std::atexit([] {
    std::error_code Ec;
    fs::remove_all(Angelegt, Ec);
  });
  return Angelegt;
}

}  // namespace fuzz
