/*
 * Draws the tower board, sends draws and claims to the server, and plays the highlight walk of a
 * single draw. A press on a draw button asks for confirmation before the request goes out, and the
 * board changes when the server's answer flushes the window. A single draw's answer starts a
 * timer-driven walk that ends in a refresh, while a state record updates the draw count and, when
 * marked as needed, the cells and rewards. Sprites and item cells are keyed by board number.
 */
#include "features/events/light_tower/light_tower_view.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/light_tower/light_tower_ctrl.h"
#include "features/events/light_tower/light_tower_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "protocol/activity_type.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using namespace RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE;

constexpr int kLayers = LightTowerData::kLayers;
constexpr int kCells = LightTowerData::kCells;
constexpr std::string_view kTimeLeftKey = "light_tower_down";
constexpr int kSuccessEffect = 109;
constexpr float kSuccessScale = 1.22F;
constexpr int kGlowEffect = 3042;
constexpr double kGlowFrameTime = 0.15;
constexpr Vec2 kGlowScale{0.95F, 0.9F};
constexpr int kTenDraws = 10;
constexpr int kFewestTurns = 2;
constexpr int kMostTurns = 3;

std::string CellNode(int layer, int cell) { return Format("ph_layer_%d_cell_%d", layer, cell); }

// Reverses BoardNumber. One is taken off first so that a layer's last cell stays in it: kCells
// gives (1, kCells) and kCells + 1 gives (2, 1).
std::pair<int, int> LayerCellOf(int board_number) {
  return {(board_number - 1) / kCells + 1, (board_number - 1) % kCells + 1};
}

Vec2 CentreOf(const Node& node) {
  return {node.ContentSize().width / 2, node.ContentSize().height / 2};
}

}  // namespace

LightTowerView::LightTowerView(LightTowerData& data)
    : XuiBaseView({.name = "LightTowerView",
                   .title = Lang("LightTower", "Title"),
                   .config_tab = {{"lighttower_ui_cfg", 1}},
                   .texture_path_list = {"res/xui/lighttower.png"},
                   .is_modal = true}),
      data_(data) {}

LightTowerView::~LightTowerView() = default;

std::optional<int> LightTowerView::HighlightCell() const {
  return highlight_shown_ ? highlight_ : std::nullopt;
}

void LightTowerView::LoadCallBack(int, int loaded_times) {
  // What follows creates nodes and handlers, and a repeated load would add them again.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetLightTower("title"));
  OnClick("btn_seek_one", [this] { Confirm(1); });
  OnClick("btn_seek_ten", [this] { Confirm(kTenDraws); });
  OnClick("btn_reward_seek", [] { LightTowerCtrl::Instance().OpenExchangeView(); });
  OnClick("btn_tips", [] {
    DescTip::SetContent(Lang("LightTower", "TipsContent"), Lang("LightTower", "TipsTitle"));
  });
  OnClick("btn_check", [this] {
    // The flag takes the mark's visibility before the flip, so it is the opposite of what is shown
    // afterwards: a visible mark means btn_check_ is false, and StartWalk then skips the walk.
    btn_check_ = GetNode("img_check").IsVisible();
    Show("img_check", !btn_check_);
  });
  AnimateSprite& glow = RenderUnit::CreateEffect(kGlowEffect, GetNode("btn_reward_seek"),
                                                 {.frame_interval = kGlowFrameTime});
  glow.SetScale(kGlowScale);
  glow.SetVisible(false);
  reward_seek_effect_ = glow;
  Show("img_check", false);
  Text("lable_consume_gold_one")
      .Set(Lang("LightTower", "LabelConsumeGold", data_.GetSeekConsume(1)));
  Text("lable_consume_gold_ten")
      .Set(Lang("LightTower", "LabelConsumeGold", data_.GetSeekConsume(kTenDraws)));
  BuildCollects();
  BuildBoard();
  const auto [layer, cell] = data_.GetSeekResultItemIndex();
  MoveHighlight(LightTowerData::BoardNumber(layer, cell));
  StartTimeLeft();
}

