/*
 * Fills the challenge field's ranking window and its table of rank rewards from Field1v1Data, and
 * sends the player's taps on through Field1v1Ctrl. A flush hands the ranking to the list, whose
 * rows draw themselves and check a challenge before asking for it. The ranking can arrive after
 * the window has opened, so choosing the first row is tried both on showing and on flushing, with
 * a flag that lets it happen once per showing. Ranks are printed as they come, while reward
 * brackets hold positions counted from 0 and gain 1 when shown.
 */
#include "features/arenas/field1v1/field1v1_yin_xiong_view.h"

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/field1v1/field1v1_ctrl.h"
#include "features/common/items/base_cell.h"
#include "features/common/roles/role_display.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "player/society/lookup_seams.h"
#include "protocol/common_struct.h"
#include "ui/controls/alert.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr const char* kVipDigits = "res/xui/common/num_108_";
// Beside the badge, at the height of its middle.
constexpr Vec2 kVipDigitsAt{48, 13};
constexpr float kVipDigitsScale = 0.8F;
constexpr int kNameSize = 24;
constexpr const char* kNameColor = "853d07";
constexpr const char* kFigureRankDigits = "res/xui/common/num_101_";
constexpr int kFigureNameSize = 21;

// Ranks of 0 or below get no medal, so MedalPicture is asked for ranks 1 to 3 and nothing else.
bool IsMedalRank(int rank) { return rank >= 1 && rank <= Field1v1YinXiongItem::kMedalRanks; }

std::string MedalPicture(int rank) { return ResPath::GetRankResPath(Format("rank_%d", rank)); }

// The badge's digits, shown with it only above VIP 0.
NumberBar& VipDigits(Node& badge) {
  // Adds a new bar at every call, so it must run once per badge: rows call it from CreateChild,
  // and ShowOwnVip first checks its handle.
  NumberBar& digits = badge.Add<NumberBar>(kVipDigits);
  digits.SetPosition(kVipDigitsAt);
  digits.SetScale(kVipDigitsScale);
  digits.SetName("num_vip");
  return digits;
}

// Level 0 hides the badge and its digits together. The badge is set before the null check, so it
// still follows the level when the digits are gone.
void ShowVip(Node& badge, NumberBar* digits, int vip_level) {
  badge.SetVisible(vip_level > 0);
  if (digits == nullptr) return;
  digits->SetVisible(vip_level > 0);
  digits->SetNumber(vip_level);
}

ItemDataWrapper Bound(int item_id, int64_t num) {
  return {.item_id = item_id, .num = num, .is_bind = 1};
}

}  // namespace

// ---- A ranking row ----

Field1v1YinXiongItem::Field1v1YinXiongItem() = default;

Field1v1YinXiongItem::~Field1v1YinXiongItem() = default;

void Field1v1YinXiongItem::CreateChild() {
  vip_ = VipDigits(GetNode("img_vip"));
  GetNode("img_look").SetZOrder(2);
  OnClick("img_look", [this] { OnClickLook(); });
  OnClick("btn_tiaozhan", [this] { OnClickTiaoZhan(); });
  // Gives the row its unselected background before any data has come.
  OnSelectChange(false);
}

// A row can be filled again with another entry, so both branches set or clear lbl_rank. Rank 2
// shows the medal picture with 2 on label_rank and leaves lbl_rank blank; rank 7 hides both medal
// parts and writes 7 to lbl_rank.
void Field1v1YinXiongItem::OnFlush() {
  if (!HasData()) return;
  const ChallengeFieldRankEntry& entry = GetData();
  // The name goes inside markup, so it is escaped first; otherwise braces or tags in a player's
  // name would be read as formatting.
  Rich("rich_name")
      .Set(Format("<font size='%d'>{wordcolor;%s;%s}</font>", kNameSize, kNameColor,
                  EscapeMarkup(entry.target_name)));
  const bool medal = IsMedalRank(entry.rank);
  Show("img_rank_medal", medal);
  Show("label_rank", medal);
  if (medal) {
    Image("img_rank_medal").SetPicture(MedalPicture(entry.rank));
    Text("label_rank").Set(Format("%d", entry.rank));
    Text("lbl_rank").Set("");
  } else {
    Text("lbl_rank").Set(Format("%d", entry.rank));
  }
  Text("label_zhanli_num").Set(Format("%d", entry.capability));
  ShowVip(GetNode("img_vip"), vip_.Get(), entry.vip_level);
  // The stripe depends on the row's index, so the background is chosen again at each flush,
  // keeping the selected state.
  OnSelectChange(IsSelect());
}

