/*
 * Shows the tree's level, what can be fetched from it, the gift's count-down and the cost and
 * yields of the next level. The buttons do nothing but send requests; the page changes when the
 * tree's mirror or the bag reports a change and OnFlush redraws it whole. OnFlush looks up the row
 * of the current level and hands it to the helpers, which fill the count-down, the yield labels
 * and the level-up part. The count-down runs under one shared key, so it has to be removed before
 * a new one starts and when the page is released.
 */
#include "features/social/marriage/fairy_tree/fairy_tree_level_page.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "features/common/items/base_cell.h"
#include "features/social/marriage/fairy_tree/fairy_tree_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/items/item_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

namespace Req = FAIRY_TREE_REQ_TYPE;

constexpr std::string_view kModule = "FairyTree";
constexpr int kCoinEffect = 3027;
constexpr int kGiftEffect = 3054;
constexpr int kOneKeyEffect = 3042;
constexpr double kEffectFrame = 0.15;
constexpr double kSecondsPerMinute = 60;
constexpr std::string_view kZeroTime = "00:00:00";

}  // namespace

void FairyTreeLevelPage::LoadCallBack() {
  gift_cell_ = Place<BaseCell>("ph_gift_cell");
  stuff_cell_ = Place<BaseCell>("ph_stuff_cell");
  // The spots count from 1 to match the layout's node names, layout_coin_1 to layout_coin_5.
  for (int spot = 1; spot <= 5; ++spot) {
    coin_effect_list_.push_back(RenderUnit::CreateEffect(
        kCoinEffect, GetNode(Format("layout_coin_%d", spot)), {.frame_interval = kEffectFrame}));
  }
  RenderUnit::CreateEffect(kGiftEffect, GetNode("btn_get_reward"),
                           {.frame_interval = kEffectFrame});
  // This handle is kept because OnFlush shows the effect when there is gold or coin to fetch and
  // hides it otherwise.
  onekey_effect_ = RenderUnit::CreateEffect(kOneKeyEffect, GetNode("btn_onekey_get"),
                                            {.frame_interval = kEffectFrame});
  OnClick("btn_get_reward",
          [] { FairyTreeCtrl::SendFairyTreeReq(Req::FAIRY_TREE_REQ_TYPE_FETCH_GIFT_REWARD); });
  OnClick("btn_onekey_get",
          [] { FairyTreeCtrl::SendFairyTreeReq(Req::FAIRY_TREE_REQ_TYPE_FETCH_MONEY_REWARD); });
  OnClick("btn_level_up",
          [] { FairyTreeCtrl::SendFairyTreeReq(Req::FAIRY_TREE_REQ_TYPE_UPLEVEL); });
  OnClick("btn_tips",
          [] { DescTip::SetContent(Lang(kModule, "Tips"), Lang(kModule, "TipsTitle")); });
  // Each tree message redraws the page. The plain rule's flush after the whole tree record names
  // keys that no page answers, which would leave a shown page on the tree of before.
  UntilRelease() += data_.info.Follow(*this);
  // The material count comes from the bag and not from the tree's messages, so a change of items
  // has to redraw the page too.
  UntilRelease() += ItemData::Instance().NotifyAnyChange([this] { Flush(); });
}

// The count-down's callbacks write to this page's nodes, so it is removed before the handles are
// dropped.
void FairyTreeLevelPage::ReleaseCallBack() {
  CountDownManager::RemoveCountDown(kLeftTimeKey);
  gift_cell_ = {};
  stuff_cell_ = {};
  onekey_effect_ = {};
  coin_effect_list_.clear();
}

void FairyTreeLevelPage::OnFlush(const FlushRequests&) {
  // Before the tree's first message its gold, coin, online time and level are all unknown.
  if (!data_.info.Received()) return;
  const SCFairyTreeAllInfo& info = *data_.info;
  // Removed ahead of the row check, so that neither a second timer under the same key nor one from
  // the former level keeps running.
  CountDownManager::RemoveCountDown(kLeftTimeKey);
  const FairyTreeLevelRow* row = data_.GetFairyTreeLevelCfg(info.level);
  Text("lbl_tree_level").Set(Lang(kModule, "FairyTreeLevel", info.level));
  Text("lbl_cur_gold").Set(Format("%d", info.cur_gold_can_fetch));
  Text("lbl_cur_coin").Set(Format("%d", info.cur_coin_can_fetch));
  if (onekey_effect_) {
    onekey_effect_->SetVisible(info.cur_gold_can_fetch > 0 || info.cur_coin_can_fetch > 0);
  }
  // A level without a row still gets its level, gold and coin labels; everything below needs the
  // row.
  if (!row) return;
  StartGiftCountDown(*row);
  FlushYields(*row, "cur");
  gift_cell_->SetData(row->reward_gift);
  stuff_cell_->SetData({.item_id = row->consume_item, .num = 1, .is_bind = 0});
  // Comes after the cell has been filled, because at the last level it clears that same cell
  // again.
  FlushNextLevel(*row);
}

