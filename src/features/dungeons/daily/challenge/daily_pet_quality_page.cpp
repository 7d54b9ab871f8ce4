/*
 * Draws the challenge tab of the daily window and sends its enter, sweep, buy and reset requests.
 * The selected chapter lives in the DailyView as cur_petq_index, not in the page, and the grid,
 * the buttons and the requests all read it there. Picking a cell stores the index and flushes the
 * view for this tab, and OnFlush then redraws from the server's record. Purchases and resets go
 * through Ask, which keeps a dialog for each question, and nothing is sent until the player
 * agrees.
 */
#include "features/dungeons/daily/challenge/daily_pet_quality_page.h"

#include <algorithm>

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/daily/challenge/challenge_rules.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_data.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/shop/operate_results.h"
#include "ui/controls/alert.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

using ChallengeRules::ChapterAt;
using ChallengeRules::IsRunInProgress;

// Only this open_type unlocks a chapter; of the others, kShowsCondition also shows the tip on how
// to open it.
constexpr int kOpen = 1;
constexpr int kShowsCondition = -1;

ItemDataWrapper OneUnbound(int item_id) { return {.item_id = item_id, .num = 1, .is_bind = 0}; }

// "name (layer/10)" in green, or "(conquered)" in red once cleared with no run under way.
std::string ChapterName(const ChallengeFbTable::Chapter& row, const ChallengeFbChapter& chapter) {
  std::string progress;
  // A cleared chapter that is being run again shows its layers, not the cleared mark: is_pass 1
  // with layer 4 gives the count, and with layer -1 the mark.
  if (chapter.is_pass == 1 && chapter.fight_layer < 0) {
    progress = Colored("(" + Lang("Daily", "TiaoZhanLevelMax") + ")", COLOR3B::RED);
  } else {
    // A chapter without a run has layer -1 and is shown as 0.
    progress = Colored(Format("(%d/%d)", std::max(chapter.fight_layer, 0), ChallengeFb::MAX_LAYER),
                       COLOR3B::GREEN);
  }
  // The name is escaped because it goes into a rich text, where markup characters in it would be
  // read as markup.
  return Colored(EscapeMarkup(row.fbname), COLOR3B::YELLOW) + progress;
}

}  // namespace

// ---- Cell ----

void DailyPetQFbTypeRender::CreateChild() { reward_ = Place<BaseCell>("ph_cell"); }

// Locked cells return early, so the hint, the reward and the name below are written for open
// chapters only; SetLocked hides or empties them for the others.
void DailyPetQFbTypeRender::OnFlush() {
  if (!HasData()) return;
  const ChallengeFbChapter& chapter = GetData();
  // Pictures count from 1 while cells count from 0: the third cell shows pet_quality_bg_3.
  Image("img_bg").SetPicture(ResPath::GetBigPainting(Format("pet_quality_bg_%d", GetIndex() + 1)));
  const ChallengeFbTable::Chapter* row = data_.GetChaptercfg(GetIndex());
  // Without a table row there is neither name nor drop to show, so the chapter is locked and gives
  // no condition.
  if (!row) return SetLocked(true, false);
  if (chapter.open_type != kOpen) return SetLocked(true, chapter.open_type == kShowsCondition);
  SetLocked(false, false);
  ShowContinueHint(IsRunInProgress(chapter));
  if (row->drop_item_1 > 0) {
    reward_->SetData(OneUnbound(row->drop_item_1));
  } else {
    // Cells are flushed again with new data, so an earlier item must be taken out when the chapter
    // has no first drop.
    reward_->ClearData();
  }
  Rich("rich_name").Set(ChapterName(*row, chapter));
}

