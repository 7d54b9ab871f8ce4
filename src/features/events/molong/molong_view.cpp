#include "features/events/molong/molong_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "features/character/titles/titles_api.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "features/common/roles/role_display.h"
#include "features/common/roles/title_badge.h"
#include "features/growth/appearance/appearance_api.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/game_math.h"
#include "player/items/item_data.h"
#include "protocol/common_struct.h"
#include "protocol/mount_lines.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kGrids = MolongData::Grid_Count;
constexpr int kStepsFont = 22;
constexpr int kTodayFont = 20;
constexpr float kFigureScale = 0.7F;
constexpr std::string_view kRebateWord = "word_fanli";
constexpr std::string_view kRebateWordNode = "img_special";
constexpr int kRebateWordOrder = 20;  // Over the icon, its frame and its count.
constexpr std::string_view kRewardCellBg = "cell_bg";
constexpr std::string_view kShadow = "shadow";
constexpr std::string_view kShadowNode = "img_shadow";
constexpr int kShadowOrder = -1;  // Under the cell's own pictures.
constexpr std::string_view kGrandPlace = "ph_pos_30";
constexpr float kTitleDisplayScale = 1.3F;
constexpr int kLookOrder = 10;  // Over the last grid's cell.
constexpr float kJumpHeight = 6;
constexpr double kJumpSeconds = 0.5;
constexpr std::string_view kPowerDigits = "num_107_";
constexpr float kPowerDigitSpace = -2;

std::string GridNode(std::string_view node, int grid) {
  return Format("%s_%d", std::string(node), grid);
}

// A rebate cell wears the rebate's word over its gold; an item cell shows none.
void ShowRebateWord(BaseCell& cell, bool shown) {
  Node* word = cell.FindByName(kRebateWordNode);
  if (!word && !shown) return;
  if (!word) {
    auto& picture = cell.Add<Sprite>(ResPath::GetWord(kRebateWord));
    picture.SetName(std::string(kRebateWordNode));
    picture.SetAnchor({0, 1});
    picture.SetPosition({0, cell.ContentSize().height});
    picture.SetZOrder(kRebateWordOrder);
    word = &picture;
  }
  word->SetVisible(shown);
}

std::string NeedSteps(int steps) {
  return HtmlTool::GetHtml(Lang("Molong", "NeedSteps", steps), COLOR3B::WHITE, kStepsFont);
}

}  // namespace

MolongView::MolongView(const MolongData& data)
    : XuiBaseView({.name = "MolongView",
                   .title = Lang("Molong", "Title"),
                   .config_tab = {{"molong_ui_cfg", 1}},
                   .texture_path_list = {ResPath::GetMoLong.Atlas()},
                   .is_modal = true}),
      data_(data) {}

void MolongView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (int grid = 1; grid <= kGrids; ++grid) {
    grid_cells_[static_cast<size_t>(grid - 1)] = MakeGridCell(grid);
  }
  next_cell_ = MakeRewardCell("ph_next_reward");
  over_cell_ = MakeRewardCell("ph_over_reward");
  step_digits_ =
      Place<NumberBar>("rich_step", ResPath::GetMoLong("num_"), NumberBarGravity::Center);
  power_digits_ = Place<NumberBar>("ph_zhandouli_num", ResPath::GetCommon(kPowerDigits));
  power_digits_->SetSpace(kPowerDigitSpace);
  power_digits_->SetHasPlus(true);
  grand_model_ = Place<ModelAnimate>(kGrandPlace, ResPath::GetMountAnimPath, GameMath::DirRight);
  grand_model_->SetName("model_grand");
  grand_model_->SetFrameInterval(FrameTime::MountStand);
  grand_model_->SetZOrder(kLookOrder);
  grand_model_->SetVisible(false);
  figure_ = Place<RoleDisplay>("ph_figure");
  figure_->SetScale(kFigureScale);
  figure_->FollowMainRole();
  OnClick("layout_molong_tips", [] {
    DescTip::SetContent(Lang("Molong", "MolongtipsContent"), Lang("Molong", "MolongTipsTitle"));
  });
}

