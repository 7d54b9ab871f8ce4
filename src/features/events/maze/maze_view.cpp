#include "features/events/maze/maze_view.h"

#include <cmath>

#include "base/format.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "features/common/items/base_cell.h"
#include "features/common/roles/role_display.h"
#include "features/events/maze/maze_a_star_logic.h"
#include "features/events/maze/maze_ctrl.h"
#include "features/events/maze/maze_tip.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_catalogue.h"
#include "player/role/role_data.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr int kItemCellZ = 100;
constexpr int kScoreGlowEffect = 3074;
constexpr int kMoveTag = 7;
constexpr float kEnergyIconGap = 34;
constexpr float kArrowShown = 0;
constexpr float kArrowHidden = 180;
constexpr int kShowItems = 3;

// The board layer's own box is smaller than the diamond of its cells: this takes touches over all
// of them, in the layer's own space, so that the hit areas stay the layer's.
class BoardTouchPad : public Node {
 public:
  explicit BoardTouchPad(Rect area) : area_(area) {}
  bool HitTest(Vec2 local) const override { return area_.Contains(local); }

 private:
  Rect area_;
};

// The cells' diamonds reach this far beyond the layer's box.
constexpr float kPadMargin = 90;

// Depth of the cell item (x, y): front rows lie over back ones.
int TargetDepth(int x, int y) { return MAZE_TARGET_Z + x - y * (y + 1) / 2; }

}  // namespace

MazeView::MazeView(MazeCtrl& ctrl)
    : XuiBaseView({.name = "MazeView",
                   .view_name = std::string(GuideModuleName::ActMaze),
                   .title = Lang("Maze", "Title"),
                   .config_tab = {{"maze_ui_cfg", 1}},
                   .texture_path_list = {"res/xui/maze.png", "res/xui/mainui.png"},
                   .is_modal = true}),
      ctrl_(ctrl) {}

MazeView::~MazeView() = default;

MazeData& MazeView::Data() const { return ctrl_.Data(); }

std::optional<MazeCell> MazeView::PickCell(Vec2 board_point) {
  const double px = board_point.x + MAZE_OFFSET_X;
  const double py = board_point.y + MAZE_OFFSET_Y;
  const auto x = static_cast<int>(std::floor(px / MAZE_TARGET_W - py / MAZE_TARGET_H));
  const auto y = static_cast<int>(std::floor(px / MAZE_TARGET_W + py / MAZE_TARGET_H)) + 1;
  if (!MazeData::OnBoard(x, y)) return std::nullopt;
  return MazeCell{x, y};
}

int MazeView::FacingOf(MazeCell from, MazeCell to) {
  if (to.x == from.x) return to.y > from.y ? GameMath::DirRight : GameMath::DirLeft;
  if (to.y == from.y) return to.x > from.x ? GameMath::DirDown : GameMath::DirUp;
  if (to.x < from.x) return to.y < from.y ? GameMath::DirLeft : GameMath::DirUp;
  return to.y < from.y ? GameMath::DirDown : GameMath::DirRight;
}

MazeTargetRender* MazeView::TargetAt(int x, int y) const {
  if (!MazeData::OnBoard(x, y)) return nullptr;
  return target_list_[x][y].Get();
}

MazeCell MazeView::WalkTarget() const {
  const auto [x, y] = Data().GetTargetXY();
  return {x, y};
}

Vec2 MazeView::BoardPointOf(MazeCell cell) const {
  const MazeTargetRender* target = TargetAt(cell.x, cell.y);
  return target ? target->BoardPoint() : Vec2{};
}

// ---- Building ----