// Covers both directions, as a later flush may open a locked chapter. The name and the hint are
// only emptied here; for an open chapter OnFlush writes them next.
void DailyPetQFbTypeRender::SetLocked(bool locked, bool shows_condition) {
  Image("img_bg").SetGray(locked);
  SetTouchEnabled(!locked);
  if (locked) {
    Rich("rich_name").Set("");
    ShowContinueHint(false);
  }
  // The tip needs both: a locked chapter whose open_type asks for it.
  Show("layout_open_tip", locked && shows_condition);
  Show("lbl_reward_txt", !locked);
  reward_->SetVisible(!locked);
  // The top plate is hidden only for a chapter that is locked and shows no condition.
  Show("img_top_bg", !locked || shows_condition);
}

void DailyPetQFbTypeRender::ShowContinueHint(bool shown) {
  Rich("rich_continue_txt").Set(shown ? Lang("Dungeon", "QualityTip1") : "");
  // The hint crosses the chapter's emblem: its plate keeps it readable, and goes with it.
  Show("img9_continue_bg", shown);
}

// ---- Page ----

DailyPetQualityPage::DailyPetQualityPage(DailyView* view) : view_(*view), data_(view->Data()) {}

// The header only declares Alert, so the destructor stands here, where the dialogs can be deleted.
DailyPetQualityPage::~DailyPetQualityPage() = default;

void DailyPetQualityPage::LoadCallBack() {
  fb_petq_grid_ = Place<BaseGrid<DailyPetQFbTypeRender>>("ph_petq_grid");
  // The factory passes the table data on, since a cell's own record holds neither name nor drop.
  fb_petq_grid_->SetRowFactory([this] { return std::make_unique<DailyPetQFbTypeRender>(data_); });
  fb_petq_grid_->SetSelectCallBack(
      [this](const ChallengeFbChapter&, int index) { OnSelectPetQGridCell(index); });
  fb_petq_grid_->CreateCells(ChallengeFb::MAX_LEVEL);
  OnClick("btn_petq_enter", [this] { OnClickPetqEnter(); });
  OnClick("btn_petq_reset", [this] { OnClickPetqReset(); });
  OnClick("btn_petq_saodang", [this] { OnClickPetqSaodang(); });
  OnClick("btn_petq_add", [this] { OnClickPetqBuyTimes(); });
}

// The enter and reset dialogs hold callbacks that use this page, so they are let go along with the
// grid.
void DailyPetQualityPage::ReleaseCallBack() {
  fb_petq_grid_ = {};
  petfb_gold_buy_pop_alert_.reset();
  enter_buy_alert_.reset();
  reset_alert_.reset();
}

// Null while no record has been received; every action and redraw stops there rather than work
// with empty counts.
const SCChallengeFbInfo* DailyPetQualityPage::Info() const {
  return data_.lingyufb_info.Received() ? &data_.GetLingyuFbInfo() : nullptr;
}

// The index belongs to the view, so the record may hold no chapter for it; the result is then
// null.
const ChallengeFbChapter* DailyPetQualityPage::Selected() const {
  const SCChallengeFbInfo* info = Info();
  return info ? ChapterAt(*info, view_.cur_petq_index) : nullptr;
}

// The free entries come from the challenge table, whereas the pop-up is handed its number when it
// is opened.
int DailyPetQualityPage::FreeEntries() const { return data_.GetChallengeOther().canchallenge_num; }

void DailyPetQualityPage::OnFlush(const FlushRequests&) {
  const SCChallengeFbInfo* info = Info();
  if (!info) return;
  fb_petq_grid_->SetDataList(info->level_t);
  // Marks the view's chapter again after the list is replaced, provided that cell holds data.
  if (fb_petq_grid_->GetData(view_.cur_petq_index))
    fb_petq_grid_->SetSelected(view_.cur_petq_index);
  Text("lbl_petq_entercount").Set(ChallengeRules::EntryText(*info, FreeEntries()));
  const ChallengeFbChapter* chapter = Selected();
  if (!chapter) return;
  // Sweeping is allowed only for a chapter that has been cleared.
  Button("btn_petq_saodang").SetEnabled(chapter->is_pass == 1);
  Button("btn_petq_enter").SetCaption(ChallengeRules::EnterTitle(*chapter));
  Rich("rich_petq_saodang_txt").Set(ChallengeRules::SweepText(data_, *info, *chapter));
}

