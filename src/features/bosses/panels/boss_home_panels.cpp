#include "features/bosses/panels/boss_home_panels.h"

#include "features/bosses/boss_data.h"
#include "features/bosses/panels/boss_call_view.h"
#include "framework/constants/guide_module_name.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// What the tour shows in the call popup: the first bracket's item.
constexpr int kTourCallItem = 22754;

}  // namespace

BossHomePanels::BossHomePanels(BossData& data)
    : data_(data), call_view_(std::make_unique<BossCallView>(data)) {
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::CallBoss,
      [this](std::optional<int>, const RouteParams&) { OpenCallBossView(); });
  scope_ += Tour::Add(*call_view_, [this] {
    if (!BossData::IsCallBossItem(data_.GetCurrCallBossItem())) {
      data_.SetCurrCallBossItem(kTourCallItem);
    }
    OpenCallBossView();
  });
  PlugIntoBag();
}

BossHomePanels::~BossHomePanels() = default;

// Opened from elsewhere than the bag, the popup offers the first horn the bag holds.
void BossHomePanels::OpenCallBossView() {
  if (!BossData::IsCallBossItem(data_.GetCurrCallBossItem())) {
    for (const auto& [index, item] : ItemData::Instance().GetBagDataList()) {
      if (!BossData::IsCallBossItem(item.item_id)) continue;
      data_.SetCurrCallBossItem(item.item_id);
      break;
    }
  }
  call_view_->Open();
}

// Using a call item from the bag makes it the one in use and asks through the popup.
void BossHomePanels::PlugIntoBag() {
  scope_ += BagCtrl::Instance().use_handlers.Add(
      [this](const ItemDataWrapper& item, const ItemConfig&, int64_t) {
        if (!BossData::IsCallBossItem(item.item_id)) return false;
        data_.SetCurrCallBossItem(item.item_id);
        OpenCallBossView();
        return true;
      });
}

}  // namespace corvanth
