/*
 * Runs the pop-ups in which spirit power is spent or won: making or dissolving one card, raising a
 * combination, and dissolving by star level. They share one pattern: OnFlush reads the current
 * state from the shared data, taps change a count or a selection held in the view, and a button
 * sends that choice through the controller. The views do not alter the shared data themselves.
 * Figures kept from the last refresh, such as the cost and the target level, are what the next
 * button tap uses.
 */
#include "features/growth/cards/card_make_views.h"

#include "base/format.h"
#include "features/growth/cards/dao_jian_shen_yu_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "ui/controls/num_keypad.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using enum CARDZU_REQ_TYPE;

constexpr std::string_view kModule = "DaoJianShenYu";
constexpr std::string_view kLayouts = "daojianshenyu_ui_cfg";
constexpr int kLingliFont = 22;
constexpr int kEffectFont = 20;

ViewSettings PopUp(std::string_view root) {
  return {.config_tab = {{std::string(kLayouts), std::string(root)}},
          .texture_path_list = {"res/xui/daojianshenyu.png", "res/xui/daojianshenyu_card.png"},
          .is_modal = true};
}

std::string LingliText(const DaoJianShenYuData& data) {
  return HtmlTool::GetHtml(Lang(kModule, "FairySwordLingLi", data.GetCardLingLi()), COLOR3B::WHITE,
                           kLingliFont);
}

std::string EffectLines(const CardzuUpgradeRow* row) {
  std::string text;
  // Without a row the result is an empty string with no markup around it.
  if (!row) return text;
  for (const AttrLine& line : CommonDataManager::GetAttrNameAndValueByClass(*row)) {
    text += Format(" %s +%s\n", line.attr_name, line.ValueText());
  }
  // The finished text is escaped as a whole, so a character in an attribute name cannot act as
  // markup.
  return HtmlTool::GetHtml(EscapeMarkup(text), COLOR3B::LIGHT_BROWN, kEffectFont);
}

}  // namespace

// How many cards the power pays for: 1250 at 500 each gives 2, and negative power counts as 0. A
// price of 0 or less sets no limit and must not reach the division, so the keypad's default
// maximum is used.
int64_t MaxToMake(int64_t lingli, int64_t need_lingli) {
  if (need_lingli <= 0) return NumKeypadOptions{}.max;
  return std::max<int64_t>(lingli, 0) / need_lingli;
}

// ---- Make and dissolve one card ----

DaoJianShenYuMakeView::DaoJianShenYuMakeView(DaoJianShenYuData& data)
    : XuiBaseView(PopUp("layout_make")), data_(data) {}

DaoJianShenYuMakeView::~DaoJianShenYuMakeView() = default;

void DaoJianShenYuMakeView::SetData(const std::optional<CardRecord>& card) {
  card_ = card;
  // Having no card is stored but opens nothing; OnFlush, OnMake and OnDisassemble then return
  // early.
  if (!card_) return;
  Open();
  Flush();
}

// The row is looked up anew at each use instead of being kept, so it follows card_. Null means
// either no card or one missing from the table.
const CardInfoRow* DaoJianShenYuMakeView::Row() const {
  return card_ ? data_.GetXianJianCardInfoCfg(card_->card_id) : nullptr;
}

void DaoJianShenYuMakeView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = Place<CardSumItemRender>("ph_curr_card", data_);
  OnClick("layout_make_cont", [this] { AskMakeCount(); });
  OnClick("layout_disassemble_cont", [this] { AskDisassembleCount(); });
  OnClick("btn_make", [this] { OnMake(); });
  OnClick("btn_disassemble", [this] { OnDisassemble(); });
}

