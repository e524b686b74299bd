#include "tools/data_folder.h"

#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#include "core/windows_api.h"
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32
// The home folder, only as an absolute path; empty without one.
std::filesystem::path HomeFolder() {
  const char* Home = std::getenv("HOME");
  if (Home != nullptr && Home[0] == '/') return Home;
  const passwd* Entry = ::getpwuid(::getuid());
  if (Entry != nullptr && Entry->pw_dir != nullptr && Entry->pw_dir[0] == '/') return Entry->pw_dir;
  return {};
}
#endif

}  // namespace

#ifdef _WIN32
const char* const KEIN_DATEN_ORDNER =
    "there is no data folder: the drive D: of d:\\source\\Jahrweiser\\ does not exist on this computer";
#else
const char* const KEIN_DATEN_ORDNER =
    "there is no data folder (no home folder: HOME is not set and the user has no entry in the password database)";
#endif

std::filesystem::path DatenOrdner() {
#ifdef _WIN32
  // Only on drive D:, never on another drive instead.
  if (::GetDriveTypeW(L"d:\\") == DRIVE_NO_ROOT_DIR) return {};
  return std::filesystem::path(u8"d:\\source\\Jahrweiser\\");
#else
  const char* DataHome = std::getenv("XDG_DATA_HOME");
  std::filesystem::path Base;
  if (DataHome != nullptr && DataHome[0] == '/') {
    Base = DataHome;
  } else if (const std::filesystem::path Home = HomeFolder(); !Home.empty()) {
    Base = Home / ".local" / "share";
  } else {
    return {};
  }
  return Base / "Fendrach" / "Jahrweiser" / "";
#endif
}

std::filesystem::path DatenDatei(const char8_t* Name) {
  const std::filesystem::path Ordner = DatenOrdner();
  return Ordner.empty() ? Ordner : Ordner / std::filesystem::path(Name);
}

bool LegeDatenOrdnerAn(std::string* Error) {
  const std::filesystem::path Ordner = DatenOrdner();
  if (Ordner.empty()) {
    if (Error != nullptr) *Error = KEIN_DATEN_ORDNER;
    return false;
  }
  std::error_code Ec;
  if (std::filesystem::is_directory(Ordner, Ec)) return true;
  std::filesystem::create_directories(Ordner, Ec);
  if (!Ec) {
#ifndef _WIN32
    std::filesystem::permissions(Ordner, std::filesystem::perms::owner_all, Ec);
#endif
    return true;
  }
  if (Error != nullptr) {
    const std::u8string Name = Ordner.u8string();
    *Error = "cannot create the folder '" + std::string(Name.begin(), Name.end()) + "': " + Ec.message();
  }
  return false;
}