void MazeView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetMazeResPath("t_migongxunbao"));
  Show("layout_history", false);
  GetNode("img_arrow").SetRotation(kArrowHidden);
  Node& board = GetNode("layout_targets");
  const Size size = board.ContentSize();
  auto& pad = board.AddChild(
      std::make_unique<BoardTouchPad>(Rect(-kPadMargin, -kPadMargin, size.width + 2 * kPadMargin,
                                           size.height + 2 * kPadMargin)),
      0);
  pad.SetAnchor(kAnchorBottomLeft);
  pad.SetContentSize(size);
  pad.SetOnTouch([this](const Touch& touch) { OnBoardTouch(touch); });
  OnClick("layout_btn_integral", [this] { ctrl_.OpenIntegral(); });
  OnClick("btn_help", [] { DescTip::SetContent(Lang("Maze", "Tip"), Lang("Maze", "TipTitle")); });
  OnClick("layout_btn_history", [this] { ToggleHistory(); });
  const MazeVo& vo = Data().GetMazeVo();
  cur_target_ = {vo.curr_x, vo.curr_y};
  Data().SetTargetXY(vo.curr_x, vo.curr_y);
  BuildTargets();
  BuildHero();
  BuildShowItems();
  BuildHistory();
}

void MazeView::BuildTargets() {
  Node& board = GetNode("layout_targets");
  MazeCells& cells = Data().GetTargetData();
  for (int x = 0; x < ONE_SIDE_COUNT; ++x) {
    for (int y = 0; y < ONE_SIDE_COUNT; ++y) {
      Node* placeholder = FindNode(Format("ph_%d_%d", x, y));
      if (target_list_[x][y] || placeholder == nullptr) continue;
      MazeTargetVo& cell = cells[x][y];
      cell.target_x = x;
      cell.target_y = y;
      auto& target = board.AddChild(
          std::make_unique<MazeTargetRender>(cell, board, placeholder->ContentSize()),
          TargetDepth(x, y));
      target.SetPosition(placeholder->Position());
      target.Reset();
      target_list_[x][y] = target;
    }
  }
}

void MazeView::BuildHero() {
  if (hero_model_) return;
  auto& hero = GetNode("layout_targets").AddChild(std::make_unique<RoleDisplay>(), MAZE_HERO_Z);
  hero.SetIsShowBigDispaly(false);
  hero.FollowMainRole();
  hero_model_ = hero;
  PlaceHero();
}

void MazeView::PlaceHero() {
  if (!hero_model_) return;
  const MazeVo& vo = Data().GetMazeVo();
  hero_model_->SetPosition(BoardPointOf({vo.curr_x, vo.curr_y}));
}

void MazeView::BuildShowItems() {
  const MazeOtherRow& other = Data().GetOtherConfig();
  if (other.box_item_id == 0 && other.item1 == 0) return;
  const std::vector<int> items = Data().ShowItems();
  for (int i = 0; i < kShowItems && i < static_cast<int>(items.size()); ++i) {
    BaseCell& cell = Place<BaseCell>(Format("ph_item_%d", i + 1));
    cell.SetZOrder(kItemCellZ);
    cell.SetData({.item_id = items[i], .num = 1});
    show_item_list_.emplace_back(cell);
  }
}

void MazeView::BuildHistory() {
  auto& list = Place<ListView<MazeResultRecord>>(
      "ph_list_history", [](BaseRender<MazeResultRecord>& row, const MazeResultRecord& entry) {
        const std::string text = LangAt("Maze", "ResultStr", entry.result);
        row.Rich("rich_text").Set(Format("%s x%d", text, entry.num));
      });
  list_history_ = list;
  FlushHistory();
}

void MazeView::ToggleHistory() {
  const bool shown = !GetNode("layout_history").IsVisible();
  Show("layout_history", shown);
  GetNode("img_arrow").SetRotation(shown ? kArrowShown : kArrowHidden);
}

// ---- Taps ----

void MazeView::OnBoardTouch(const Touch& touch) {
  const Vec2 local = GetNode("layout_targets").ConvertFromScreen(touch.location);
  const std::optional<MazeCell> cell = PickCell(local);
  if (cell && TargetAt(cell->x, cell->y)) OnTargetTap(*cell);
}

// One tap waits while a leg of the walk plays; any further one is dropped.
void MazeView::OnTargetTap(MazeCell cell) {
  if (!click_targets_) click_targets_ = cell;
  if (!is_runcomplete_) TakeQueue();
}

