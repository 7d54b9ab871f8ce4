/*
 * Draws the light tower's draw-count rewards and sends the request that claims one. The window
 * fills a grid from LightTowerData and hands that same data object to each row it makes. A row
 * takes its prize and needed count from its own record, but reads the draw total and the claimed
 * state from the shared data when it flushes. A click changes nothing here: it only sends the
 * row's index through LightTowerCtrl.
 */
#include "features/events/light_tower/lighttower_exhange_view.h"

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/light_tower/light_tower_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kGlowEffect = 3042;
constexpr double kGlowFrameTime = 0.15;
constexpr Vec2 kGlowScale{0.7F, 0.9F};

}  // namespace

void LightTowerExchangeItemRender::CreateChild() {
  reward_cell_ = Place<BaseCell>("ph_exchange_reward_item");
  AnimateSprite& glow = RenderUnit::CreateEffect(kGlowEffect, GetNode("btn_exchange_reward"),
                                                 {.frame_interval = kGlowFrameTime});
  glow.SetScale(kGlowScale);
  // Hidden until a flush finds the reward both reached and unclaimed.
  glow.SetVisible(false);
  btn_effect_ = glow;
  OnClick("btn_exchange_reward", [this] { OnClickBtnExchangeReward(); });
}

void LightTowerExchangeItemRender::OnFlush() {
  // A row with no data, or whose item id is 0, returns before touching any node, so it keeps what
  // it last showed.
  if (!HasData() || GetData().reward_item.item_id == 0) return;
  const LightTowerDrawRewardRow* row = &GetData();
  if (BaseCell* cell = reward_cell_.Get()) cell->SetData(row->reward_item);
  if (ItemData::GetItemConfig(row->reward_item.item_id)) {
    Text("lbl_exchange_reward_name").Set(ItemData::GetItemName(row->reward_item.item_id));
  }
  Show("lbl_reward_jifen_num", row->need_count.has_value());
  Show("btn_exchange_reward", row->need_count.has_value());
  // Without a needed count, the progress text and the button stay hidden, and the count must not
  // be dereferenced below.
  if (!row->need_count) return;
  const int draws = data_.GetServerDrawTotalTimes();
  const bool claimed = data_.CheckIsReceiveServerReward(row->index) == 1;
  const bool reached = draws >= *row->need_count;
  // With 50 needed, 30 draws show a red 30/50 and no glow; 50 draws turn it green and light the
  // glow. Once claimed, it stays green, but the glow goes out.
  Text("lbl_reward_jifen_num")
      .Set(Format("%d/%d", draws, *row->need_count),
           claimed || reached ? COLOR3B::GREEN : COLOR3B::RED);
  PushButton& button = Button("btn_exchange_reward");
  button.SetEnabled(!claimed);
  button.SetCaption(Lang("Common", claimed ? "YiLingQu" : "LingQu"));
  if (AnimateSprite* glow = btn_effect_.Get()) glow->SetVisible(!claimed && reached);
}

// The server checks the count: the button asks in both unclaimed states.
void LightTowerExchangeItemRender::OnClickBtnExchangeReward() const {
  if (!HasData()) return;
  const LightTowerDrawRewardRow* row = &GetData();
  LightTowerCtrl::SendOpera(
      RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE::RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_FETCH_SERVER_REWARD,
      row->index);
}

LighttowerExhangeView::LighttowerExhangeView(const LightTowerData& data)
    : XuiBaseView({.name = "LighttowerExhangeView",
                   .title = Lang("LightTower", "ExchangeTitle"),
                   .config_tab = {{"lighttower_ui_cfg", 2}},
                   .texture_path_list = {"res/xui/lighttower.png"},
                   .is_modal = true}),
      data_(data) {}

void LighttowerExhangeView::LoadCallBack(int, int loaded_times) {
  // The list is built on the first load only; later loads would place it again.
  if (loaded_times > 1) return;
  auto& list = Place<GridScroll<LightTowerExchangeItemRender>>("ph_exchange_item_list");
  list.SetRowFactory([this] { return std::make_unique<LightTowerExchangeItemRender>(data_); });
  list.SetDataList(data_.GetExploreSeverRewardList());
  list.JumpToTop();
  exchange_item_list_ = list;
}

void LighttowerExhangeView::OnFlush(const FlushRequests&, int) {
  // The handle is empty once ReleaseCallBack has run, and then there is nothing to refill.
  if (auto* list = exchange_item_list_.Get()) list->SetDataList(data_.GetExploreSeverRewardList());
}

}  // namespace corvanth
