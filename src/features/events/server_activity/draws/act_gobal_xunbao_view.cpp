/*
 * Shows the treasure hunt page and sends its requests; the state lives in the shared xunbao data
 * of ServerActivityData, which the code here only reads. InitView makes the reward cells, the
 * strip and the button handlers, and RefreshView later fills those same nodes from the data. A
 * refresh hands each milestone cell its row, and the cell's OnFlush draws it. Taps only send a
 * request and change nothing on the page themselves. RefreshStrip touches only what CreateStrip
 * has made, so the strip has to be built before a refresh can show on it.
 */
#include "features/events/server_activity/draws/act_gobal_xunbao_view.h"

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"
#include "protocol/activity_type.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/progress_bar.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr int kTailEffect = 3047;
constexpr double kBarSeconds = 2;
constexpr int kPercent = 100;
constexpr int kMilestoneOrder = 10;
constexpr float kMilestoneLift = 4;

// The meaning of param_1 follows opera_type: a milestone's seq when fetching a reward, the kind of
// payment when handing in.
void SendXunbao(int opera_type, int param_1 = 0) {
  ServerActivityCtrl::Instance().SendRandActivityOperaReq(
      {.rand_activity_type = ACTIVITY_TYPE::ACT_GOBAL_XUNBAO,
       .opera_type = opera_type,
       .param_1 = param_1});
}

const ActGobalXunbaoData& Xunbao() { return ServerActivityData::Instance().xunbao; }

}  // namespace

// The milestone's picture stands in the cell's own `img_milestone_icon`, not a second
// `ph_cell_1`: the page's path lookups would take that for its first reward cell.
void ActGobalXunbaoCell::CreateChild() {
  AnimateSprite& glow = RenderUnit::CreateEffect(kGlowEffect, GetNode("img_milestone_icon"),
                                                 {.frame_interval = 0.15});
  // Hidden at first because the cell has no row yet to judge by; OnFlush decides from then on.
  glow.SetVisible(false);
  glow_ = glow;
  AddClickEventListener([this] {
    // The row is read at the moment of the tap, so the request names the milestone the cell holds
    // then. Before the first row there is no seq to send.
    if (!HasData()) return;
    SendXunbao(RA_NATIONAL_CELEBRATION_REQ_TYPE::RA_NATIONAL_CELEBRATION_REQ_TYPE_FETCH_REWARD,
               GetData().seq);
  });
}

void ActGobalXunbaoCell::OnFlush() {
  if (!HasData()) return;
  const NationalCelebrationProgressRow& row = GetData();
  // The pictures are the milestone's for good: made once.
  if (!pictured_) {
    // A cell must keep the same milestone for life: given another row, it would change its count
    // and glow but keep the old pictures.
    pictured_ = true;
    Image("img_milestone_icon").SetPicture(ResPath::GetActivityIcon(row.pic_name));
    // The name picture shares the icon's base name behind a prefix: a pic_name of "box" loads
    // "box" and "m_box".
    Image("img_milestone_name").SetPicture(ResPath::GetActivityIcon("m_" + row.pic_name));
  }
  Text("lbl_cishu").Set(Format("%d", row.need_progress_var));
  // The glow is worked out anew on each flush, so it stays as it was until the cell is next
  // flushed.
  if (AnimateSprite* glow = glow_.Get()) glow->SetVisible(Xunbao().CanFetch(row));
}

bool ActGobalXunbaoCell::Glows() const {
  const AnimateSprite* glow = glow_.Get();
  return glow && glow->IsVisible();
}

ActGobalXunbaoView::ActGobalXunbaoView(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kSubviewTable, kLayout);
}

void ActGobalXunbaoView::InitView() {
  if (const ClientActivityRow* row = data_.GetClientActCfg(act_id_)) {
    Text("label_title_name").Set(row->act_name);
  }
  // Node names count from 1 while cells_ counts from 0: ph_cell_1 is cells_[0].
  for (int k = 1; k <= ActGobalXunbaoData::kRewardCells; ++k) {
    BaseCell& cell = Place<BaseCell>(Format("ph_cell_%d", k));
    cell.SetIsShowTips(true);
    cells_.emplace_back(cell);
  }
  CreateStrip();
  OnClick("btn_open_tip", [] {
    DescTip::SetContent(Lang("OpenServer", "GobalXunbaoTips"),
                        Lang("OpenServer", "GobalXunbaoTitleTips"));
  });
  using namespace NATIONAL_CELEBRATION_COMMIT_TYPE;
  constexpr int kCommit = RA_NATIONAL_CELEBRATION_REQ_TYPE::RA_NATIONAL_CELEBRATION_REQ_TYPE_COMMIT;
  OnClick("btn_recharge", [] { SendXunbao(kCommit, NATIONAL_CELEBRATION_COMMIT_TYPE_GOLD); });
  // The server pushes the hunt's record on entry and after every hand-in: the page asks nothing.
  OnClick("btn_turnin", [] { SendXunbao(kCommit, NATIONAL_CELEBRATION_COMMIT_TYPE_ITEM); });
}