void MazeView::TakeQueue() {
  if (!click_targets_) return;
  const MazeCell cell = *click_targets_;
  click_targets_.reset();
  if (is_auto_run_ || click_target_ == cell) return;
  click_target_ = cell;
  const int state = Data().GetTargetData()[cell.x][cell.y].state;
  if (Data().GetDayCounter() <= 0 && MazeData::Blocks(state)) {
    is_auto_run_ = true;
    return OpenPurchaseOffer();
  }
  paths_.clear();
  MazeCtrl::SendMoveMaze(cell.x, cell.y);
}

// A move with no price is asked for at once; the server says whether it can be bought.
void MazeView::OpenPurchaseOffer() {
  const int price = Data().GetBuyTimesNeedGold();
  if (price == 0) return Purchase(0);
  const std::string text = Lang("Activity", "BuyAction", price);
  if (!pop_alert_) {
    pop_alert_ = std::make_unique<Alert>(AlertOptions{
        .has_check_box = true, .is_checked = false, .check_text = Lang("Common", "DontTip")});
    pop_alert_->SetCancelFunc([this] { EndPurchase(); });
    pop_alert_->SetCloseFunc([this] { EndPurchase(); });
  }
  pop_alert_->SetOkFunc([this, price] { Purchase(price); });
  pop_alert_->SetLableString(text);
  pop_alert_->Open();
}

// The request goes out either way and the server answers it. Short of gold, nothing waits for a
// board: the tapped cell is forgotten. The plain rule would keep a purchase pending until the
// window closes when no purchase board comes; a refusal (no purchases left, the gold spent
// meanwhile) would then drop every tap on the board for good, a dead window. So the wait ends
// after a while, and at once on a board of another reason, which says that the purchase was not
// made.
void MazeView::Purchase(int price) {
  const bool affordable = RoleData::GetIsEnoughAllGold(price);
  MazeCtrl::SendBuyMaze();
  if (!affordable) return EndPurchase();
  purchase_wait_ = GlobalTimerQuest::AddDelayTimer([this] { EndPurchase(); }, kPurchaseWait);
}

void MazeView::EndPurchase() {
  is_auto_run_ = false;
  click_target_.reset();
  purchase_wait_.Reset();
}

// A purchase answered with its board walks on to the cell that was tapped; a board of any other
// reason means the purchase was not made.
void MazeView::AfterBoard(const FlushRequests& requests) {
  const MazeVo& vo = Data().GetMazeVo();
  if (vo.reason == REASON_BUY && is_auto_run_ && click_target_) {
    is_auto_run_ = false;
    purchase_wait_.Reset();
    MazeCtrl::SendMoveMaze(click_target_->x, click_target_->y);
    return;
  }
  if (requests.All() && is_auto_run_ && purchase_wait_.Active() && vo.reason != REASON_BUY) {
    EndPurchase();
  }
}

// ---- Redraw ----

void MazeView::OnFlush(const FlushRequests& requests, int) {
  const MazeVo& vo = Data().GetMazeVo();
  if (is_first_open_) {
    cur_target_ = {vo.curr_x, vo.curr_y};
    Data().SetTargetXY(vo.curr_x, vo.curr_y);
    PlaceHero();
    // Until the answer to the window's own query arrives, the record may be an old one.
    if (Data().BoardCount() > boards_at_open_) is_first_open_ = false;
  }
  AfterBoard(requests);
  ResetTargets();
  FindRoute();
  ShowNextBox();
  FlushEnergy();
  RedrawTargets();
  if (!is_runcomplete_) StartSegment();
  DrawArrows();
  if (requests.Has(kResultKey)) FlushHistory();
}

void MazeView::ResetTargets() {
  for (int x = 0; x < ONE_SIDE_COUNT; ++x) {
    for (int y = 0; y < ONE_SIDE_COUNT; ++y) {
      Data().GetTargetData()[x][y].direction = ARROW_DIRECTION_NONE;
      if (MazeTargetRender* target = TargetAt(x, y)) target->Reset();
    }
  }
}