// Any report while open starts both counts again at 1.
void DaoJianShenYuMakeView::OnFlush(const FlushRequests&, int) {
  if (!card_) return;
  const CardInfoRow* row = Row();
  // The count of 1 keeps the picture coloured and free of a corner number even when none is owned;
  // lbl_curr_cont shows the true count.
  cell_->SetData({.card_id = card_->card_id, .num = 1});
  Text("lbl_curr_name").Set(row ? row->name : "");
  Rich("rich_lingli").Set(LingliText(data_));
  // Kept in a field because the dissolve keypad uses it as its limit.
  owned_ = data_.GetCardCount(card_->card_id);
  Text("lbl_curr_cont").Set(Format("%d", owned_));
  make_count_ = 1;
  disassemble_count_ = 1;
  // got_lingli is what dissolving one card gives back, need_lingli what making one costs. Both
  // lines start at the value for a single card, to match the counts.
  Text("lbl_add_lingli").Set(Format("+%d", row ? row->got_lingli : 0));
  Text("lbl_reduce_lingli").Set(Format("-%d", row ? row->need_lingli : 0));
  Text("lbl_make_cont").Set("1");
  Text("lbl_disassemble_cont").Set("1");
}

void DaoJianShenYuMakeView::ReleaseCallBack() {
  cell_ = nullptr;
  make_count_ = 1;
  disassemble_count_ = 1;
}

void DaoJianShenYuMakeView::AskMakeCount() {
  const CardInfoRow* row = Row();
  if (!row) return;
  // The limit is taken from the power at the time of asking; OnMake checks the price again.
  const int64_t max = MaxToMake(data_.GetCardLingLi(), row->need_lingli);
  UntilClose() += NumKeypad::Ask(
      {.value = make_count_, .max = max, .on_ok = [this](int64_t n) {
         // The row is fetched again because the card may have changed while the keypad was open.
         // With a price of 500, entering 3 shows -1500.
         const CardInfoRow* now = Row();
         make_count_ = n;
         Text("lbl_make_cont").Set(Format("%d", n));
         Text("lbl_reduce_lingli").Set(Format("-%d", now ? now->need_lingli * n : 0));
       }});
}

void DaoJianShenYuMakeView::AskDisassembleCount() {
  UntilClose() +=
      NumKeypad::Ask({.value = disassemble_count_, .max = owned_, .on_ok = [this](int64_t n) {
                        // The keypad got its limit when it opened, but a refresh may have lowered
                        // owned_ since. If it fell from 5 to 3, an entry of 4 is refused here and
                        // the earlier count stays.
                        if (n > owned_) {
                          SysMsgCtrl::ErrorRemind(Lang("Compose", "InputMaxTips"));
                          return;
                        }
                        const CardInfoRow* row = Row();
                        disassemble_count_ = n;
                        Text("lbl_disassemble_cont").Set(Format("%d", n));
                        Text("lbl_add_lingli").Set(Format("+%d", row ? row->got_lingli * n : 0));
                      }});
}

void DaoJianShenYuMakeView::OnMake() {
  const CardInfoRow* row = Row();
  if (!card_ || !row) return;
  // A count of 0 is possible, for example when the power does not pay for even one card.
  if (make_count_ <= 0) {
    SysMsgCtrl::ErrorRemind(Lang(kModule, "InputNum"));
    return;
  }
  // Compares the whole price with the power of this moment: 3 cards at 500 need 1500, so 1250 is
  // refused and the count is left as entered.
  if (data_.GetCardLingLi() < row->need_lingli * make_count_) {
    SysMsgCtrl::ErrorRemind(Lang(kModule, "CardLingLiLack"));
    return;
  }
  DaoJianShenYuCtrl::SendCardzuOperaReq(CARDZU_REQ_TYPE_LINGZHU, card_->card_id,
                                        static_cast<int>(make_count_));
  // Sets the count back to 1, so a second tap does not repeat a large order.
  Flush();
}

// The server checks that enough cards are owned.
void DaoJianShenYuMakeView::OnDisassemble() {
  // Only the card is needed here, not its table row, since no price is worked out.
  if (!card_) return;
  if (disassemble_count_ <= 0) {
    SysMsgCtrl::ErrorRemind(Lang(kModule, "InputNum"));
    return;
  }
  DaoJianShenYuCtrl::SendCardzuOperaReq(CARDZU_REQ_TYPE_HUALING, card_->card_id,
                                        static_cast<int>(disassemble_count_));
  Flush();
}

