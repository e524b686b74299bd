#include "tools/data_folder.h"

#include <cstdlib>
#include <system_error>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32
std::filesystem::path HomeFolder() {
  const char* Home = std::getenv("HOME");
  if (Home != nullptr && Home[0] != '\0') return Home;
  const passwd* Entry = ::getpwuid(::getuid());
  return Entry != nullptr && Entry->pw_dir != nullptr ? std::filesystem::path(Entry->pw_dir)
                                                      : std::filesystem::current_path();
}
#endif

}  // namespace

std::filesystem::path DatenOrdner() {
#ifdef _WIN32
  return std::filesystem::path(u8"d:\\source\\Jahrweiser\\");
#else
  const char* DataHome = std::getenv("XDG_DATA_HOME");
  const std::filesystem::path Base = DataHome != nullptr && DataHome[0] == '/'
                                         ? std::filesystem::path(DataHome)
                                         : HomeFolder() / ".local" / "share";
  return Base / "Fendrach" / "Jahrweiser" / "";
#endif
}

std::filesystem::path DatenDatei(const char8_t* Name) { return DatenOrdner() / std::filesystem::path(Name); }

bool LegeDatenOrdnerAn(std::string* Error) {
  const std::filesystem::path Ordner = DatenOrdner();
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
