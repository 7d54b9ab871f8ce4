#include <benchmark/benchmark.h>

#include <ctime>
#include <thread>

#include "app/client.h"
#include "base/files.h"
#include "engine/resources/resource_mgr.h"
#include "engine/stage/stage.h"
#include "features/inventory/bag/role_bag_ctrl.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kOpeningFrames = 120;

// Of this thread alone: pictures are painted on others.
double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Every grid full, and no two icons alike as far as the tables go.
SCKnapsackInfoAck FullBag() {
  SCKnapsackInfoAck bag{.max_knapsack_valid_num = COMMON_CONSTS::MAX_BAG_COUNT};
  std::set<int> icons;
  for (const ItemTable* table : ItemData::GetItemAllConfig()) {
    for (const auto& [id, row] : table->rows) {
      const int index = static_cast<int>(bag.info_list.size());
      if (!IsBagIndex(index) || !icons.insert(row.icon_id).second) continue;
      bag.info_list[index] = {.item_id = id, .num = 2, .index = index};
    }
  }
  return bag;
}

// The slowest frame while a full bag opens for the first time. The reference is a frame's 16 ms.
void BagFirstOpening(benchmark::State& state) {
  for ([[maybe_unused]] auto step : state) {
    const TemporaryFolder save;
    ClientOptions options{.signs_in = false};
    options.base.content_roots = {ContentRoot::ShippedFolder()};
    options.platform.save_folder = save.Path();
    Client client(std::move(options));
    ResourceMgr::Instance().Loads().StartWorkers();
    GameNet::Instance().Deliver(FullBag());
    RoleBagCtrl::Instance().WarmPictures();
    ResourceMgr::Instance().Loads().Finish();
    for (int frame = 0; frame < kOpeningFrames; ++frame) client.RunFrame(kFrameSeconds);

    double slowest = 0;
    for (int frame = 0; frame < kOpeningFrames; ++frame) {
      const double start = CpuMilliseconds();
      if (frame == 0) RoleBagCtrl::Instance().Open();
      client.RunFrame(kFrameSeconds);
      Stage::Instance().BuildFrame();
      slowest = std::max(slowest, CpuMilliseconds() - start);
      std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
    }
    state.counters["slowest_frame_ms"] = slowest;
  }
}
BENCHMARK(BagFirstOpening)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvanth
