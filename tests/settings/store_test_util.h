// Helpers shared by the settings tests: temporary directories and whole-file access.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace store_test {

namespace fs = std::filesystem;

inline const std::u16string PROGRAM_KEY = u"Software\\Fendrach\\Jahrweiser\\1.0";

// A fresh temporary directory without dots in its path (the fallback path loses its dots).
class TempDir {
 public:
  explicit TempDir(const std::string& Praefix = "jwstore") {
    std::string Basis = fs::temp_directory_path().string();
    if (Basis.find('.') != std::string::npos) Basis = "/tmp";
    std::string Muster = Basis + "/" + Praefix + "XXXXXX";
    char* Name = mkdtemp(Muster.data());
    if (Name != nullptr) Pfad = Name;
  }
  ~TempDir() {
    std::error_code Ec;
    fs::remove_all(Pfad, Ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  fs::path Pfad;
};

inline void WriteFile(const fs::path& Datei, const std::string& Inhalt) {
  fs::create_directories(Datei.parent_path());
  std::ofstream(Datei, std::ios::binary) << Inhalt;
}

inline std::string ReadFile(const fs::path& Datei) {
  std::ifstream In(Datei, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

}  // namespace store_test
