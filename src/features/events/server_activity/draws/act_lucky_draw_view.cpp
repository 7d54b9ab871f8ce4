/*
 * Runs a prize-draw page in which a button press just sends a request; the server's answer,
 * arriving through lucky_draw_drawn, starts a highlight that moves from cell to cell on a timer.
 * OnDrawn checks the answer and turns it into a cell number, SendTurningHandler resets the run,
 * and Tick advances it until EndRun drops the timer. RefreshView fills texts and prizes from
 * stored data, whether or not a run is on. Cell numbers count from 1, while both handle lists are
 * indexed from 0.
 */
#include "features/events/server_activity/draws/act_lucky_draw_view.h"

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "base/timers.h"
#include "base/xml_util.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "protocol/hall_draws.h"
#include "protocol/knapsack.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr std::string_view kPainting = "openserve_bg_1";
constexpr std::string_view kTitlePicture = "text_lucky_roll";
constexpr int kTitleOrder = 10;
constexpr std::string_view kDrawButton = "btn_begin_roll";
constexpr int kPageOrder = 999;
constexpr int kHighlightEffect = 109;
constexpr float kHighlightScale = 1.2F;
constexpr PUT_REASON_TYPE kPutReason = PUT_REASON_TYPE::PUT_REASON_RA_LUCKY_DRAW_REWARD;

void SendLuckyDraw(int opera_type) {
  ServerActivityCtrl::Instance().SendRandActivityOperaReq(
      {.rand_activity_type = ACTIVITY_TYPE::RAND_LOTTERY_DRAW, .opera_type = opera_type});
}

}  // namespace

LuckyStarSelectItemRender::LuckyStarSelectItemRender(Node& tick, Node& touch)
    : tick_(tick), touch_(touch) {
  tick.SetVisible(false);
}

void LuckyStarSelectItemRender::SetIsHook(bool hooked) {
  if (Node* tick = tick_.Get()) tick->SetVisible(hooked);
  ItemData::Instance().SetSkipsAnimation(kPutReason, hooked);
}

bool LuckyStarSelectItemRender::GetHookVisible() const {
  const Node* tick = tick_.Get();
  // A tick that no longer exists counts as unticked, so the draw plays its full run.
  return tick && tick->IsVisible();
}

ActLotteryDrawView::ActLotteryDrawView(const OperatorPageArgs& args) : ActBaseView(args) {
  Node& root = Generate(FindLayout(kSubviewTable, kLayout));
  root.SetZOrder(kPageOrder);
  root.SetTag(kPageOrder);
  if (const ClientActivityRow* row = data_.GetClientActCfg(act_id_)) {
    Node& plate = GetNode("layout_little_title");
    RenderUnit::CreateImageInLayout(plate.ContentSize().Center(),
                                    ResPath::GetOpenserver(kTitlePicture), plate, kTitleOrder)
        .SetName("img_title");
    Show("label_title_name", false);
    const std::vector<std::string> desc = Split(row->top_desc, "@");
    Rich("rich_text_one").Set(desc.empty() ? std::string() : desc.front());
    // The parts are caption, view name and tab name: "Go#Shop#Gold" shows Go and opens Shop at
    // Gold. They are kept in a member because the click handler reads them later.
    open_param_ = Split(row->top_btn, "#");
    PushButton& operation = Button("btn_operation");
    if (!open_param_.empty() && !open_param_.front().empty()) {
      operation.SetCaption(open_param_.front());
      OnClick("btn_operation", [this] {
        if (open_param_.size() < 2 || open_param_[1].empty()) return;
        const std::string tab = open_param_.size() > 2 ? open_param_[2] : std::string();
        FunOpen::Instance().OpenViewByName(open_param_[1], TabIndex::ByName(tab));
      });
    } else {
      operation.SetVisible(false);
    }
    AddPainting(kPainting);
  }
  CreateCells();
  // The box starts unticked on every page, but the knapsack keeps the player's last choice.
  btn_check_.emplace(GetNode("img_check"), GetNode("btn_check"));
  OnClick("btn_check", [this] { btn_check_->SetIsHook(!btn_check_->GetHookVisible()); });
  OnClick(kDrawButton, [] { SendLuckyDraw(RAND_LOTTERY_DRAW::RA_LUCKY_DRAW_OPERA_TYPE_BUY_ITEM); });
  drawn_ = data_.draws.lucky_draw_drawn.Connect([this](int value) { OnDrawn(value); });
  SendLuckyDraw(RAND_LOTTERY_DRAW::RA_LUCKY_DRAW_OPERA_TYPE_QUERY_INFO);
}

ActLotteryDrawView::~ActLotteryDrawView() = default;

