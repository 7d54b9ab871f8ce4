/*
 * Chooses the folders that the client writes to and builds the platform's services on them.
 */
#include "platform/platform_services.h"

#include <cstdlib>

namespace corvanth {
namespace {

// A relative or empty value is ignored, as the XDG rules ask. With XDG_DATA_HOME set to "data" and
// HOME to "/home/me", the result is "/home/me/.local/share/corvanth".
std::filesystem::path XdgFolder(const char* variable, const char* default_in_home) {
  const char* chosen = std::getenv(variable);
  if (chosen && *chosen == '/') return std::filesystem::path(chosen) / "corvanth";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / default_in_home / "corvanth";
}

std::unique_ptr<DeviceBridge> MakeDevice(const PlatformOptions& options) {
  if (options.make_device) return options.make_device();
  if (options.save_folder.empty()) {
    return std::make_unique<DesktopDevice>(PlatformServices::DefaultSaveFolder(),
                                           XdgFolder("XDG_CACHE_HOME", ".cache"));
  }
  // A chosen save folder holds the cache as well, so a run given "/tmp/a" caches in "/tmp/a/cache"
  // and not in the user's own folder.
  return std::make_unique<DesktopDevice>(options.save_folder, options.save_folder / "cache");
}

}  // namespace

// Members are built in the order of their declaration, so save_folder_ must stay declared before
// the stores that take their paths from it.
PlatformServices::PlatformServices(const PlatformOptions& options)
    : save_folder_(options.save_folder.empty() ? DefaultSaveFolder() : options.save_folder),
      device_store_(save_folder_ / "device.json"),
      cookies_(save_folder_ / "cookies.json"),
      http_(options.http),
      device_(MakeDevice(options)),
      sdk_(options.make_sdk ? options.make_sdk() : std::make_unique<DesktopSdk>()) {}

std::filesystem::path PlatformServices::DefaultSaveFolder() {
  return XdgFolder("XDG_DATA_HOME", ".local/share");
}

}  // namespace corvanth
