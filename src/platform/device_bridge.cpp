/*
 * Provides file moves and the Linux desktop's device, which reads system files, sysconf and its
 * own folders. Where the system gives no answer it falls back to a full battery or 0 memory.
 * PickPicture copies the picture at once but reports through a timer, so the caller holds its
 * token before the callback runs.
 */
#include "platform/device_bridge.h"

#include <unistd.h>

#include <fstream>

#include "base/files.h"
#include "base/timers.h"
#include "platform/digests.h"
#include "platform/key_value_store.h"

namespace corvanth {
namespace {

constexpr std::string_view kDeviceIdKey = "device_id";
constexpr int kDeviceIdBytes = 16;
constexpr int kFullBattery = 100;

}  // namespace

Result<> DeviceBridge::MoveFile(const std::filesystem::path& from,
                                const std::filesystem::path& to) {
  // Without this, the file would be written onto itself and then removed.
  if (from == to) return {};
  // By copying, because the two may lie on different file systems.
  const Result<std::string> bytes = ReadFile(from);
  if (!bytes) return bytes.GetError();
  Result<> written = WriteFileAtomically(to, *bytes);
  // The source goes only after the target is written, so a failed write loses nothing. A failed
  // removal is not reported and leaves both files.
  if (written) RemoveFile(from);
  return written;
}

void DeviceBridge::RemoveFile(const std::filesystem::path& file) {
  // Taking an error code keeps a failed removal from throwing.
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

std::string DesktopDevice::UniqueId() {
  DeviceStore& store = DeviceStore::Instance();
  // The id is drawn only while the store has none; later calls return the stored one.
  if (store.Get(kDeviceIdKey).empty()) store.Set(kDeviceIdKey, SecureRandomHex(kDeviceIdBytes));
  return store.Get(kDeviceIdKey);
}

int DesktopDevice::BatteryPercent() const {
  // The first battery that gives a number decides; a machine with neither counts as full.
  for (const char* battery : {"BAT0", "BAT1"}) {
    std::ifstream capacity(Format("/sys/class/power_supply/%s/capacity", battery));
    if (int percent = 0; capacity >> percent) return std::clamp(percent, 0, kFullBattery);
  }
  return kFullBattery;
}

int64_t DesktopDevice::TotalMemoryBytes() const {
  // sysconf gives -1 for an unknown page count, which would otherwise make the product negative.
  return std::max<int64_t>(0, sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGE_SIZE);
}

MemoryStatus DesktopDevice::GetMemoryStatus() const {
  MemoryStatus status;
  std::ifstream rollup("/proc/self/smaps_rollup");
  // Goes word by word, so the unit after each number is passed over as an unknown label.
  // Private_Clean of 8 and Private_Dirty of 20 add up to a uss of 28. A label without a number
  // fails the stream and ends the loop.
  for (std::string word; rollup >> word;) {
    int64_t* total = nullptr;
    if (word == "Rss:") total = &status.rss;
    if (word == "Pss:") total = &status.pss;
    if (word == "Private_Clean:" || word == "Private_Dirty:") total = &status.uss;
    if (int64_t kilobytes = 0; total && rollup >> kilobytes) *total += kilobytes;
  }
  return status;
}

Token DesktopDevice::PickPicture(PictureSource source, PictureCallback done) {
  const Result<std::filesystem::path> picked =
      source == PictureSource::kAlbum ? CopyFromAlbum() : Fail("This device has no camera");
  // The result is captured by value because it must outlive this call.
  return GlobalTimerQuest::AddDelayTimer([picked, done = std::move(done)] { done(picked); }, 0);
}

Result<std::filesystem::path> DesktopDevice::CopyFromAlbum() const {
  const std::filesystem::path original = save_folder_ / "album" / "avatar.jpg";
  const Result<std::string> picture = ReadFile(original);
  if (!picture) return Fail("Put a picture at %s", original.string());
  const std::filesystem::path folder = cache_folder_ / "picked";
  // Both names get the same bytes, with no resizing, and replace those of an earlier pick.
  for (const char* name : {"avatar_big.jpg", "avatar_small.jpg"}) {
    const Result<> written = WriteFileAtomically(folder / name, *picture);
    if (!written) return written.GetError();
  }
  return folder;
}

}  // namespace corvanth