// ---- A combination up ----

DaoJianShenYuUpGradeView::DaoJianShenYuUpGradeView(DaoJianShenYuData& data)
    : XuiBaseView(PopUp("layout_upgrade")), data_(data) {}

DaoJianShenYuUpGradeView::~DaoJianShenYuUpGradeView() = default;

void DaoJianShenYuUpGradeView::SetData(const ZuheInfoRow& row) {
  // The row is copied, so the window does not depend on how long the caller's row lives.
  row_ = row;
  Open();
  Flush();
}

void DaoJianShenYuUpGradeView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  progress_ = Place<ProgressBar>("prog9_process");
  progress_->SetTotalTime(kRunSeconds);
  progress_->SetTailEffect(kTailEffect);
  progress_->SetPercent(0);
  OnClick("btn_uplevel", [this] { OnUpLevel(); });
}

void DaoJianShenYuUpGradeView::OnFlush(const FlushRequests&, int) {
  Text("lbl_level").Set(row_.zuhe_name);
  level_ = data_.GetCardzuLevel(row_.zuhe_idx);
  // Compared as at-or-past the top, so that a level the server sends at the type's limit cannot
  // overflow on its way to the next one.
  const bool at_max = level_ >= data_.GetXianJianCardMaxLv(row_.zuhe_idx);
  // At the top the target equals the present level, which leaves the cost loop below without a
  // step and the cost at 0.
  target_ = at_max ? level_ : level_ + 1;
  Text("lv_cur_num_text").Set(Format("%d", level_));
  Text("lbl_curr_level").Set(Format("lv. %d", level_));
  Text("lv_nex_num_text").Set(Format("%d", target_));
  Rich("rich_curr_eff_txt").Set(EffectLines(data_.GetXianJianCardLvCfg(row_.zuhe_idx, level_)));
  PushButton& button = Button("btn_uplevel");
  if (at_max) {
    Rich("rich_next_eff_txt").Set("");
    button.SetCaption(Lang("Common", "MaxLv"));
    button.SetEnabled(false);
  } else {
    Rich("rich_next_eff_txt").Set(EffectLines(data_.GetXianJianCardLvCfg(row_.zuhe_idx, target_)));
    button.SetCaption(Lang("Common", "Up"));
    button.SetEnabled(true);
  }
  Rich("rich_surplus_lingli").Set(LingliText(data_));
  // Starts from zero at each refresh, or the costs of earlier ones would add up.
  cost_ = 0;
  // Each level from the present one up to the target adds the price in its own row. Going from 3
  // to 4 reads row 3 only, and a missing row adds nothing.
  for (int level = level_; level < target_; ++level) {
    const CardzuUpgradeRow* row = data_.GetXianJianCardLvCfg(row_.zuhe_idx, level);
    if (row) cost_ += row->upgrade_need_lingli;
  }
  // Cost first, then the power owned: 500/1250 means it can be paid.
  Text("lbl_process_val").Set(Format("%d/%d", cost_, data_.GetCardLingLi()));
}

void DaoJianShenYuUpGradeView::ReleaseCallBack() { progress_ = nullptr; }

// Works with the cost and target of the last refresh, so what is sent matches what the window
// shows. The request names the level to reach, not the number of steps.
void DaoJianShenYuUpGradeView::OnUpLevel() {
  if (data_.GetCardLingLi() < cost_) {
    SysMsgCtrl::ErrorRemind(Lang(kModule, "CardLingLiLack"));
    return;
  }
  DaoJianShenYuCtrl::SendCardzuOperaReq(CARDZU_REQ_TYPE_UPGRADE_ZUHE, row_.zuhe_idx, target_);
  // The bar is filled first so that the second call has a full bar to run down from.
  progress_->SetPercent(100);
  progress_->SetPercent(0, true);
}

// ---- Dissolve by star level ----

DaoJianShenYuDisassembleView::DaoJianShenYuDisassembleView(DaoJianShenYuData& data)
    : XuiBaseView(PopUp("layout_disassemble")), data_(data) {}