void ActLotteryDrawView::CreateCells() {
  // Layout names count from 1, so ph_cell_1 lands at index 0. The two lists grow together, and one
  // index means the same cell in both.
  for (int k = 1; k <= kCells; ++k) {
    BaseCell& cell = Place<BaseCell>(Format("ph_cell_%d", k));
    cell.SetIsShowTips(true);
    AnimateSprite& glow = RenderUnit::CreateEffect(kHighlightEffect, cell);
    glow.SetScale(kHighlightScale);
    glow.SetVisible(false);
    item_list_.emplace_back(cell);
    item_list_eff_.emplace_back(glow);
  }
}

void ActLotteryDrawView::RefreshView(std::string_view) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  // A refresh may come in the middle of a run; the next Tick disables the button again.
  Button(kDrawButton).SetEnabled(true);
  if (data_.draws.lucky_draw.Received()) {
    const SCRALuckyDrawInfo& info = *data_.draws.lucky_draw;
    Rich("rich_text_count")
        .Set(Lang("LotteryDraw", "CanDrawCount", info.lucky_draw_reward_can_fetch_count));
    Rich("rich_text_three").Set(Lang("LotteryDraw", "UsedGold", info.consume_gold));
    Rich("rich_text_addcount")
        .Set(Lang("LotteryDraw", "AddCount", ActDrawsData::GoldToNextLuckyDraw(info.consume_gold)));
  }
  const std::string left = ServerActivityData::LeftTimeText(
      ServerActivityData::GetActivityLeftTime(row->open_type, row->get_type));
  // With no time left the whole line is blanked, so the template is not shown with its time_left
  // tag unfilled.
  Rich("rich_text_two")
      .Set(left.empty() ? std::string()
                        : XmlUtil::RelaceTagContent(row->top_time, "time_left", left));
  const std::vector<LuckyDrawRow> prizes = data_.draws.LuckyDrawPrizes();
  // Stops at the shorter list: with six prizes, cells 7 and 8 keep what they had.
  for (size_t k = 0; k < prizes.size() && k < item_list_.size(); ++k) {
    if (BaseCell* cell = item_list_[k].Get()) cell->SetData(prizes[k].reward_item);
  }
}

// The server names the cell from 0; anything off the eight ends a run at once and gives the draw
// button back, which a run that never stops would hold disabled.
void ActLotteryDrawView::OnDrawn(int value) {
  if (value < 0 || value >= kCells) {
    WarningLog(Format("lucky stars: no cell %d to stop on", value));
    EndRun();
    return Button(kDrawButton).SetEnabled(true);
  }
  // Turns the server's 0 to 7 into cells 1 to 8, so 2 stops on ph_cell_3.
  SendTurningHandler(value + 1);
}

// Being public, it checks the range itself; a bad hit leaves a run in progress untouched, and a
// good one replaces it.
void ActLotteryDrawView::SendTurningHandler(int hit) {
  if (hit < 1 || hit > kCells) return;
  rotate_timer_ = {};
  hit_ = hit;
  lit_count_ = 0;
  // A new page shows the box unticked without telling ItemData, so the stored choice can differ
  // from the box. Writing it here makes the notice follow the same choice as this run.
  ItemData::Instance().SetSkipsAnimation(kPutReason, Skips());
  if (Skips()) {
    LightOnly(hit);
    return EndRun();
  }
  position_ = 1;
  lap_ = 1;
  rotate_timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, kTickSeconds);
}

// Three laps lit a cell at a time, then the fourth up to the prize.
void ActLotteryDrawView::Tick() {
  // Repeated on each tick because a refresh during the run enables the button.
  Button(kDrawButton).SetEnabled(false);
  if (position_ > kCells) {
    position_ = 1;
    ++lap_;
  }
  if (lap_ > kLaps) return EndRun();
  LightOnly(position_);
  ++lit_count_;
  // For hit 3, laps 1 to 3 light 24 cells and lap 4 lights 1, 2 and 3, so the run ends with
  // LitCount at 27, about 4 seconds at 0.15 a tick. The glow stays on afterwards, as ending the
  // run drops just the timer.
  if (lap_ == kLaps && position_ == hit_) return EndRun();
  ++position_;
}

// Setting all the glows in one pass also puts out the previous cell, or the last draw's prize when
// a new run begins.
void ActLotteryDrawView::LightOnly(int cell) {
  for (size_t k = 0; k < item_list_eff_.size(); ++k) {
    if (AnimateSprite* glow = item_list_eff_[k].Get()) {
      glow->SetVisible(static_cast<int>(k) + 1 == cell);
    }
  }
}

// The knapsack's hold on the prize's notice outlasts the longest run, so the notice follows the
// lit prize by itself. The draw button waits for the next refresh.
void ActLotteryDrawView::EndRun() { rotate_timer_ = {}; }

// Read from the glows themselves rather than from position_, so it also holds after a skipped
// draw.
std::vector<int> ActLotteryDrawView::Lit() const {
  std::vector<int> lit;
  for (size_t k = 0; k < item_list_eff_.size(); ++k) {
    const AnimateSprite* glow = item_list_eff_[k].Get();
    if (glow && glow->IsVisible()) lit.push_back(static_cast<int>(k) + 1);
  }
  return lit;
}

}  // namespace corvanth
