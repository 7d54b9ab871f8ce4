#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/device_bridge.h"
#include "platform/http_client.h"
#include "platform/key_value_store.h"
#include "platform/native_bridge.h"
#include "platform/sdk_bridge.h"

namespace corvanth {

struct PlatformOptions {
  // Holds everything that the client writes. Empty means the user's XDG data and cache folders.
  std::filesystem::path save_folder;
  HttpLimits http;
  // Unset means the desktop form.
  std::function<std::unique_ptr<DeviceBridge>()> make_device;
  std::function<std::unique_ptr<SdkBridge>()> make_sdk;
};

// Owns this layer's singletons. It stands on BaseServices and outlives a soft restart.
class PlatformServices {
 public:
  explicit PlatformServices(const PlatformOptions& options = {});

  // $XDG_DATA_HOME/corvanth
  static std::filesystem::path DefaultSaveFolder();
  const std::filesystem::path& SaveFolder() const { return save_folder_; }

  // Once a frame: delivers the HTTP replies that have come.
  void Poll() { http_.Poll(); }
  // Before Poll in a headless run, so that every request is answered in the very next frame.
  void WaitForReplies() { http_.WaitForReplies(); }

 private:
  std::filesystem::path save_folder_;
  NativeBridge native_;
  DeviceStore device_store_;
  CookieStore cookies_;
  HttpClient http_;
  std::unique_ptr<DeviceBridge> device_;
  std::unique_ptr<SdkBridge> sdk_;
};

}  // namespace corvanth