DaoJianShenYuDisassembleView::~DaoJianShenYuDisassembleView() = default;

void DaoJianShenYuDisassembleView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  grid_ = Place<BaseGrid<DisassembleItemRender>>("ph_info_list");
  grid_->SetRowFactory([this] {
    // The cell keeps no selection of its own but asks selected_ on each repaint, so a changed
    // selection shows only after the items are flushed.
    return std::make_unique<DisassembleItemRender>(
        data_, [this](int star) { return selected_.contains(star); });
  });
  grid_->SetSelectCallBack([this](const CardRecord&, int position) { OnCell(position); });
  // Cleared before ShowTotal, so the first total shown is 0.
  selected_.clear();
  OnClick("btn_hualing", [this] { OnHualing(); });
  ShowTotal();
}

// Sums value times owned count over the chosen stars. With stars 1 and 3 worth 10 and 50, and 4
// and 2 cards owned, it gives 40 + 100 = 140. The index star - 1 relies on OnCell letting only
// stars from 1 to kStars into the set.
int64_t DaoJianShenYuDisassembleView::Total() const {
  const std::array<int64_t, DaoJianShenYuData::kStars> counts = data_.GetCardNum();
  int64_t total = 0;
  for (const int star : selected_) {
    total += data_.GetLingliNum(star) * counts[static_cast<size_t>(star - 1)];
  }
  return std::max<int64_t>(total, 0);
}

void DaoJianShenYuDisassembleView::ShowTotal() {
  Rich("rich_score")
      .Set(HtmlTool::GetHtml(Lang(kModule, "DisassembleGetLingli", Total()), COLOR3B::WHITE,
                             kLingliFont));
}

// The plain rule keeps a running total: a chosen star adds its value of that moment and a star let
// go takes off its value of this one. Once a change moves cards while the pop-up is open the two
// differ and the total drifts from what a send would pay, even below 0. So the total is summed
// afresh from the chosen stars and the counts of now at every tap and refresh.
void DaoJianShenYuDisassembleView::OnFlush(const FlushRequests&, int) {
  // The order matters: OnCell takes the position plus one as the star level, so the card at
  // position i has to be one of star i + 1.
  std::vector<CardRecord> first_six = data_.GetCarDataList(data_.GetCurGroupId());
  if (first_six.size() > static_cast<size_t>(DaoJianShenYuData::kStars)) {
    first_six.resize(DaoJianShenYuData::kStars);
  }
  grid_->SetDataList(first_six);
  ShowTotal();
}

void DaoJianShenYuDisassembleView::ReleaseCallBack() {
  grid_ = nullptr;
  // The next opening starts with nothing chosen.
  selected_.clear();
}

void DaoJianShenYuDisassembleView::OnCell(int position) {
  const int star = position + 1;
  // Keeps positions outside the star range out of selected_, where Total would use them as an
  // index.
  if (star < 1 || star > DaoJianShenYuData::kStars) return;
  // A tap toggles: erase returns 0 when the star was not chosen, and only then is it added.
  if (!selected_.erase(star)) selected_.insert(star);
  if (grid_) grid_->FlushAllItems();
  ShowTotal();
}

// Beside the star level the request also names, in its second field (otherwise left 0), the group
// whose cards the total counted: a bare star level would let the server dissolve the cards of
// groups the player never saw counted here.
void DaoJianShenYuDisassembleView::OnHualing() {
  if (selected_.empty()) return;
  for (const int star : selected_) {
    // Each chosen star goes as a request of its own, counted from 0, so star 3 is sent as 2.
    DaoJianShenYuCtrl::SendCardzuOperaReq(CARDZU_REQ_TYPE_ONEKEY_HUALING, star - 1,
                                          data_.GetCurGroupId());
  }
  // Emptied only after the loop that walks it. A further tap then sends nothing until a star is
  // chosen again.
  selected_.clear();
  if (grid_) grid_->FlushAllItems();
  ShowTotal();
}

}  // namespace corvanth
