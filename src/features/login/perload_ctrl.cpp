/*
 * Loads a fixed set of atlases in the background and reports progress as finished weight over
 * total weight. Each AddLoad raises the total, and each finished load raises the finished part and
 * emits the new percentage.
 */
#include "features/login/perload_ctrl.h"

#include "engine/resources/resource_mgr.h"

namespace corvanth {
namespace {

constexpr int kAtlasWeight = 50;
constexpr std::string_view kAtlases[] = {
    "res/xui/gather.png", "res/xui/title.png", "res/xui/scene.png", "res/xui/scene2.png",
    "res/xui/fight.png",  "res/xui/word.png",  "res/xui/ps.png"};

}  // namespace

// Loads still under way end with the controller, so that none calls back into a dead one, and the
// atlases that it holds are given back.
PerloadCtrl::~PerloadCtrl() {
  for (const std::string& path : loaded_) ResourceMgr::Instance().releasePlist(path);
}

void PerloadCtrl::Start(std::function<void(double)> callback) {
  // Silences the earlier listener even when no callback is given, since SetCallbackFunc, which
  // also raises the serial, is then not called.
  ++listener_serial_;
  start_listener_ = callback ? SetCallbackFunc(std::move(callback)) : Token();
  for (const std::string_view atlas : kAtlases) AddLoad(atlas, kAtlasWeight);
}

Token PerloadCtrl::SetCallbackFunc(std::function<void(double)> callback) {
  return progress_.Connect(
      [this, serial = ++listener_serial_, callback = std::move(callback)](double percent) {
        if (serial == listener_serial_) callback(percent);
      });
}

void PerloadCtrl::AddLoad(std::string_view path, int weight) {
  // Counted before the load is asked for, because OnLoadCallback ignores a load while the total is
  // 0.
  total_weight_ += weight;
  scope_ += ResourceMgr::Instance().asyncLoadPlist(
      path, [this, weight](const std::string& atlas, bool loaded) {
        if (loaded) loaded_.push_back(atlas);
        OnLoadCallback(weight);
      });
}

double PerloadCtrl::GetPercent() const {
  // Seven atlases of 50 make 350, so the first one done gives 100 * 50 / 350, about 14.3. A second
  // Start after all are done makes it 350 of 700, and the percentage falls back to 50.
  return total_weight_ > 0 ? kComplete * finish_weight_ / total_weight_ : kComplete;
}

void PerloadCtrl::OnLoadCallback(int weight) {
  if (total_weight_ <= 0) return;
  finish_weight_ += weight;
  progress_.Emit(GetPercent());
}

REGISTER_CONTROLLER(PerloadCtrl);

}  // namespace corvanth