// The bar, and a milestone standing on it at each mark. The strip would sit in a scroll area
// sized to the strip itself, which could never move: the bar stands in its frame directly, so a
// drag on the milestones cannot shift them off their marks.
void ActGobalXunbaoView::CreateStrip() {
  ProgressBar& bar = Place<ProgressBar>("prog9_process");
  bar.SetTailEffect(kTailEffect);
  bar.SetTotalTime(kBarSeconds);
  bar.SetPercent(0);
  bar_ = bar;
  const Rect line = GetNode("prog9_process").BoundsInParent();
  Node& strip = *GetNode("prog9_process").Parent();
  const LayoutRef layout = Template("ph_cell_item");
  // The number of milestone cells is settled here; a refresh fills these cells and adds none.
  const std::vector<NationalCelebrationProgressRow> rows = Xunbao().Milestones();
  for (int k = 1; k <= static_cast<int>(rows.size()); ++k) {
    auto& cell = strip.Add<ActGobalXunbaoCell>();
    cell.SetUiConfig(layout);
    // Each milestone stands on the bar at its mark.
    cell.SetAnchor({0.5F, 0});
    // The mark is a fraction of the bar's width. On a bar at x 20 and 400 wide, a mark of 0.5 puts
    // the cell's bottom middle at x 220, just above the bar's top edge.
    cell.SetPosition({line.x + static_cast<float>(line.width * ActGobalXunbaoData::GetPercent(k)),
                      line.y + line.height + kMilestoneLift});
    cell.SetZOrder(kMilestoneOrder);
    milestones_.emplace_back(cell);
  }
}

void ActGobalXunbaoView::RefreshView(std::string_view) {
  const ActGobalXunbaoData& xunbao = Xunbao();
  // Cells past the shown rewards keep what they showed.
  const std::vector<ItemDataWrapper> rewards = xunbao.ShownRewards();
  for (size_t k = 0; k < rewards.size() && k < cells_.size(); ++k) {
    if (BaseCell* cell = cells_[k].Get()) cell->SetData(rewards[k]);
  }
  // Without this row the cost, the item and both descriptions keep what they showed.
  if (const NationalCelebrationOtherRow* other = xunbao.Other()) {
    const int item_id = other->national_celebration_commit_item_id;
    Text("lbl_cost").Set(Format("%d", other->national_celebration_commit_gold));
    // The role's own stock over a fixed 1: three held reads 3/1, none reads 0/1.
    Text("lbl_item_count").Set(Format("%d/1", ItemData::Instance().GetItemNumInBagById(item_id)));
    const ItemConfig* config = ItemData::GetItemConfig(item_id);
    // An item with no config, or with an icon id of 0, falls back to its own id as the picture.
    Image("img_item_bg")
        .SetPicture(ResPath::GetItem(config && config->icon_id != 0 ? config->icon_id : item_id));
    // The name goes into rich text, so it is escaped lest its characters be read as markup.
    const std::string name = config ? EscapeMarkup(config->name) : std::string();
    Rich("lbl_task_desc_1").Set(Lang("PigTreasure", "Describe1", name));
    Rich("lbl_task_desc_2").Set(Lang("PigTreasure", "Describe2", name));
  }
  Text("lbl_turnin_count")
      .Set(Lang("OpenServer", "GobalXunbaoTurninCount", xunbao.info->commit_times));
  const std::vector<NationalCelebrationProgressRow> rows = xunbao.Milestones();
  // The goal is the last row's need, which relies on the rows standing in rising order: needs of
  // 100, 300 and 500 with 120 hand-ins read 120/500.
  Text("lbl_schedule")
      .Set(Format("%d/%d", xunbao.info->server_commit_times,
                  rows.empty() ? int64_t{0} : rows.back().need_progress_var));
  RefreshStrip();
}

void ActGobalXunbaoView::RefreshStrip() {
  // BarPercent is scaled by a hundred for the bar: 0.35 becomes 35.
  if (ProgressBar* bar = bar_.Get()) bar->SetPercent(Xunbao().BarPercent() * kPercent, true);
  const std::vector<NationalCelebrationProgressRow> rows = Xunbao().Milestones();
  // Cells and rows pair by position, and the shorter list ends the loop, so a changed row count
  // cannot run past either.
  for (size_t k = 0; k < milestones_.size() && k < rows.size(); ++k) {
    if (ActGobalXunbaoCell* cell = milestones_[k].Get()) cell->SetData(rows[k]);
  }
}

double ActGobalXunbaoView::BarShown() const {
  const ProgressBar* bar = bar_.Get();
  return bar ? bar->GetCurPercent() : 0;
}

const ActGobalXunbaoCell* ActGobalXunbaoView::MilestoneCell(int k) const {
  // Milestones count from 1 here. Zero has to be turned away first, since 0 less 1 as a size_t
  // wraps round to a huge index.
  if (k < 1 || static_cast<size_t>(k) > milestones_.size()) return nullptr;
  return milestones_[static_cast<size_t>(k) - 1].Get();
}

}  // namespace corvanth
