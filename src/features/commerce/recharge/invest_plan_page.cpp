/*
 * Shows the chosen investment plan: its price, a ring of level rewards, and one button that buys
 * the plan or claims its rewards. Select stores the list entry and fills the number bars, then
 * flushes; OnFlush draws everything else from the plan's table rows and its server record. The
 * stored entry counts from 1, while the table, the record and the requests use a type one lower,
 * so each method subtracts 1 first. Clicks change nothing on the page themselves: they send
 * requests, and the page follows the plan record.
 */
#include "features/commerce/recharge/invest_plan_page.h"

#include <bit>

#include "base/format.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "features/common/money_bar.h"
#include "features/events/server_activity/server_activity_api.h"
#include "features/events/server_activity/server_activity_mirrors.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "protocol/common_struct.h"
#include "ui/controls/alert.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

// The button's word pictures: buy, claim, all claimed.
constexpr std::string_view kWordBuy = "invest_plan_word";
constexpr std::string_view kWordClaim = "invest_plan_word3";
constexpr std::string_view kWordDone = "invest_plan_word4";
// With eight slots this is 255, the low eight bits. Masking with it keeps ClaimedCount from ever
// exceeding kSlots.
constexpr uint32_t kSlotBits = (1u << InvestPlanPage::kSlots) - 1;
constexpr std::string_view kButtonDigits = "res/xui/recharge/num_103_";
constexpr std::string_view kRingDigits = "res/xui/recharge/num_104_";
// A reward that can be claimed glows, a little larger than its cell.
constexpr int kClaimableEffect = 109;
constexpr float kClaimableEffectScale = 1.05F;
constexpr float kCellScale = 0.8F;
constexpr int kChosenPlanEffect = 98;
constexpr double kChosenPlanFrameSeconds = 0.06;
constexpr float kChosenPlanRise = 10;
constexpr double kChosenPlanRiseSeconds = 0.05;

// Tells how many slots are claimed, not which: marks 0b1011 give 3.
int ClaimedCount(uint32_t fetched) { return std::popcount(fetched & kSlotBits); }

// `row.seq` is the bit number of the row's claimed mark. A level equal to `need_level` is enough.
bool IsClaimable(const server_activity::InvestPlanState& state,
                 const server_activity::InvestPlanRow& row) {
  return state.bought && !HasBit(state.fetched, row.seq) && row.need_level <= RoleData::Vo().level;
}

}  // namespace

// The glow is started once here; afterwards it is only shown and hidden.
void InvestPlanListItemRender::CreateChild() {
  auto& glow = Place<ModelAnimate>("ph_select_effect", ResPath::GetEffectAnimPath);
  glow.SetFrameInterval(kChosenPlanFrameSeconds);
  glow.Show(kChosenPlanEffect);
  Show("ph_select_effect", false);
}

void InvestPlanListItemRender::OnSelectChange(bool selected) {
  Show("ph_select_effect", selected);
  // The move is relative, so each rise of 10 needs one matching fall. Two selections in a row
  // without a deselection between them would leave the entry 20 higher.
  GetNode("layout_plan_face")
      .RunAction(actions::MoveBy(kChosenPlanRiseSeconds,
                                 {0, selected ? kChosenPlanRise : -kChosenPlanRise}));
}

void InvestPlanListItemRender::OnFlush() {
  const int entry = GetData();
  Image("img_plan_number").SetPicture(ResPath::GetRechargePath(Format("num_invest_%d", entry)));
  // Entry 1 reads the record and the rows of type 0. Without a record no row is looked at, and the
  // dot stays off.
  const std::optional<server_activity::InvestPlanState> state =
      server_activity::GetInvestPlanInfo(entry - 1);
  bool claimable = false;
  if (state) {
    for (const server_activity::InvestPlanRow& row : server_activity::GetInvestPlanCfg(entry - 1)) {
      claimable = claimable || IsClaimable(*state, row);
    }
  }
  Show("img_remind", claimable);
}

