/*
 * Registers console commands that measure memory and release some of it. The figures come from
 * separate sources: the allocator, the scene's node tree, the registration census, the texture
 * cache and the device. Small print functions report one source each, and "mem log" runs several
 * of them in turn. The heap timer and the on-screen readout keep state between calls, so shared
 * pointers in the command lambdas own them.
 */
#include <malloc.h>

#include "app/console/client_cmd_ctrl.h"
#include "app/console/console_commands.h"
#include "app/console/readout.h"
#include "base/timers.h"
#include "engine/resources/resource_mgr.h"
#include "engine/stage/stage.h"
#include "platform/device_bridge.h"
#include "player/guide/guide_targets.h"

namespace corvanth {
namespace {

constexpr size_t kKB = 1024;

size_t HeapKB() {
  const struct mallinfo2 heap = mallinfo2();
  // Adds the bytes in use inside the allocator's arenas to those in blocks mapped on their own,
  // which the first figure leaves out. The division rounds down, so 2047 bytes read as 1 KB.
  return (heap.uordblks + heap.hblkhd) / kKB;
}

void PrintHeap(std::string_view mark = {}) {
  ClientCmdCtrl::Print("call gc count=%dKB%s", HeapKB(), mark);
}

// Counts the node itself and then each subtree, so a leaf gives 1 and a parent of two leaves gives
// 3. The recursion goes as deep as the tree.
int CountNodes(const Node& node) {
  int count = 1;
  for (const auto& child : node.Children()) count += CountNodes(*child);
  return count;
}

void PrintNodeCount() {
  ClientCmdCtrl::Print("all_node_count:%d", CountNodes(Stage::Instance().GetGameScene()));
}

// Prints the total for one kind of registration, then an indented line for each owner, which shows
// whose count grows.
void PrintCensus(std::string_view title, Registration::Kind kind) {
  ClientCmdCtrl::Print("%s:%d", title, Census::Count(kind));
  for (const auto& [owner, count] : Census::ByOwner(kind)) {
    ClientCmdCtrl::Print("  %s:%d", owner, count);
  }
}

void PrintLiveObjects() {
  const TextureStats held = ResourceMgr::Instance().Stats();
  // One sum of the live nodes and the held pictures, animations and atlases; 300 nodes with 40, 5
  // and 2 of these print 347.
  ClientCmdCtrl::Print("all_ref_count:%d",
                       Node::LiveCount() + held.pictures + held.animations + held.atlases);
  PrintCensus("listeners", Registration::Kind::kListener);
  PrintCensus("timers", Registration::Kind::kTimer);
  PrintCensus("count-downs", Registration::Kind::kCountDown);
  PrintCensus("updates", Registration::Kind::kRunObj);
  for (const auto& [key, count] : GuideTargets::Instance().GetRegisteGuideNum()) {
    ClientCmdCtrl::Print("%s:%d", key, count);
  }
}

void PrintTextureSize() {
  ClientCmdCtrl::Print("texture mem:%dKB", ResourceMgr::Instance().Stats().bytes / kKB);
}

void PrintTextures() {
  const TextureStats held = ResourceMgr::Instance().Stats();
  ClientCmdCtrl::Print("texture mem:%dKB in %d pictures, %d animations and %d atlases",
                       held.bytes / kKB, held.pictures, held.animations, held.atlases);
}

std::string ProcessMemory() {
  const MemoryStatus status = DeviceBridge::Instance().GetMemoryStatus();
  return Format("USS: %d KB\nPSS: %d KB\nRSS: %d KB", status.uss, status.pss, status.rss);
}

// "gc": reports the allocator's heap, and hands its free pages back to the system.
class HeapCommand {
 public:
  void Run(std::string_view argument) {
    constexpr double kPrintSeconds = 0.1;
    if (argument == "count") PrintHeap();
    if (argument == "collect" || argument == "step") malloc_trim(0);
    if (argument == "off") gc_timer_.Reset();
    // A second "on" leaves the running timer alone instead of starting it afresh.
    if (argument == "on" && !gc_timer_.Active()) {
      // The callback uses this object, so the token is a member: the timer cannot outlast the
      // command it reports for.
      gc_timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, kPrintSeconds);
    }
  }

 private:
  void Tick() {
    // Stores the new reading and takes out the one before it. After 5000 KB a reading of 4800 KB
    // gets the mark, as the heap shrank. The first tick compares with 0 and so prints no mark.
    const size_t before = std::exchange(last_mem_count_, HeapKB());
    PrintHeap(last_mem_count_ < before ? "\t============" : "");
  }

  Token gc_timer_;
  size_t last_mem_count_ = 0;
};

void OnMemoryCmd(Readout& memory_info, std::string_view argument) {
  // Tested here because SetOn takes a bool: without the check, "cls" or "log" would also switch
  // the readout off.
  if (argument == "on" || argument == "off") memory_info.SetOn(argument == "on");
  if (argument == "cls") MemoryWatchdog::ClearMemory();
  if (argument == "log") {
    malloc_trim(0);
    PrintHeap();
    PrintNodeCount();
    PrintLiveObjects();
    PrintTextureSize();
  }
}

}  // namespace

void AddMemoryCommands(ClientCmdCtrl& console) {
  const auto heap = std::make_shared<HeapCommand>();
  const auto memory_info = std::make_shared<Readout>("memory_info", Vec2{1, 0}, ProcessMemory);
  console.RegCmdFunc("nodecount", "show all node count", PrintNodeCount);
  console.RegCmdFunc("refcount", "show reference count", PrintLiveObjects);
  console.RegLineCmd("texture", PrintTextures);
  console.RegCmdFunc("gc", "call gc [count/collect/step]",
                     [heap](std::string_view argument) { heap->Run(argument); });
  // Holding the pointer by value keeps the readout alive between calls; the handler itself only
  // borrows it.
  console.RegCmdFunc("mem", "memory [on/off/cls/clsf]", [memory_info](std::string_view argument) {
    OnMemoryCmd(*memory_info, argument);
  });
}

}  // namespace corvanth