// Selection wins over the stripe. Unselected rows alternate: even indexes take img9_200, odd ones
// img9_199.
void Field1v1YinXiongItem::OnSelectChange(bool selected) {
  const char* picture = selected ? "img9_201" : (GetIndex() % 2 == 0 ? "img9_200" : "img9_199");
  Image("img9_item_bg").SetPicture(ResPath::GetCommon(picture));
}

// Robots and the player's own row end in a notice; for anyone else the lookup opens by user id.
void Field1v1YinXiongItem::OnClickLook() {
  if (!HasData()) return;
  const ChallengeFieldRankEntry& entry = GetData();
  if (entry.is_robot == 1) {
    SysMsgCtrl::ErrorRemind(Lang("Field1v1", "OtherErrors"));
    return;
  }
  if (entry.user_id == RoleData::Vo().role_id) {
    SysMsgCtrl::ErrorRemind(Lang("Field1v1", "OtherErrors1"));
    return;
  }
  LookupSeams::Instance().open_with_uid(entry.user_id, LookupSeams::kLastPage);
}

// The checks run in a fixed order and the first that fails decides the notice: own rank,
// cool-down, own row, then challenges left. Before the player's own info has arrived the tap does
// nothing.
void Field1v1YinXiongItem::OnClickTiaoZhan() {
  const Field1v1Data& data = Field1v1Ctrl::Instance().Data();
  const std::optional<ChallengeFieldUserInfo>& info = data.GetUserinfo();
  if (!HasData() || !info) return;
  const ChallengeFieldRankEntry& entry = GetData();
  // This tests the player's own rank, not the row's: at rank 100 the tap goes on, at 101 it is
  // refused whichever row was tapped.
  if (info->rank > kChallengingRanks) {
    SysMsgCtrl::ErrorRemind(Lang("Field1v1", "OtherErrors3"));
    return;
  }
  if (data.GetChallengeFlag() == Field1v1Data::kChallengeLocked) {
    SysMsgCtrl::ErrorRemind(Lang("Field1v1", "ReduceCDTips"));
    return;
  }
  if (entry.user_id == RoleData::Vo().role_id) {
    SysMsgCtrl::ErrorRemind(Lang("Field1v1", "OtherErrors2"));
    return;
  }
  // The request goes out with automatic buying off, and just while a challenge is left. With none
  // left the buy dialog opens instead, held by this row through alert_.
  if (data.GetResidueTiaoZhanNum() > 0) {
    Field1v1Ctrl::ResetFieldFightReq({.is_auto_buy = 0, .opponent_uid = entry.user_id});
    return;
  }
  Field1v1Ctrl::OpenBuyDialog(alert_);
}

// ---- A ranked player's figure ----

void Field1v1RoleItemYx::CreateChild() {
  role_ = Place<RoleDisplay>("ph_role_yx");
  NumberBar& rank = Place<NumberBar>("ph_rank_yx", kFigureRankDigits);
  rank.SetSpace(-2);
  rank.SetGravity(NumberBarGravity::Center);
  rank_ = rank;
}

void Field1v1RoleItemYx::OnFlush() {
  if (!HasData()) return;
  const Field1v1Data& data = Field1v1Ctrl::Instance().Data();
  const int64_t uid = GetData();
  const RoleVo& own = RoleData::Vo();
  // The player's own figure comes from the live role data; other players need a record in the
  // arena data.
  const RoleVo* record = uid == own.role_id ? &own : data.GetRoleInfoByUid(uid);
  // Set before the record check, so an id of 0 hides the figure even when no record is found.
  SetVisible(uid != 0);
  if (record == nullptr) return;
  Rich("rich_name_yx")
      .Set(Format("<font size='%d'>{wordcolor;%s;%s}</font>", kFigureNameSize, kNameColor,
                  EscapeMarkup(record->role_name)));
  if (role_) role_->SetRoleVo(*record);
  if (rank_) rank_->SetNumber(data.GetRankByUid(uid));
}