// The eight slots stand upright around the ring, each placed by the layout, rather than as wedges
// turned by 45 degrees each: a slot's picture is an upright card with its reward and level on it,
// and turned cards would overlap their neighbours and tilt their words.
void InvestPlanPage::LoadCallBack() {
  Place<MoneyBar>("ph_plan_money");
  for (int slot = 1; slot <= kSlots; ++slot) {
    cells_[slot - 1] = &Place<BaseCell>(Format("ph_plan_cell_%d", slot));
    // The cell takes no clicks of its own; `layout_slot_` handles them for the whole slot.
    cells_[slot - 1]->SetEventEnabled(false);
    cells_[slot - 1]->SetScale(kCellScale);
    Show(Format("img_lingqu_%d", slot), false);
    auto& glow = Place<ModelAnimate>(Format("ph_effect_%d", slot), ResPath::GetEffectAnimPath);
    glow.SetFrameInterval(FrameTime::RoleStand);
    glow.SetScale(kClaimableEffectScale);
    glow.Show(kClaimableEffect);
    // Hidden until OnFlush finds the slot claimable.
    Show(Format("ph_effect_%d", slot), false);
    // `slot` is captured by value because the click comes long after the loop has ended.
    OnClick(Format("layout_slot_%d", slot), [this, slot] { OnClickCell(slot); });
  }
  // Select writes to these three bars without a check, so they must be placed before a selection
  // can reach it.
  button_price_ = Place<NumberBar>("ph_plan_price", kButtonDigits, NumberBarGravity::Left);
  ring_price_ = Place<NumberBar>("ph_ring_price", kRingDigits, NumberBarGravity::Left);
  ring_multiple_ = Place<NumberBar>("ph_ring_multiple", kRingDigits, NumberBarGravity::Left);
  plans_ = Place<ListView<InvestPlanListItemRender>>("ph_plan_list");
  plans_->SetSelectCallBack([this](const int& entry, int) { Select(entry); });
  plans_->SetDataList({1, 2, 3});
  OnClick("btn_get_plan", [this] { OnClickGetInvestPlan(); });
  UntilRelease() += server_activity::InvestPlanInfo().Follow(*this);
  // Comes last, when the cells, the bars and the callback that a first selection relies on are all
  // in place.
  plans_->SelectIndex(1);
}

// The entry is stored before the flush because OnFlush reads it to know which plan to draw. The
// bars are filled here and not in OnFlush, since they depend on the table's offer alone; a plan
// without an offer shows 0.
void InvestPlanPage::Select(int plan_entry) {
  invest_plan_type_ = plan_entry;
  const std::optional<InvestPlanOffer> offer = data_.PlanOffer(plan_entry - 1);
  button_price_->SetNumber(offer ? offer->price : 0);
  ring_price_->SetNumber(offer ? offer->price : 0);
  ring_multiple_->SetNumber(offer ? offer->multiple : 0);
  Flush();
}