void LightTowerView::BuildCollects() {
  for (int layer = 1; layer <= kLayers; ++layer) {
    BaseCell& cell = Place<BaseCell>(Format("ph_collect_item_%d", layer));
    cell.SetData(data_.GetCollectItemListByLayer(layer));
    cell.AddClickEventListener([this, layer] { OnClickCollect(layer); });
    collect_list_[static_cast<size_t>(layer - 1)] = cell;
  }
}

void LightTowerView::BuildBoard() {
  for (int layer = 1; layer <= kLayers; ++layer) {
    for (int index = 1; index <= kCells; ++index) {
      const int number = LightTowerData::BoardNumber(layer, index);
      Node* place = FindNode(CellNode(layer, index));
      if (!place) continue;
      // Jump cells get a selection frame too, because a walk that changes layer stops on one.
      Sprite& select = RenderUnit::CreateImageInLayout(CentreOf(*place),
                                                       "res/xui/common/cell_select_bg.png", *place);
      select.SetVisible(false);
      select_effects_[number] = select;
      const LightTowerCellRow* row = data_.CellAt(number);
      if (!row) continue;
      if (row->IsJump()) {
        RenderUnit::CreateImageInLayout(CentreOf(*place), "res/xui/common/cell_100.png", *place, 1);
        if (row->goto_layer) {
          RenderUnit::CreateImageInLayout(
              CentreOf(*place),
              Format("res/xui/lighttower/img_label_layer_%d.png", *row->goto_layer), *place, 2);
        }
        // A jump cell is left out of seek_item_list_, so RedrawCells does not gray it.
        continue;
      }
      BaseCell& cell = Place<BaseCell>(CellNode(layer, index));
      cell.SetData(row->reward_item);
      seek_item_list_[number] = cell;
    }
  }
  RedrawCells();
}

void LightTowerView::OpenCallBack() {
  // Makes the next full flush redraw the whole board, even when the last draw was a single one.
  need_flush_ = true;
  LightTowerCtrl::SendOpera(RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_INFO);
  StartTimeLeft();
}

void LightTowerView::OnFlush(const FlushRequests& requests, int) {
  if (requests.All() || requests.Has(kFlushAllKey)) OnFlushAll();
  if (!requests.Has(kFlushLottery)) return;
  if (data_.GetSeekType() == 1) return StartWalk();
  FinalRefresh(false);
}

void LightTowerView::OnFlushAll() {
  // After a single draw the record may already hold the new cell, so redrawing here would give the
  // result away before the walk arrives; FinalRefresh redraws then. A ten-draw has no walk and is
  // shown at once.
  if (need_flush_ || data_.GetSeekType() == kTenDraws) {
    MarkPosition(false);
    RedrawCells();
    RedrawCollects();
  }
  // Set by a claim, which changes the rewards but not the cells, so the rewards are redrawn even
  // after a single draw.
  if (need_flush_collect_) {
    RedrawCollects();
    need_flush_collect_ = false;
  }
  Text("lable_seek_time").Set(Format("%d", data_.GetServerDrawTotalTimes()));
  need_flush_ = false;
  if (AnimateSprite* glow = reward_seek_effect_.Get()) {
    glow->SetVisible(data_.CheckCanReceiveServerRewardNum() > 0);
  }
}

void LightTowerView::Confirm(int count) {
  if (!alert_) {
    alert_ = std::make_unique<Alert>();
    alert_->SetShowCheckBox(true);
  }
  alert_->SetLableString(Lang("LightTower", "LabelIsConsumeGold", data_.GetSeekConsume(count)));
  // The alert is reused, so its action is replaced to carry this press's count.
  alert_->SetOkFunc([this, count] { Draw(count); });
  alert_->Open();
}

// The server decides whether the draw is made: neither gold nor room is checked here.
void LightTowerView::Draw(int count) {
  if (AnimateSprite* mark = cell_eff_.Get()) mark->SetVisible(false);
  LightTowerCtrl::SendOpera(RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_DRAW, count);
}