// A grid's reward stands bare on the board, on a shadow: no background, frame or quality glow.
BaseCell& MolongView::MakeGridCell(int grid) {
  BaseCell& cell = Place<BaseCell>(GridNode("ph_pos", grid));
  cell.SetCellBg({});
  cell.SetShowsQuality(false);
  auto& shadow = cell.Add<Sprite>(ResPath::GetScene(kShadow));
  shadow.SetName(std::string(kShadowNode));
  shadow.SetPosition({cell.ContentSize().width / 2, 0});
  shadow.SetZOrder(kShadowOrder);
  cell.SetVisible(false);
  return cell;
}

// The next and the grand reward sit on the board's own cell back.
BaseCell& MolongView::MakeRewardCell(std::string_view place) {
  BaseCell& cell = Place<BaseCell>(place);
  cell.SetCellBg(ResPath::GetMoLong(kRewardCellBg));
  return cell;
}

void MolongView::OnFlush(const FlushRequests&, int) {
  const MolongInfo& info = data_.GetMolongInfo();
  FlushBoard(info);
  FlushGrandLook(info);
  FlushSteps(info);
  FlushToday(info);
}

// A grid shows its reward until the role has passed it; the last grid shows the lap's.
void MolongView::FlushBoard(const MolongInfo& info) {
  int stands_on = 0;
  for (int grid = 1; grid <= kGrids; ++grid) {
    const MolongRewardRow* row =
        data_.GetRewardByGrid(grid == kGrids ? ClampToInt(int64_t{kGrids} + info.curr_loop) : grid);
    BaseCell& cell = *grid_cells_[static_cast<size_t>(grid - 1)];
    const bool shown = grid > info.total_move_step && row && row->HasReward();
    cell.SetVisible(shown);
    Show(GridNode("img_rate", grid), false);
    if (shown) ShowReward(cell, *row, GridNode("img_rate", grid));
    if (grid == info.total_move_step) stands_on = grid;
  }
  // Past the last grid the figure keeps its place.
  if (info.total_move_step <= kGrids) StandFigureOn(stands_on);
}

// The figure stands with the foot of its box on the bottom middle of the grid's place: on the
// start square that place lies to the right, beside the square's word.
void MolongView::StandFigureOn(int grid) {
  const Rect foot = GetNode(GridNode("ph_pos", grid)).BoundsOnScreen();
  const Rect box = figure_->BoundsOnScreen();
  Node& holder = GetNode("ph_figure");
  const Node& board = *holder.Parent();
  const Vec2 from = board.ConvertFromScreen({box.x + box.width / 2, box.y});
  const Vec2 to = board.ConvertFromScreen({foot.x + foot.width / 2, foot.y});
  holder.SetPosition(holder.Position() + (to - from));
}

// The lap's grand reward shows what it grants on the last grid, with that look's combat power.
void MolongView::FlushGrandLook(const MolongInfo& info) {
  const MolongRewardRow* row = data_.GetRewardByGrid(ClampToInt(int64_t{kGrids} + info.curr_loop));
  grand_model_->SetVisible(false);
  if (jumping_title_) jumping_title_->SetVisible(false);
  if (title_display_) title_display_->SetVisible(false);
  const int item_id = row ? row->reward_item.item_id : 0;
  const std::optional<appearance::ItemLook> look = appearance::GetFashionResByItemId(item_id);
  if (look && look->line == MOUTN_LINGCHONG_APPE_TYPE::CHENGHAO) {
    TitleBadge& title = TitleDisplay();
    title.SetTitleId(look->title_id);
    title.SetVisible(true);
  } else if (look) {
    grand_model_->Show(look->look_id);
    grand_model_->SetVisible(is_show_display_);
  } else if (const ItemConfig* config = ItemData::GetItemConfig(item_id);
             config && titles::TitleDesc(ClampToInt(config->param1))) {
    JumpingTitle().SetTitleId(ClampToInt(config->param1));
    jumping_title_->SetVisible(is_show_display_);
  }
  const std::optional<int64_t> power = look ? look->power : std::nullopt;
  // A reward without a look hides the power: keeping the digits of the reward shown before would
  // promise a power that this one does not give.
  Show("layout_zhandouli", power.has_value());
  if (power) power_digits_->SetNumber(*power);
  // While the look is on, the last grid never shows the token's cell, even when the reward has
  // no look to show: the top strip's grand-reward cell still names it.
  BaseCell& last_cell = *grid_cells_[static_cast<size_t>(kGrids - 1)];
  if (is_show_display_) last_cell.SetVisible(false);
}

