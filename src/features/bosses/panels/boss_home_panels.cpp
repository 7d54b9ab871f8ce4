#include "features/bosses/panels/boss_home_panels.h"

#include "features/bosses/boss_data.h"
#include "features/bosses/panels/boss_article_view.h"
#include "features/bosses/panels/boss_call_view.h"
#include "features/bosses/panels/boss_hurt_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/tables/scene_list.h"
#include "framework/time_ctrl.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// What the tour shows in the call popup: the first bracket's item.
constexpr int kTourCallItem = 22754;
// The panels that the console opens, for a look at them.
constexpr std::string_view kHurtRoute = "boss_hurt";
constexpr std::string_view kDiceRoute = "boss_dice";
constexpr std::string_view kArticleRoute = "boss_article";
// Until a source fills the field list, the console and the tour show a field where a horn calls
// a boss, with the horns' drops.
constexpr int kShownField = 105;
constexpr TilePos kShownFieldTile{40, 40};
constexpr std::string_view kShownFieldDrops = "22754|22755|22756|22757";
// The world boss whose fight the hurt panel shows when the console opens it.
constexpr int kShownWorldBoss = 3001;

}  // namespace

BossHomePanels::BossHomePanels(BossData& data)
    : data_(data),
      call_view_(std::make_unique<BossCallView>(data)),
      hurt_view_(std::make_unique<BossHurtView>(data)),
      dice_view_(std::make_unique<BossDiceView>()),
      article_view_(std::make_unique<BossArticleView>(data)) {
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::CallBoss,
      [this](std::optional<int>, const RouteParams&) { OpenCallBossView(); });
  scope_ += Tour::Add(
      *call_view_,
      [this] {
        if (!BossData::IsCallBossItem(data_.GetCurrCallBossItem())) {
          data_.SetCurrCallBossItem(kTourCallItem);
        }
        OpenCallBossView();
      },
      BossCallView::kEntranceSeconds);
  PlugIntoBag();
  RegisterScenePanels();
}

BossHomePanels::~BossHomePanels() = default;

// Opened from elsewhere than the bag, the popup offers a horn the bag holds: one of the role's
// level if there is one.
void BossHomePanels::OpenCallBossView() {
  if (!BossData::IsCallBossItem(data_.GetCurrCallBossItem())) {
    std::optional<int> chosen;
    for (const auto& [index, item] : ItemData::Instance().GetBagDataList()) {
      if (!BossData::IsCallBossItem(item.item_id)) continue;
      const auto [low, high] = BossData::GetLimitUseLevel(item.item_id);
      const bool suits = RoleData::Level() >= low && RoleData::Level() <= high;
      if (suits || !chosen) chosen = item.item_id;
      if (suits) break;
    }
    if (chosen) data_.SetCurrCallBossItem(*chosen);
  }
  call_view_->Open();
}

// The hurt panel shows what the model holds of the first world boss's fight; the dice panel a
// roll that starts now.
void BossHomePanels::RegisterScenePanels() {
  const auto open_hurt = [this] {
    hurt_view_->Open();
    hurt_view_->SetHurtViewBossID(kShownWorldBoss);
  };
  const auto open_dice = [this] {
    WorldBossThrowDiceInfo roll = data_.GetWorldBossThrowDiceInfo();
    if (roll.broken_timestamp == 0) {
      roll.broken_timestamp = TimeCtrl::GetServerSeconds();
    }
    dice_view_->Open();
    dice_view_->SetData(roll);
  };
  scope_ += FunOpen::Instance().RegisterRoute(
      kHurtRoute, [open_hurt](std::optional<int>, const RouteParams&) { open_hurt(); });
  scope_ += FunOpen::Instance().RegisterRoute(
      kDiceRoute, [open_dice](std::optional<int>, const RouteParams&) { open_dice(); });
  scope_ += Tour::Add(*hurt_view_, open_hurt);
  scope_ += Tour::Add(*dice_view_, open_dice);
  const auto open_article = [this] {
    if (data_.GetYeWaiCfg().empty()) {
      const std::optional<SceneListRow> field = Config_scenelist(kShownField);
      data_.SetYeWaiCfg({{.show_scene_id = kShownField,
                          .show_scene_x = kShownFieldTile.x,
                          .show_scene_y = kShownFieldTile.y,
                          .scene_name = field ? field->name : std::string(),
                          .drop_item_list = std::string(kShownFieldDrops)}});
    }
    OpenArticleView(kShownField);
  };
  scope_ += FunOpen::Instance().RegisterRoute(
      kArticleRoute, [open_article](std::optional<int>, const RouteParams&) { open_article(); });
  scope_ += Tour::Add(*article_view_, open_article);
}

void BossHomePanels::OpenArticleView(int scene_id) {
  article_view_->SetSeneId(scene_id);
  article_view_->Open();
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