void LightTowerView::StartWalk() {
  if (select_effects_.empty()) return;
  // A walk that still runs ends here, so that one timer drives the highlight.
  CancelTimers();
  walk_.reset();
  // Tested before asking for the walk, which for such a draw would come back as a default one at
  // board number 1. The refresh also enables the buttons again if the walk cut short above had
  // disabled them.
  if (!data_.LastDrawIsOnTower()) {
    WarningLog("[LightTowerView] a draw names a cell off the tower");
    return FinalRefresh(true);
  }
  ShowHighlight(true);
  SetButtonsEnabled(false);
  const LightTowerSeek seek = data_.GetSeekItemIndex();
  if (!btn_check_) {
    MoveHighlight(seek.target);
    SetButtonsEnabled(true);
    ShowHighlight(false);
    FinalRefresh(false);
    return;
  }
  const int turns = SharedRandom::Instance().Int(kFewestTurns, kMostTurns);
  walk_.emplace(seek.start, seek.target, seek.first, kCells, turns);
  jump_ = {seek.jumped, seek.jump_layer};
  rotate_timer_ = GlobalTimerQuest::AddDelayTimer([this] { Tick(); }, LightTowerWalk::kFirstWait);
}

void LightTowerView::Tick() {
  if (!walk_) return;
  if (const std::optional<LightTowerWalk::Move> move = walk_->Next()) {
    MoveHighlight(move->cell);
    rotate_timer_ = GlobalTimerQuest::AddDelayTimer([this] { Tick(); }, move->wait);
    return;
  }
  EndWalk();
}

// After a jump the highlight rests on the jump cell, with the buttons still disabled, until the
// delayed refresh moves it to the new layer, hides it and enables them. Without a jump the refresh
// comes at once and the highlight stays visible.
void LightTowerView::EndWalk() {
  MoveHighlight(walk_->Target());
  walk_.reset();
  // Must come before flush_timer_ is set below, or it would cancel the delayed refresh.
  CancelTimers();
  if (jump_.first) {
    SysMsgCtrl::FloatingLabel(Lang("LightTower", "LabelJump", jump_.second));
    flush_timer_ =
        GlobalTimerQuest::AddDelayTimer([this] { FinalRefresh(true); }, kJumpRefreshDelay);
    return;
  }
  FinalRefresh(false);
  SetButtonsEnabled(true);
}

void LightTowerView::FinalRefresh(bool ending) {
  MarkPosition(ending);
  RedrawCells();
  RedrawCollects();
}

// Moves the success mark, the layer shading and the highlight to the recorded position. When
// ending is true it also hides the highlight and gives the buttons back, as a jump or a draw off
// the tower needs.
void LightTowerView::MarkPosition(bool ending) {
  const auto [layer, cell] = data_.GetSeekResultItemIndex();
  const int number = LightTowerData::BoardNumber(layer, cell);
  const LightTowerCellRow* row = data_.CellAt(number);
  Node* place = FindNode(CellNode(layer, cell));
  // With no record the position defaults to (1, 1), so the mark also needs an explored cell; a
  // jump cell gets none.
  if (row && !row->IsJump() && data_.CheckIsSeek() && place) {
    if (BaseCell* item = seek_item_list_[number].Get()) item->SetGray(false);
    if (AnimateSprite* old = cell_eff_.Get()) old->RemoveFromParent();
    AnimateSprite& mark = RenderUnit::CreateEffect(kSuccessEffect, *place, {.z_order = 50});
    mark.SetScale(kSuccessScale);
    cell_eff_ = mark;
  }
  for (int each = 1; each <= kLayers; ++each) {
    GetNode(Format("img_layer_%d", each)).SetGray(each != layer);
    GetNode(Format("img_layer_num_%d", each)).SetGray(each != layer);
  }
  MoveHighlight(number);
  if (!ending) return;
  SetButtonsEnabled(true);
  ShowHighlight(false);
}

void LightTowerView::RedrawCells() {
  for (const auto& [number, handle] : seek_item_list_) {
    BaseCell* cell = handle.Get();
    if (!cell) continue;
    const auto [layer, index] = LayerCellOf(number);
    cell->SetGray(data_.CheckItemIsSeeked(layer, index) == 0);
  }
}

