#include "features/social/marriage/marry_banquet_views.h"

#include "base/event_bus.h"
#include "base/format.h"
#include "base/timers.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "player/shop/operate_results.h"
#include "player/shop/shop_ctrl.h"
#include "ui/render_unit.h"
#include "world/effects/particle_effect_sys.h"
#include "world/effects/particle_effects.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
// The liveness tiers at which the red bags come, lowest first.
constexpr int kTiers[] = {520, 1314, 3344};
constexpr float kBowFrameTime = 0.05F;
constexpr float kFireworkFrameTime = 0.07F;
// The side fireworks join one second in, and the left one changes a second later.
constexpr double kSideFireworksDelay = 1;
constexpr double kLeftChangeDelay = 2;
constexpr float kSideFrameTime = 0.06F;
constexpr float kLeftLateFrameTime = 0.12F;

std::string_view ItemRow(int item_id) { return item_id == MarryHunYanTask::kSparkler ? "1" : "2"; }

}  // namespace

MarryHunYanTask::MarryHunYanTask(MarryData& data)
    : XuiBaseView({.config_tab = {{"marry_ui_cfg", "layout_hunyan_task"}},
                   .texture_path_list = {"res/xui/marry.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .align = {0, 0.5},
                   .offset = {0, -40},
                   // The controller redraws it on each banquet record; until the first one
                   // the labels keep the layout's words rather than an earlier banquet's.
                   .flush_on_show = false}),
      data_(data) {}

void MarryHunYanTask::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (const int item_id : {kSparkler, kFirework}) {
    BaseCell& cell = Place<BaseCell>(Format("ph_item_%s", ItemRow(item_id)));
    cell.SetData({.item_id = item_id, .num = 1});
    cell.SetKeepsCountPlate(true);
  }
  Rich("rich_demand").Set(Lang(kModule, "MarryDemand4"));
  UntilRelease() +=
      ItemData::Instance().NotifyDataChangeCallBack([this](const ItemChange&) { FlushItems(); });
  OnClick("btn_buy_1", [this] { OnItemButton(kSparkler); });
  OnClick("btn_buy_2", [this] { OnItemButton(kFirework); });
}

void MarryHunYanTask::OnFlush(const FlushRequests&, int) {
  const SCWeddingRoleInfo& role = data_.GetWeddingRoleInfo();
  Text("lbl_num").Set(Format("%d/%d", role.has_gather_num, data_.GetHunyanCfg().gather_max));
  Text("lbl_exe").Set(CommonDataManager::ConverExp(role.total_exp));
  std::string_view bow = role.is_baitang == 0 ? "BaiTangTips1" : "BaiTangTips3";
  if (role.is_baitang == 1) {
    bow = "BaiTangTips2";
    ParticleEffectSys::Instance().ReplayEffect(Effect_Blue_Flower);
  }
  Text("lbl_baitang").Set(Lang(kModule, bow));
  std::string state = Lang("Boss", "NotRefresh");
  if (role.is_in_red_bag_fulsh_time >= 1) {
    state.clear();
    for (const int tier : kTiers) {
      if (role.wedding_liveness >= tier) state = Lang(kModule, "RedHasRefresh", tier);
    }
  }
  Text("lbl_state").Set(state);
  FlushItems();
}

void MarryHunYanTask::FlushItems() {
  for (const int item_id : {kSparkler, kFirework}) {
    const int64_t held = ItemData::Instance().GetItemNumInBagById(item_id);
    Label& count = Text(Format("lbl_count_%s", ItemRow(item_id)));
    count.Set(Format("%d/1", held));
    count.SetColor(held >= 1 ? COLOR3B::WHITE : COLOR3B::DARK_RED);
    Button(Format("btn_buy_%s", ItemRow(item_id)))
        .SetCaption(Lang("QuintupleExp", held >= 1 ? "Use" : "Buy2"));
  }
}

// Only the firework follows the quick-buy's automatic purchase. A button goes by what the bag
// holds at the press rather than by its title: the titles are first set by the first banquet
// record or item change, and going by the layout's title before that would buy a firework the bag
// already holds. Once set, the titles follow every item change, so both ways agree after that.
void MarryHunYanTask::OnItemButton(int item_id) {
  const int index = ItemData::Instance().GetItemIndex(item_id);
  if (index >= 0) return BagCtrl::Instance().SendUseItem(index);
  if (item_id == kFirework && QuickBuy::GetAutoBuyFlag()) return ShopCtrl::SendShopBuy(item_id, 1);
  GlobalEventSystem::Fire(KnapsackEventType::KNAPSACK_LECK_ITEM, item_id, 1);
}

MarryBaiTangView::MarryBaiTangView()
    : XuiBaseView({.config_tab = {{"marry_ui_cfg", "layout_baitang"}},
                   .is_modal = true,
                   .background_opacity = 210}) {}

void MarryBaiTangView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  RenderUnit::CreateEffect(4601, GetNode("ph_1"), {.frame_interval = kBowFrameTime});
  RenderUnit::CreateEffect(4600, GetNode("ph_2"), {.frame_interval = kBowFrameTime});
  RenderUnit::CreateEffect(4504, GetNode("ph_firework"), {.frame_interval = kFireworkFrameTime});
  AnimateSprite& left = RenderUnit::CreateEffect(std::nullopt, GetNode("ph_firework_left"));
  AnimateSprite& right = RenderUnit::CreateEffect(std::nullopt, GetNode("ph_firework_right"));
  // Both timers end with the window, before its sprites go.
  UntilRelease() += GlobalTimerQuest::AddDelayTimer(
      [&left, &right] {
        left.Play(ResPath::GetEffectAnimPath(4504), {.frame_interval = kSideFrameTime, .loops = 1});
        right.Play(ResPath::GetEffectAnimPath(4507), {.frame_interval = kSideFrameTime});
      },
      kSideFireworksDelay);
  UntilRelease() += GlobalTimerQuest::AddDelayTimer(
      [&left] {
        left.Play(ResPath::GetEffectAnimPath(4508), {.frame_interval = kLeftLateFrameTime});
      },
      kLeftChangeDelay);
}

}  // namespace corvanth