// ---- The ranking window ----

Field1v1YinXiongView::Field1v1YinXiongView(const Field1v1Data& data)
    : XuiBaseView({.name = "Field1v1YinXiongView",
                   .view_name = std::string(GuideModuleName::ActJjc),
                   .title = Lang("Field1v1", "YingXionBangTitle"),
                   .config_tab = {{"field1v1_ui_cfg", "layout_field1v1_yx"}},
                   .texture_path_list = {"res/xui/rank.png", "res/xui/baby.png"},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data) {}

Field1v1YinXiongView::~Field1v1YinXiongView() = default;

void Field1v1YinXiongView::LoadCallBack(int, int loaded_times) {
  // The layout counts its places from 1, so cells_[0] sits at ph_show_1 and cells_[1] at
  // ph_show_2.
  for (size_t k = 0; k < cells_.size(); ++k) {
    cells_[k] = Place<BaseCell>(Format("ph_show_%d", static_cast<int>(k) + 1));
  }
  OnClick("btn_yx_help", [] { Field1v1Ctrl::OpenYingXionTipPopPanel(); });
  OnClick("btn_yx_lingqu", [] { Field1v1Ctrl::ReqGetShengWang(); });
  OnClick("layout_reward", [] { Field1v1Ctrl::Instance().OpenRewardInfo(); });
  // A later load sets the cells and taps above again but does not build a second list.
  if (loaded_times > 1) return;
  list_ = Place<ListView<Field1v1YinXiongItem>>("ph_yx_list");
  Flush();
}

void Field1v1YinXiongView::ShowIndexCallBack(int) {
  // The ranking asked for on opening may come after the window shows: the first row it brings is
  // chosen then.
  select_first_ = true;
  SelectFirstRow();
}

void Field1v1YinXiongView::SelectFirstRow() {
  // The flag stays up while the list is missing or empty, so the next flush tries again. Once a
  // row has been chosen, later flushes leave the choice alone until the window is shown anew.
  if (!list_ || !select_first_ || list_->GetCount() == 0) return;
  select_first_ = false;
  // List indexes start at 1 here, unlike the cells array.
  list_->SelectIndex(1);
  list_->JumpToIndex(1);
}

void Field1v1YinXiongView::OnFlush(const FlushRequests&, int) {
  // An empty ranking leaves the list as it stands. Any other puts in the new rows and returns the
  // list to its top.
  if (list_ && !data_.GetRankinfo().empty()) {
    list_->JumpToIndex(1);
    list_->SetDataList(data_.GetRankinfo());
    list_->JumpToIndex(1);
    SelectFirstRow();
  }
  const std::optional<ChallengeFieldUserInfo>& info = data_.GetUserinfo();
  // The ranking above needs no user info, but everything below describes the player and waits for
  // it.
  if (!info) return;
  // One flag drives both the tip and the button, so the fetch can be pressed only while a reward
  // is waiting.
  const bool waiting = data_.Get1v1DayRewardRemind() == 1;
  Show("img_yx_btntips", waiting);
  Button("btn_yx_lingqu").SetEnabled(waiting);
  // A position that no bracket holds pays nothing: both cells show 0.
  const ChallengeFieldRankRewardRow* next =
      Field1v1Data::GetNextJieShuanShengWangByRank(info->rank_pos);
  // Must be a named object that outlives the uses of pay, since pay refers to it when no bracket
  // is found.
  const ChallengeFieldRankRewardRow none;
  const ChallengeFieldRankRewardRow& pay = next ? *next : none;
  if (BaseCell* honour = cells_[0].Get()) {
    honour->SetData(Bound(COMMON_CONSTS::VIRTUAL_ITEM_HORNOR, pay.reward_shengwang));
  }
  if (BaseCell* coin = cells_[1].Get()) {
    coin->SetData(Bound(COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN, pay.reward_coin));
  }
  // The standing shows rank, while the bracket above was looked up by rank_pos; the two fields are
  // not interchangeable.
  ShowOwnRank(info->rank);
  const RoleVo& own = RoleData::Vo();
  Text("label_my_name").Set(own.role_name);
  Text("label_my_zl").Set(Format("%d", own.capability));
  ShowOwnVip();
}

// Unlike a ranking row, a medal here stands without a number: rank 3 shows its medal and empties
// the label, rank 4 hides the medal and writes 4.
void Field1v1YinXiongView::ShowOwnRank(int rank) {
  const bool medal = IsMedalRank(rank);
  Show("img_my_medal", medal);
  if (medal) Image("img_my_medal").SetPicture(MedalPicture(rank));
  Text("label_my_rank").Set(medal ? std::string() : Format("%d", rank));
}

void Field1v1YinXiongView::ShowOwnVip() {
  Node& badge = GetNode("layout_field1v1_yx/img_vip");
  // The window flushes many times over one badge, so the digits are made once and reused.
  // ReleaseCallBack clears the handle, which lets the next badge get digits of its own.
  if (!vip_) vip_ = VipDigits(badge);
  ShowVip(badge, vip_.Get(), RoleData::Vo().vip_level);
}

void Field1v1YinXiongView::ReleaseCallBack() {
  cells_ = {};
  list_ = {};
  vip_ = {};
}

// ---- The rank-reward window ----

void Field1v1RewardInfoItem::CreateChild() {
  for (size_t k = 0; k < cells_.size(); ++k) {
    cells_[k] = Place<BaseCell>(Format("ph_show_%d", static_cast<int>(k) + 1));
  }
}

// Positions show counted from 1.
void Field1v1RewardInfoItem::OnFlush() {
  if (!HasData()) return;
  const ChallengeFieldRankRewardRow& row = GetData().row;
  const auto place = [](int pos) { return Lang("GuildAnswer", "AnswerPlace", pos + 1); };
  std::string text;
  // Tested first, so the last bracket shows its lower bound alone, whatever its upper one: a
  // minimum of 500 passes 501. Otherwise a bracket from 0 to 0 gives the single place 1, and one
  // from 3 to 9 gives places 4 and 10 joined by a dash.
  if (GetData().is_last) {
    text = Lang("Answer", "AnswerRank", int64_t{row.min_rank_pos} + 1);
  } else if (row.min_rank_pos == row.max_rank_pos) {
    text = place(row.min_rank_pos);
  } else {
    text = place(row.min_rank_pos) + "-" + place(row.max_rank_pos);
  }
  Text("lbl_rank").Set(text);
  if (BaseCell* honour = cells_[0].Get()) {
    honour->SetData(Bound(COMMON_CONSTS::VIRTUAL_ITEM_HORNOR, row.reward_shengwang));
  }
  if (BaseCell* coin = cells_[1].Get()) {
    coin->SetData(Bound(COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN, row.reward_coin));
  }
}

Field1v1RewardInfoView::Field1v1RewardInfoView()
    : XuiBaseView({.name = "Field1v1RewardInfoView",
                   .view_name = std::string(GuideModuleName::ActJjc),
                   .title = Lang("Field1v1", "RankRewards"),
                   .config_tab = {{"field1v1_ui_cfg", "layout_field1v1_reward"}},
                   .texture_path_list = {"res/xui/rank.png", "res/xui/zhuzaishendian.png"},
                   .is_modal = true,
                   .is_async_load = false}) {}

void Field1v1RewardInfoView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<Field1v1RewardInfoItem>>("ph_item_list");
  // The order is raised relative to its present value, so repeating this on the same button would
  // add another 10; the early return above keeps it to the first load.
  if (Node* close = FindNode("btn_close_window")) close->SetZOrder(close->ZOrder() + 10);
}

void Field1v1RewardInfoView::OnFlush(const FlushRequests&, int) {
  if (!list_) return;
  const std::vector<ChallengeFieldRankRewardRow>& rows = Field1v1Data::GetRankRewardCfb();
  std::vector<Field1v1RewardRow> list;
  for (size_t k = 0; k < rows.size(); ++k) {
    // Last means last in table order, so the table has to end with the lowest bracket. With five
    // rows k = 4 is marked; comparing k + 1 also avoids subtracting from an unsigned size.
    list.push_back({.row = rows[k], .is_last = k + 1 == rows.size()});
  }
  list_->SetDataList(std::move(list));
  list_->JumpToIndex(1);
}

}  // namespace corvanth