TitleBadge& MolongView::TitleDisplay() {
  if (!title_display_) {
    title_display_ = Place<TitleBadge>(kGrandPlace);
    title_display_->SetName("title_display");
    title_display_->SetScale(kTitleDisplayScale);
    title_display_->SetZOrder(kLookOrder);
  }
  return *title_display_;
}

TitleBadge& MolongView::JumpingTitle() {
  if (!jumping_title_) {
    using namespace actions;
    jumping_title_ = Place<TitleBadge>(kGrandPlace);
    jumping_title_->SetName("title_jumping");
    jumping_title_->SetZOrder(kLookOrder);
    jumping_title_->RunAction(RepeatForever(Sequence(
        {MoveBy(kJumpSeconds, {0, kJumpHeight}), MoveBy(kJumpSeconds, {0, -kJumpHeight})})));
  }
  return *jumping_title_;
}

void MolongView::ShowReward(BaseCell& cell, const MolongRewardRow& row,
                            std::string_view rate_label) {
  const bool rebate = !row.HasItem();
  Show(rate_label, rebate);
  ShowRebateWord(cell, rebate);
  if (!rebate) return cell.SetData(row.reward_item);
  cell.SetData({.item_id = COMMON_CONSTS::VIRTUAL_ITEM_GOLD});
  Text(rate_label).Set(Format("%d%%", row.fanli_rate), COLOR3B::GREEN);
}

void MolongView::FlushSteps(const MolongInfo& info) {
  const int position = info.total_move_step;
  const MolongRewardRow* next = data_.GetNextRewardByGrid(position);
  if (next) ShowReward(*next_cell_, *next, "lbl_next_rate");
  next_cell_->SetVisible(next != nullptr);
  const MolongRewardRow* grand = data_.GetGrandReward();
  const bool has_grand = grand && grand->HasReward();
  over_cell_->SetVisible(has_grand);
  if (has_grand) ShowReward(*over_cell_, *grand, "lbl_over_rate");
  int to_next = next && next->grid < kGrids ? next->grid - position : kGrids - position;
  if (to_next < 0 && next) to_next = kGrids - position + next->grid;
  Rich("rich_next_steps").Set(NeedSteps(to_next));
  const int to_last = kGrids - position;
  Rich("rich_over_steps").Set(NeedSteps(to_last == 0 ? kGrids : to_last));
}

void MolongView::FlushToday(const MolongInfo& info) {
  const bool finished = data_.IsFinished();
  const int today = std::clamp(info.today_move_step, 0, MolongData::Step_DayCount);
  std::string line;
  if (finished) {
    line = Lang("Molong", "HaveAllReward");
  } else if (today < MolongData::Step_DayCount) {
    const int64_t needed = data_.GetAllConsumeByStep(today + 1);
    line =
        Lang("Molong", "UseGoldTpNextStep", std::max<int64_t>(needed - info.today_consume_gold, 0));
  } else {
    line = Lang("Molong", "NoStepToday");
  }
  Rich("rich_nextstep_gold").Set(HtmlTool::GetHtml(line, COLOR3B::YELLOW, kTodayFont));
  Show("rich_consume_gold", !finished);
  Show("img_all_consume", !finished);
  Rich("rich_consume_gold").Set(std::to_string(info.accumulate_consume_gold));
  const int left = MolongData::Step_DayCount - today;
  step_digits_->SetNumber(left);
  Arrange("layout_today");
}

}  // namespace corvanth
