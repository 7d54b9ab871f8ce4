/*
 * Draws the entry window: a grid of cities with their holders and reward boxes, the rules, and the
 * button that enters the battle. Opening the window asks the server for fresh info; OnFlush then
 * hands the sorted cities to the grid, and each cell works out its own look from the shared data.
 * A tap on a box either sends a fetch request or opens the reward item's tip, depending on
 * CanFetch. No state is changed locally after a fetch, so the cells depend on the next info
 * message and flush to show it.
 */
#include "features/social/kuafu_guild_battle/kuafu_guild_battle_view.h"

#include <algorithm>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/cross_server/cross_server_ctrl.h"
#include "features/common/tips/tips_api.h"
#include "features/social/kuafu_guild_battle/kuafu_guild_battle_ctrl.h"
#include "features/social/kuafu_guild_battle/kuafu_guild_battle_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "protocol/activity_type.h"
#include "ui/controls/desc_tip.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "KuafuGuildBattle";
constexpr int kRedDotZ = 100;
constexpr int kGridZ = 99;
// This cell stands out with a background and a box of its own.
constexpr int kHighlightedCell = 1;

}  // namespace

// ---- A city -----------------------------------------------------------------------------------

void KuafuGuildItemRender::CreateChild() {
  Node& box = GetNode("layout_img_box");
  Sprite& dot = box.Add<Sprite>(ResPath::GetCommon("remind_bg3"));
  dot.SetName("img_kf_remind");
  dot.SetZOrder(kRedDotZ);
  const Size size = box.ContentSize();
  // Placed half the dot's size in from the far edges of the box: for a box of 100 by 80 and a dot
  // of 20 by 20 that is (90, 70).
  dot.SetPosition(
      {size.width - dot.ContentSize().width / 2, size.height - dot.ContentSize().height / 2});
  // Hidden until OnFlush has data to decide by.
  dot.SetVisible(false);
  red_dot_ = dot;
  OnClick("layout_img_box", [this] { OnTapBox(); });
}

bool KuafuGuildItemRender::CanFetch() const {
  if (!HasData()) return false;
  // The data's checks take the server index as it is, without the minus 1 that the request and the
  // reward table need.
  const int index = GetData().index;
  return data_.GetGuildRewardFlag(index) && data_.GetIsGuildOwn(index);
}

void KuafuGuildItemRender::OnFlush() {
  if (!HasData()) return;
  const CrossGuildBattleCityInfo& city = GetData();
  SetName(Format("kf_city_%d", GetIndex()));
  const bool held = city.guild_id > 0;
  Show("lbl_role_name", false);
  Text("lbl_family_name")
      .Set(held ? Lang(kModule, "KfGuildServe", city.server_id, city.guild_name)
                : Lang(kModule, "KfNoOccupy"));
  Sprite& stamp = Image("img_kf_occupy");
  // A city without a holder also gets a picture here, but the stamp is hidden for it just below.
  stamp.SetPicture(ResPath::GetKuafuGuildBattle(
      data_.GetCurItemIsthisServer(city.index) ? "kf_this_occupy" : "kf_he_occupy"));
  stamp.SetVisible(held);

  const bool unfetched = data_.GetGuildRewardFlag(city.index);
  const bool own = data_.GetIsGuildOwn(city.index);
  // The look goes by the cell's place in the grid, not by the city's index. The name picture below
  // does the same, so both rely on the order in which the cities were sorted.
  const int kind = GetIndex() == kHighlightedCell ? 1 : 2;
  Image("img_item_bg")
      .SetPicture(ResPath::GetKuafuGuildBattle(Format("kf_guild_item_bg_%d", kind)));
  Sprite& box = Image("img_box");
  box.SetPicture(ResPath::GetKuafuGuildBattle(
      Format("kf_guild_item_box_%d_%s", kind, unfetched ? "no" : "open")));
  // Only a box that can be fetched now keeps its colours. One that is already fetched, or belongs
  // to another guild's city, is grey but can still be tapped to see the reward.
  box.SetGray(!(unfetched && own));
  Image("img_item_name")
      .SetPicture(ResPath::GetKuafuGuildBattle(Format("kf_guild_item_name_%d", GetIndex())));
  if (red_dot_) red_dot_->SetVisible(unfetched && own);
}