// The gift falls due once the online time reaches the interval.
void FairyTreeLevelPage::StartGiftCountDown(const FairyTreeLevelRow& row) {
  const double now = TimeCtrl::GetServerTime();
  // The interval is in minutes and the online time in seconds: an interval of 30 with 600 seconds
  // online leaves 1800 - 600 = 1200 seconds, shown as twenty minutes. With 1800 seconds or more
  // the gift is due at once and no timer is started.
  const double due = now + row.reward_gift_interval * kSecondsPerMinute -
                     static_cast<double>(data_.info->online_time_s_for_gift);
  if (due <= now) return CompleteRollerTime();
  Show("btn_get_reward", false);
  Text("lbl_gift_time").Set(TimeUtil::FormatSecond2HMS(due - now));
  UntilRelease() += CountDownManager::AddCountDown(
      kLeftTimeKey, {.total_time = due - now,
                     .interval = 1,
                     .on_update =
                         [this](double elapsed, double total) {
                           // The zero text is left to CompleteRollerTime, which also brings the
                           // button back.
                           if (total - elapsed > 0) {
                             Text("lbl_gift_time").Set(TimeUtil::FormatSecond2HMS(total - elapsed));
                           }
                         },
                     .on_complete = [this] { CompleteRollerTime(); }});
}

void FairyTreeLevelPage::CompleteRollerTime() {
  Text("lbl_gift_time").Set(std::string(kZeroTime));
  Show("btn_get_reward", true);
}

// The prefix, "cur" or "next", picks the set of labels, so "cur" writes to lbl_cur_coin_yield. A
// yield of 50 with an interval of 10 reads "50/10" followed by the word for minutes.
void FairyTreeLevelPage::FlushYields(const FairyTreeLevelRow& row, std::string_view prefix) {
  const std::string minute = Lang(kModule, "Minute");
  Text(Format("lbl_%s_coin_yield", prefix))
      .Set(Format("%d/%d", row.reward_bind_coin, row.reward_bind_coin_interval) + minute);
  Text(Format("lbl_%s_coin_max", prefix)).Set(Format("%d", row.reward_bind_coin_max_count));
  Text(Format("lbl_%s_gold_yield", prefix))
      .Set(Format("%d/%d", row.reward_bind_gold, row.reward_bind_gold_interval) + minute);
  Text(Format("lbl_%s_gold_max", prefix)).Set(Format("%d", row.reward_bind_gold_max_count));
}

// The cost stands in the row of the level being left, the yields in the row above it: going from
// level 3 to 4 uses the material of row 3 and shows the yields of row 4.
void FairyTreeLevelPage::FlushNextLevel(const FairyTreeLevelRow& row) {
  const int64_t have = ItemData::Instance().GetItemNumInBagById(row.consume_item);
  Label& stuff = Text("lbl_stuff_num");
  const FairyTreeLevelRow* next = data_.GetFairyTreeLevelCfg(row.level + 1);
  // Having no next row is what disables the button. A lack of material shows in the label's colour
  // alone.
  Button("btn_level_up").SetEnabled(next != nullptr);
  if (next) {
    FlushYields(*next, "next");
    stuff.Set(Format("%d/%d", have, row.consume_item_count));
  } else {
    stuff_cell_->ClearData();
    for (const std::string_view label :
         {"lbl_next_coin_yield", "lbl_next_coin_max", "lbl_next_gold_yield", "lbl_next_gold_max"}) {
      Text(label).Set("");
    }
    stuff.Set("");
  }
  // Holding exactly the needed number is enough: 5 of 5 is green, 4 of 5 is red.
  stuff.SetColor(row.consume_item_count <= have ? COLOR3B::GREEN : COLOR3B::RED);
}

}  // namespace corvanth