void LightTowerView::RedrawCollects() {
  for (int layer = 1; layer <= kLayers; ++layer) {
    const std::optional<LightTowerCollectState> state = data_.CheckIsCanReceiveCollect(layer);
    BaseCell* cell = collect_list_[static_cast<size_t>(layer - 1)].Get();
    if (!state || !cell) continue;
    Text(Format("lable_receive_tip_%d", layer)).Set(state->label);
    // Gray covers both claimed rewards and those not yet earned. Tips are off just while a reward
    // can be claimed, when a click sends the claim instead.
    cell->SetGray(!state->can);
    cell->SetIsShowTips(!state->can);
  }
}

void LightTowerView::OnClickCollect(int layer) {
  const std::optional<LightTowerCollectState> state = data_.CheckIsCanReceiveCollect(layer);
  if (!state || !state->can) return;
  // Set before the request so that the answer's flush redraws the rewards. The server counts
  // layers from 0: layer 3 is sent as 2.
  need_flush_collect_ = true;
  LightTowerCtrl::SendOpera(RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_FETCH_EXTERN_REWARD, layer - 1);
}

void LightTowerView::MoveHighlight(int board_number) {
  if (highlight_) {
    if (Sprite* old = select_effects_[*highlight_].Get()) old->SetVisible(false);
  }
  highlight_ = board_number;
  // A hidden highlight still moves, and ShowHighlight later shows it at its latest place.
  if (Sprite* now = select_effects_[board_number].Get()) now->SetVisible(highlight_shown_);
}

void LightTowerView::ShowHighlight(bool shown) {
  highlight_shown_ = shown;
  if (highlight_) {
    if (Sprite* now = select_effects_[*highlight_].Get()) now->SetVisible(shown);
  }
}

void LightTowerView::SetButtonsEnabled(bool enabled) {
  for (const std::string_view name : {"btn_reward_seek", "btn_seek_one", "btn_seek_ten"}) {
    Button(name).SetEnabled(enabled);
  }
}

void LightTowerView::StartTimeLeft() {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_LIGHTTOWER);
  // For an open activity with next_time 5000 at server second 4400 this is 600, and 45 seconds on
  // the label is given 555. A closed one gives 0.
  const double left = status && status->status == ACTIVITY_STATUS::OPEN && status->next_time
                          ? static_cast<double>(*status->next_time) -
                                static_cast<double>(TimeCtrl::GetServerSeconds())
                          : 0;
  if (!IsLoaded()) return;
  Text("lable_countdown_time").Set(TimeUtil::FormatSecond2Str(std::max(left, 0.0)));
  // With no time left, a count-down still running under this key has to go, or it would overwrite
  // the zero just written.
  if (left <= 0) return CountDownManager::RemoveCountDown(kTimeLeftKey);
  UntilClose() += CountDownManager::AddCountDown(
      kTimeLeftKey,
      {.total_time = left,
       .on_update =
           [this, left](double elapsed, double) {
             Text("lable_countdown_time")
                 .Set(TimeUtil::FormatSecond2Str(std::max(left - elapsed, 0.0)));
           },
       .on_complete = [this] { Text("lable_countdown_time").Set(TimeUtil::FormatSecond2Str(0)); }});
}

void LightTowerView::CancelTimers() {
  rotate_timer_.Reset();
  flush_timer_.Reset();
}

void LightTowerView::CloseCallBack(CloseReason) {
  CountDownManager::RemoveCountDown(kTimeLeftKey);
  if (alert_) alert_->ClearCheckHook();
}

void LightTowerView::ReleaseCallBack() {
  // The timers go first, as their callbacks use the walk and the maps cleared below.
  CancelTimers();
  walk_.reset();
  seek_item_list_.clear();
  select_effects_.clear();
  collect_list_ = {};
  highlight_.reset();
  highlight_shown_ = false;
  alert_.reset();
  // A rebuilt panel starts with nothing drawn and its check mark hidden, which these defaults
  // match.
  need_flush_ = true;
  need_flush_collect_ = false;
  btn_check_ = true;
}

}  // namespace corvanth