// The box and the red dot change only when the server's next info arrives.
void KuafuGuildItemRender::OnTapBox() const {
  if (!HasData()) return;
  // The fetch request and the reward table count cities from 0, the city info from 1: index 3
  // becomes city 2.
  const int city = GetData().index - 1;
  if (CanFetch()) {
    KuafuGuildBattleCtrl::SendCrossGuildBattleOperateReq(
        CROSS_GUILDBATTLE_OPERATE::CROSS_GUILDBATTLE_OPERATE_FETCH_REWARD, city);
    return;
  }
  // A city without a reward row simply ignores the tap.
  if (const KfGuildBattleOwnRewardRow* reward = data_.GetOwnReward(city)) {
    tips::OpenItem(reward->guild_reward_item);
  }
}

// ---- The window -------------------------------------------------------------------------------

KuafuGuildBattleView::KuafuGuildBattleView(const KuafuGuildBattleData& data)
    : XuiBaseView({.name = "KuafuGuildBattleView",
                   .view_name = std::string(GuideModuleName::KuafuGuildBattle),
                   .title = Lang(kModule, "Title"),
                   .config_tab = {{"kuafu_guild_battle_ui_cfg", "layout_kuafu_guild_battle"}},
                   .texture_path_list = {"res/xui/kuafu_guild_battle.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

KuafuGuildBattleView::~KuafuGuildBattleView() = default;

void KuafuGuildBattleView::LoadCallBack(int, int loaded_times) {
  // Building again on a later load would add a second grid and hook the buttons twice.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetWord("kuafu_guild_battle_title"));
  BaseGrid<KuafuGuildItemRender>& grid = Place<BaseGrid<KuafuGuildItemRender>>("ph_item_grid");
  // The factory has to be in place before CreateCells, because the cells need the battle data
  // passed to their constructor.
  grid.SetRowFactory([this] { return std::make_unique<KuafuGuildItemRender>(data_); });
  grid.SetZOrder(kGridZ);
  grid.CreateCells(kCities);
  grid_ = grid;
  Text("lbl_battle_tip").Set(Lang(kModule, "KfBattleTip"));
  OnClick("btn_day_show", [] { OnEnterCross(); });
  OnClick("btn_kfbattle_desc", [] {
    DescTip::SetContent(Lang(kModule, "KuafuBattleTip"), Lang(kModule, "KuafuBattleTipTitle"));
  });
}

void KuafuGuildBattleView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // Asked on opening, so holders and fetched rewards that changed since the last visit are brought
  // up to date.
  KuafuGuildBattleCtrl::SendCrossGuildBattleOperateReq(
      CROSS_GUILDBATTLE_OPERATE::CROSS_GUILDBATTLE_OPERATE_REQ_INFO);
}

// The grid has six cells: a longer list is cut there, a shorter one leaves cells empty.
void KuafuGuildBattleView::OnFlush(const FlushRequests&, int) {
  // Until the first info arrives the grid is left untouched rather than filled with an empty list.
  if (!grid_ || !data_.GetGuildBattleInfo()) return;
  // A copy, so that cutting it to the grid's size leaves the shared list whole.
  std::vector<CrossGuildBattleCityInfo> cities = data_.Cities();
  if (cities.size() > static_cast<size_t>(kCities)) cities.resize(kCities);
  grid_->SetDataList(std::move(cities));
}

void KuafuGuildBattleView::ReleaseCallBack() { grid_ = {}; }

// The battle is always entered at the main city, whatever city is shown.
void KuafuGuildBattleView::OnEnterCross() {
  const KuafuGuildBattleData* data = KuafuGuildBattleData::TryInstance();
  if (data == nullptr) return;
  // The 0 is only a placeholder for the city, and an empty city table makes the requested scene id
  // 0.
  CrossServerCtrl::SendCrossStartReq(ACTIVITY_TYPE::KF_GUILDBATTLE, data->GetSceneIdByIndex(0));
}

}  // namespace corvanth
