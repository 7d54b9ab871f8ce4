#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

// In KB; 0 where the system does not say.
struct MemoryStatus {
  int64_t uss = 0;
  int64_t pss = 0;
  int64_t rss = 0;
};

struct DeviceAlert {
  std::string title;
  std::string message;
  std::string positive;
  std::string negative;
  std::function<void(bool positive)> on_answer;
};

enum class PictureSource { kAlbum, kCamera };

// The device that the game runs on.
class DeviceBridge : public Singleton<DeviceBridge> {
 public:
  using PictureCallback = std::function<void(const Result<std::filesystem::path>& folder)>;

  virtual ~DeviceBridge() = default;

  virtual std::string UniqueId() = 0;
  virtual int BatteryPercent() const = 0;
  virtual bool IsOnUnmeteredNetwork() const = 0;
  virtual int64_t TotalMemoryBytes() const = 0;
  virtual MemoryStatus GetMemoryStatus() const = 0;
  // For files that can be fetched again: voice messages, avatars.
  virtual std::filesystem::path CacheFolder() const = 0;
  // Answers in a later frame with a folder that holds avatar_big.jpg and avatar_small.jpg.
  virtual Token PickPicture(PictureSource source, PictureCallback done) = 0;

  // Makes the target's folder and replaces the target.
  static Result<> MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);
  static void RemoveFile(const std::filesystem::path& file);

  // The desktop has no dialogs or clipboard apart from the game's window, so the layers that own
  // the window provide these.
  Seam<void(DeviceAlert)> OpenAlertDialog{"OpenAlertDialog"};
  Seam<void()> OpenExitDialog{"OpenExitDialog"};
  // False when the text did not reach the clipboard.
  Seam<bool(std::string_view text)> CopyToClipboard{"CopyToClipboard"};
};

// A Linux desktop. It has no camera; its album is the folder "album" of the save folder.
class DesktopDevice : public DeviceBridge {
 public:
  DesktopDevice(std::filesystem::path save_folder, std::filesystem::path cache_folder)
      : save_folder_(std::move(save_folder)), cache_folder_(std::move(cache_folder)) {}

  // Drawn at random on first use, so it tells nothing about the machine.
  std::string UniqueId() override;
  int BatteryPercent() const override;
  bool IsOnUnmeteredNetwork() const override { return true; }
  int64_t TotalMemoryBytes() const override;
  MemoryStatus GetMemoryStatus() const override;
  std::filesystem::path CacheFolder() const override { return cache_folder_; }
  Token PickPicture(PictureSource source, PictureCallback done) override;

 private:
  Result<std::filesystem::path> CopyFromAlbum() const;

  std::filesystem::path save_folder_;
  std::filesystem::path cache_folder_;
};

}  // namespace corvanth
