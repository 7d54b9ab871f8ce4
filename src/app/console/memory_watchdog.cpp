/*
 * Picks a texture limit from the device's memory and, where there is one, checks every two seconds
 * whether to drop unused resources.
 */
#include "app/console/memory_watchdog.h"

#include "base/timers.h"
#include "engine/resources/resource_mgr.h"

namespace corvanth {
namespace {

constexpr double kCheckSeconds = 2;
constexpr int64_t kMiB = 1 << 20;

struct Tier {
  int64_t device_up_to;
  size_t limit;
};
// Must stay in ascending order, as the first row that fits wins: 600 MiB gets the 200 MiB limit.
// Sizes of 0 or less match the first row, and those above 1024 MiB match none; both give 0.
constexpr Tier kTiers[] = {
    {0, 0}, {512 * kMiB, 120 * kMiB}, {768 * kMiB, 200 * kMiB}, {1024 * kMiB, 300 * kMiB}};

}  // namespace

MemoryWatchdog::MemoryWatchdog(int64_t device_bytes) : mem_clear_value_(LimitFor(device_bytes)) {
  // With a limit of 0 each check would find a lack, so no timer is started.
  if (mem_clear_value_ > 0) {
    timer_ = GlobalTimerQuest::AddRunQuest([this] { Check(); }, kCheckSeconds);
  }
}

size_t MemoryWatchdog::LimitFor(int64_t device_bytes) {
  for (const Tier& tier : kTiers) {
    if (device_bytes <= tier.device_up_to) return tier.limit;
  }
  return 0;
}

void MemoryWatchdog::ClearMemory() { ResourceMgr::Instance().clearUnused(); }

void MemoryWatchdog::Check() {
  is_memory_lack_ = ResourceMgr::Instance().Stats().bytes >= mem_clear_value_;
  if (is_memory_lack_) ClearMemory();
}

}  // namespace corvanth