// The route from the cell the hero shows on to the player's cell, over cells already open. The
// hero's own cell is always open to leave.
void MazeView::FindRoute() {
  const MazeVo& vo = Data().GetMazeVo();
  if (PointToIndex(cur_target_.x, cur_target_.y) == PointToIndex(vo.curr_x, vo.curr_y)) return;
  if (!MazeData::OnBoard(vo.curr_x, vo.curr_y) || !MazeData::OnBoard(cur_target_.x, cur_target_.y))
    return;
  PathFinder& finder = ctrl_.FindWay();
  const MazeBarrierMap open = Data().GetBarrierMap();
  for (int x = 0; x < ONE_SIDE_COUNT; ++x) {
    for (int y = 0; y < ONE_SIDE_COUNT; ++y) finder.SetOpen({x, y}, open[x][y]);
  }
  finder.SetOpen({cur_target_.x, cur_target_.y}, true);
  const std::span<const TilePos> route =
      finder.Find({cur_target_.x, cur_target_.y}, {vo.curr_x, vo.curr_y});
  if (route.size() < 2) return;
  paths_.clear();
  for (const TilePos& point : route.subspan(1)) paths_.push_back({point.x, point.y});
}

void MazeView::ShowNextBox() {
  const MazeVo& vo = Data().GetMazeVo();
  MazeTargetRender* target = TargetAt(vo.shown_box_x, vo.shown_box_y);
  if (target == nullptr || !MazeData::Blocks(target->GetData().state)) return;
  target->SetFloor(true);
  target->SetBox(true);
}

// One icon a move of the day, lit while it is left; never more than ten.
void MazeView::FlushEnergy() {
  Node* foot = FindNode("layout_foot");
  if (foot == nullptr) return;
  const int total = std::min(Data().GetDayCounterMax(), kMaxEnergyIcons);
  const int left = Data().GetDayCounter();
  for (int i = static_cast<int>(day_counter_list_.size()); i < total; ++i) {
    Sprite& icon = foot->Add<Sprite>();
    icon.SetZOrder(MAZE_TARGET_Z);
    icon.SetPosition(
        {kEnergyIconGap * (static_cast<float>(i) + 0.5F), foot->ContentSize().height / 2});
    day_counter_list_.emplace_back(icon);
  }
  for (int i = 0; i < static_cast<int>(day_counter_list_.size()); ++i) {
    if (Sprite* icon = day_counter_list_[i].Get()) {
      SetMazeSpriteFrame(*icon, i < left ? "maze_dongli_1" : "maze_dongli_2");
    }
  }
}

void MazeView::RedrawTargets() {
  const MazeCell walk_target = WalkTarget();
  for (int x = 0; x < ONE_SIDE_COUNT; ++x) {
    for (int y = 0; y < ONE_SIDE_COUNT; ++y) {
      MazeTargetRender* target = TargetAt(x, y);
      if (target == nullptr) continue;
      const bool just_opened = walk_target == MazeCell{x, y} && Data().IsStepItem();
      target->RedrawState(just_opened);
    }
  }
}

// Arrows point from the hero's cell to the hidden cells beside it.
void MazeView::DrawArrows() {
  struct Side {
    int dx;
    int dy;
    ARROW_DIRECTION direction;
  };
  constexpr Side kSides[] = {{0, 1, ARROW_DIRECTION_UP},
                             {0, -1, ARROW_DIRECTION_DOWN},
                             {-1, 0, ARROW_DIRECTION_LEFT},
                             {1, 0, ARROW_DIRECTION_RIGHT}};
  // Arrows drawn around the cell the hero has just left go first.
  for (int x = 0; x < ONE_SIDE_COUNT; ++x) {
    for (int y = 0; y < ONE_SIDE_COUNT; ++y) {
      if (MazeTargetRender* target = TargetAt(x, y)) target->SetArrow(ARROW_DIRECTION_NONE);
    }
  }
  for (const Side& side : kSides) {
    MazeTargetRender* target = TargetAt(cur_target_.x + side.dx, cur_target_.y + side.dy);
    if (target == nullptr) continue;
    target->GetData().direction = side.direction;
    if (target->GetData().state == STATE_NONE) target->ShowWithArrow(side.direction);
  }
}

// ---- The walk ----

