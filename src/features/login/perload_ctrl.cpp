#include "features/login/perload_ctrl.h"

#include "engine/resources/resource_mgr.h"

namespace corvanth {
namespace {

constexpr int kAtlasWeight = 50;
constexpr std::string_view kAtlases[] = {
    "res/xui/gather.png", "res/xui/title.png", "res/xui/scene.png", "res/xui/scene2.png",
    "res/xui/fight.png",  "res/xui/word.png",  "res/xui/ps.png"};

}  // namespace

PerloadCtrl::~PerloadCtrl() {
  for (const std::string& path : loaded_) ResourceMgr::Instance().releasePlist(path);
}

void PerloadCtrl::Start() {
  for (const std::string_view atlas : kAtlases) AddLoad(atlas, kAtlasWeight);
}

void PerloadCtrl::AddLoad(std::string_view path, int weight) {
  total_weight_ += weight;
  scope_ += ResourceMgr::Instance().asyncLoadPlist(
      path, [this, weight](const std::string& atlas, bool loaded) {
        if (loaded) loaded_.push_back(atlas);
        OnLoadCallback(weight);
      });
}

double PerloadCtrl::GetPercent() const {
  return total_weight_ > 0 ? kComplete * finish_weight_ / total_weight_ : kComplete;
}

void PerloadCtrl::OnLoadCallback(int weight) {
  finish_weight_ += weight;
  progress_.Emit(GetPercent());
}

REGISTER_CONTROLLER(PerloadCtrl);

}  // namespace corvanth