void InvestPlanPage::OnFlush(const FlushRequests&) {
  // The entry is -1 until one is chosen, and showing the tab can flush before that.
  if (invest_plan_type_ < 0) return;
  const int type = invest_plan_type_ - 1;
  const std::vector<server_activity::InvestPlanRow> rows = server_activity::GetInvestPlanCfg(type);
  const server_activity::InvestPlanState state =
      server_activity::GetInvestPlanInfo(type).value_or(server_activity::InvestPlanState{});
  const int claimed = state.bought ? ClaimedCount(state.fetched) : 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const server_activity::InvestPlanRow* row = At(rows, slot - 1);
    Show(Format("layout_slot_%d", slot), row != nullptr);
    // A plan with fewer than eight rows hides the slots left over, and their other nodes are not
    // touched.
    if (!row) continue;
    // A slot is drawn as the bound gold it pays; the first tiers pay gold instead, which a bound
    // gold cell would show as paying nothing, so those show the gold that they pay.
    const bool gold = row->reward_gold > 0;
    cells_[slot - 1]->SetData(
        {.item_id = gold ? COMMON_CONSTS::VIRTUAL_ITEM_GOLD : COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL,
         .num = gold ? row->reward_gold : row->reward_gold_bind});
    Text(Format("lbl_gold_%d", slot)).Set(Format("Lv%d", row->need_level));
    const bool fetched = state.bought && HasBit(state.fetched, row->seq);
    Show(Format("ph_effect_%d", slot), IsClaimable(state, *row));
    Show(Format("img_lingqu_%d", slot), fetched);
    // The background goes by the number of claims, not by the slot's own mark: with seq 0 and 2
    // claimed, `claimed` is 2 and slots 1 and 2 get the second picture, while `img_lingqu_`
    // follows each row's own mark.
    Image(Format("img_bg_%d", slot))
        .SetPicture(ResPath::GetRechargePath(slot <= claimed ? "invest_cell_2" : "invest_cell_1"));
  }
  const bool done = state.bought && claimed >= kSlots;
  Image("img_plan")
      .SetPicture(ResPath::GetRechargePath(!state.bought ? kWordBuy
                                           : done        ? kWordDone
                                                         : kWordClaim));
  Image("img_plan").SetGray(done);
  Show("layout_button_price", !state.bought);
  Image("img_bg").SetGray(done);
  Button("btn_get_plan").SetEnabled(!done);
  // The entries are the same three, but each one's dot depends on the plan records, so the list is
  // given them again.
  plans_->SetDataList({1, 2, 3});
}

// The level is not checked here, so a slot not yet reached is asked for as well. The slot less one
// serves as the row's seq, which needs the table to list its rows in the order of seq from 0.
void InvestPlanPage::OnClickCell(int slot) {
  const int type = invest_plan_type_ - 1;
  const std::optional<server_activity::InvestPlanState> state =
      server_activity::GetInvestPlanInfo(type);
  if (!state || !state->bought || HasBit(state->fetched, slot - 1)) return;
  server_activity::SetFetchTouZiJiHuaReward(type, slot - 1);
}

void InvestPlanPage::OnClickGetInvestPlan() {
  if (invest_plan_type_ < 0) return;
  const int type = invest_plan_type_ - 1;
  const server_activity::InvestPlanState state =
      server_activity::GetInvestPlanInfo(type).value_or(server_activity::InvestPlanState{});
  if (!state.bought) {
    const std::optional<InvestPlanOffer> offer = data_.PlanOffer(type);
    if (!offer) return;
    const RoleVo& role = RoleData::Vo();
    const bool may = offer->price <= RoleData::Instance().GetRoleInfo().gold &&
                     offer->need_vip_lv <= role.vip_level && offer->need_role_lv <= role.level;
    // When gold, VIP level or role level falls short, the request goes out without a question;
    // only a player who meets all three is asked to confirm.
    if (!may) return server_activity::SendTouzijihuaActive(type);
    // `type` is captured by value, so choosing another plan while the question stands does not
    // change which one is bought.
    UntilClose() += Alert::Ask({.text = Lang("Recharge", "InvestPlanTips", offer->price),
                                .on_ok = [type] { server_activity::SendTouzijihuaActive(type); }});
    return;
  }
  // Every reached slot is claimed, and the first one ahead is asked for too: the server answers.
  for (const server_activity::InvestPlanRow& row : server_activity::GetInvestPlanCfg(type)) {
    if (HasBit(state.fetched, row.seq)) continue;
    server_activity::SetFetchTouZiJiHuaReward(type, row.seq);
    // The check follows the request, which is what lets one unreached slot through. At level 100,
    // with unclaimed rows for 90, 110 and 120, the first two are requested and the loop ends. It
    // relies on rows sorted by rising level.
    if (row.need_level > RoleData::Vo().level) break;
  }
}

}  // namespace corvanth