void MazeView::StartSegment() {
  if (!paths_.empty()) {
    const MazeCell next = paths_.front();
    paths_.pop_front();
    Data().SetTargetXY(next.x, next.y);
  }
  const MazeVo& vo = Data().GetMazeVo();
  // The plain rule would aim the walk at cell (0, 0) on a new day while the hero stands on the
  // player's cell, so that the board's shown cell and the hero disagree and the next route starts
  // from a cell the hero is not on. Both take the player's cell here.
  if (vo.reason == REASON_DAYCHANGE) {
    Data().SetTargetXY(vo.curr_x, vo.curr_y);
    PlaceHero();
    return EndSegment();
  }
  const MazeCell target = WalkTarget();
  if (target == cur_target_ || !hero_model_) return EndSegment();
  RoleDisplay& hero = *hero_model_;
  hero.StopAllActions();
  hero.SetDirectionAction(FacingOf(cur_target_, target), SceneObjState::Move);
  is_runcomplete_ = true;
  using namespace actions;
  hero.RunAction(
      Sequence({MoveTo(MAZE_MOVE_TIME, BoardPointOf(target)), Call([this] { EndSegment(); })}),
      kMoveTag);
}

void MazeView::EndSegment() {
  cur_target_ = WalkTarget();
  RedrawTargets();
  DrawArrows();
  is_runcomplete_ = false;
  TakeQueue();
  if (!paths_.empty()) return StartSegment();
  if (hero_model_)
    hero_model_->SetDirectionAction(hero_model_->GetDirection(), SceneObjState::Stand);
  AfterWalkDisplay();
  ShowBombAfterWalk();
}

void MazeView::AfterWalkDisplay() {
  MazeData& data = Data();
  const MazeVo& vo = data.GetMazeVo();
  Text("lbl_box_num").Set(Format("%d/%d", vo.box_num, MAZE_BOX_TIME));
  Text("lbl_jiguan_num").Set(Format("%d/%d", vo.bomb_num, MAZE_BOMB_TIME));
  if (data.IsStepItem()) {
    if (const ItemConfig* config = data.GetRewardItemConfig()) {
      SysMsgCtrl::ErrorRemind(Format("%s X%d", config->name, vo.param));
    }
    data.ResetResult();
  }
  if (data.IsStepCoin()) {
    SysMsgCtrl::ErrorRemind(Format("%s X%d", Lang("Common", "Coin"), vo.param));
    data.ResetResult();
  }
  if (!spi_jifen_effect_) {
    spi_jifen_effect_ =
        RenderUnit::CreateButtonEffect(GetNode("layout_btn_integral"), kScoreGlowEffect);
  }
  spi_jifen_effect_->SetVisible(data.GetRemind(MAZE_REMIND_TYPE::JIFEN) > 0);
}

void MazeView::ShowBombAfterWalk() {
  if (!Data().IsStepBomb()) return;
  const MazeCell cell = WalkTarget();
  if (MazeTargetRender* target = TargetAt(cell.x, cell.y)) {
    target->SetFloor(false);
    target->ShowBomb(true);
  }
  Data().ResetResult();
}

void MazeView::FlushHistory() {
  if (!list_history_) return;
  const std::deque<MazeResultRecord>& history = Data().GetResultList();
  list_history_->SetDataList({history.begin(), history.end()});
  if (!history.empty()) list_history_->ScrollToIndex(static_cast<int>(history.size()));
}

// ---- Closing ----

void MazeView::ClearWalk() {
  if (hero_model_) hero_model_->StopActionByTag(kMoveTag);
  paths_.clear();
  click_target_.reset();
  click_targets_.reset();
  EndPurchase();
  is_first_open_ = true;
  boards_at_open_ = Data().BoardCount();
  is_runcomplete_ = false;
}

void MazeView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// The hero's last cell is where the walk stops: the server hears of it when turning points remain.
void MazeView::CloseCallBack(CloseReason) {
  ctrl_.Tip().Close();
  pop_alert_.reset();
  if (!paths_.empty()) MazeCtrl::SendMoveMaze(cur_target_.x, cur_target_.y);
  ClearWalk();
}

void MazeView::ReleaseCallBack() {
  ClearWalk();
  for (auto& column : target_list_) {
    for (auto& target : column) target = {};
  }
  day_counter_list_.clear();
  hero_model_ = {};
  pop_alert_.reset();
  show_item_list_.clear();
  spi_jifen_effect_ = {};
  list_history_ = {};
}

}  // namespace corvanth
