// The game: the real window, sound and input.

#include <chrono>
#include <filesystem>

#include "platform/Sdl.h"
#include "shell/AppShell.h"

namespace {

// The data folder beside the executable, with its trailing separator.
std::string DataFolder() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "./data/";
  return self.parent_path().string() + "/data/";
}

}  // namespace

int main() {
  tw::platform::Sdl sdl;
  tw::platform::Fonts fonts;
  tw::shell::AppShell shell(
      sdl.platform(), fonts, DataFolder(),
      static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return shell.Run();
}