void DailyPetQualityPage::OnSelectPetQGridCell(int index) {
  // A cell without data is ignored, so the shared index is not moved to a chapter the record
  // lacks.
  if (!fb_petq_grid_ || !fb_petq_grid_->GetData(index)) return;
  view_.cur_petq_index = index;
  // The index must be stored before this flush, since OnFlush takes the chapter from the view.
  view_.Flush({DailyViewIndex::PetQuality});
}

void DailyPetQualityPage::OnClickPetqEnter() {
  const SCChallengeFbInfo* info = Info();
  if (!info) return;
  const int chapter = view_.cur_petq_index;
  const ChallengeFbChapter* selected = Selected();
  // A run in progress is continued without looking at the entries, so it can be resumed even when
  // all are used.
  if (selected && IsRunInProgress(*selected)) return dungeon::SendEnterLingyuFb(chapter, 0);
  // A new run with no entry left asks for a purchase that also enters: with 1 free and 2 bought,
  // that is from the third entry used on.
  if (ChallengeRules::IsOutOfEntries(*info, FreeEntries())) return OfferPurchase(true);
  dungeon::SendEnterLingyuFb(chapter, 0);
}

void DailyPetQualityPage::OnClickPetqSaodang() {
  const SCChallengeFbInfo* info = Info();
  if (!info) return;
  // Here the purchase does not sweep afterwards; the player presses sweep again once the entry is
  // there.
  if (ChallengeRules::IsOutOfEntries(*info, FreeEntries())) return OfferPurchase(false);
  DailyCtrl::SendChallengeFbSao(view_.cur_petq_index, QuickBuy::GetAutoBuyFlag());
}

void DailyPetQualityPage::OnClickPetqBuyTimes() {
  // Without the record the next purchase has no number, and OfferPurchase would dereference a null
  // Info().
  if (Info()) OfferPurchase(false);
}

// One dialog once asked every question of this page, so a box ticked on a gold purchase also
// agreed, unasked, to each later reset and enter-and-buy. Each question has its own dialog here,
// and a reset always asks.
void DailyPetQualityPage::OnClickPetqReset() {
  Ask(reset_alert_, false, Lang("Daily", "ResetFbTips"),
      [this] { DailyCtrl::SendChallengeFbReset(view_.cur_petq_index); });
}

void DailyPetQualityPage::OfferPurchase(bool enter_after) {
  // Expects a record to be there, which all its callers check. An empty answer means the VIP limit
  // refused, and no dialog opens.
  const std::optional<int> purchase = ChallengeRules::NextPurchase(*Info());
  if (!purchase) return;
  std::string question = ChallengeRules::BuyQuestion(data_, *purchase);
  // Buying alone and buying to enter use separate dialogs, so a ticked box on one does not answer
  // the other.
  if (!enter_after)
    return Ask(petfb_gold_buy_pop_alert_, true, std::move(question),
               [] { DailyCtrl::SendChallengeFbBuy(); });
  // The final 1 sets this request apart from plain entries, which send 0; no buy request goes with
  // it. The chapter is the one selected when OK comes.
  Ask(enter_buy_alert_, true, std::move(question),
      [this] { dungeon::SendEnterLingyuFb(view_.cur_petq_index, 1); });
}

// The dialog is taken by reference so that the first question can create it in the caller's own
// field, where it stays until the page is released.
void DailyPetQualityPage::Ask(std::unique_ptr<Alert>& alert, bool remembers, std::string text,
                              std::function<void()> on_ok) {
  // The check box is settled when the dialog is made, and later calls do not change it; a field
  // must therefore be passed the same value every time.
  if (!alert) alert = std::make_unique<Alert>(AlertOptions{.has_check_box = remembers});
  alert->SetLableString(std::move(text));
  // Text and action are replaced at each call, since the price and the purchase number move on
  // between questions.
  alert->SetOkFunc(std::move(on_ok));
  alert->Open();
}

}  // namespace corvanth
