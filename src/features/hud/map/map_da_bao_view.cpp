/*
 * Shows the treasure realm's window from MapData and turns its buttons into requests. Loading
 * builds the reward cells and wires the buttons once; opening and each later flush rewrite the key
 * count, the stay and the key button's caption. The key button changes no label itself: it sends a
 * request, and the view follows the mirrored reply that MapCtrl ties it to.
 */
#include "features/hud/map/map_da_bao_view.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/hud/map/map_ctrl.h"
#include "features/hud/map/map_data.h"
#include "framework/language.h"
#include "framework/util/time_util.h"
#include "player/items/item_data.h"
#include "protocol/fuben.h"
#include "ui/controls/desc_tip.h"

namespace corvanth {
namespace {

constexpr int kCellDepth = 3;  // Above the page's other nodes.

std::string RealmWords(std::string_view key) { return Lang("dabaoMap", key); }

}  // namespace

MapDaBaoView::MapDaBaoView(const MapData& data)
    : XuiBaseView({.name = "MapDaBaoView",
                   .config_tab = {{"map_ui_cfg", "layout_dabao_map"}},
                   .texture_path_list = {"res/xui/map.png"},
                   .is_modal = true}),
      data_(data) {}

void MapDaBaoView::LoadCallBack(int, int loaded_times) {
  // The cells and handlers below are set up on the first load only, or a further load would place
  // the cells twice.
  if (loaded_times > 1) return;
  const std::vector<DaBaoTable::Reward>& rewards = data_.GetRewardCfg();
  for (size_t i = 0; i < rewards.size(); ++i) {
    const std::string placeholder = Format("ph_dabao_cell_%d", i + 1);
    // Placeholders count from 1, so rewards[0] goes to ph_dabao_cell_1. The first one the layout
    // lacks ends the loop, and later rewards get no cell.
    if (FindNode(placeholder) == nullptr) break;
    BaseCell& cell = Place<BaseCell>(placeholder);
    cell.SetZOrder(kCellDepth);
    cell.SetData(rewards[i].reward_item);
    cells_.emplace_back(cell);
  }
  Text("lbl_dabao_reward_txt1").Set(RealmWords("DabaoRewardTxt1"));
  Text("lbl_dabao_reward_txt2").Set(RealmWords("DabaoRewardTxt2"));
  OnClick("btn_use_key", [this] { OnClickHaloUsKey(); });
  OnClick("btn_enter_scene", [] { OnClickHaloEnterScene(); });
  OnClick("btn_tips", [] { OnClickToTips(); });
  OnClick("btn_close_window", [this] { Close(); });
}

void MapDaBaoView::OpenCallBack() {
  // The bag is watched only while the window is open, so the flush below catches up with what
  // changed while it was closed.
  UntilClose() += ItemData::Instance().NotifyDataChangeCallBack([this] { Flush(); });
  Flush();
}

void MapDaBaoView::OnFlush(const FlushRequests&, int) {
  // Without a key item in the table the count keeps whatever it showed.
  if (const int key = data_.GetOtherCfg().item_id; key != 0) {
    Text("lbl_have_key").Set(Format("%d", ItemData::Instance().GetItemNumInBagById(key)));
  }
  const SCLimitTimeDaBaoInfo* info = data_.GetLimitTimeDaBaoInfo();
  const int stay = info != nullptr ? info->last_time : 0;
  Text("lbl_surplus_time").Set(TimeUtil::FormatSecond2HMS(stay));
  Button("btn_use_key").SetCaption(RealmWords(data_.GetDaBaoIsGetFetch() ? "UsKey" : "ReceiveKey"));
}

void MapDaBaoView::ReleaseCallBack() { cells_.clear(); }

void MapDaBaoView::OnClickHaloUsKey() const {
  using enum LIMIT_TIME_DABAO_OPERA_TYPE;
  // Reads the same flag as the caption in OnFlush, so both must change together.
  MapCtrl::SendLimitTimeDaBaoOperaReq(data_.GetDaBaoIsGetFetch()
                                          ? LIMIT_TIME_DABAO_OPERA_TYPE_USE_KEY
                                          : LIMIT_TIME_DABAO_OPERA_TYPE_FETCH_KEY);
}

void MapDaBaoView::OnClickHaloEnterScene() { dungeon::SendEnterFB(FBCT_LIMIT_TIME_DABAO); }

void MapDaBaoView::OnClickToTips() {
  DescTip::SetContent(RealmWords("TipsText"), RealmWords("TipsTitle"));
}

}  // namespace corvanth
