/*
 * Shows one equipment dungeon chapter per page and sends the requests to enter it, sweep it or buy
 * more entries. The pager holds the current page, and each page it reports is saved in
 * view_.cur_eqfb_page and followed by a flush. A flush redraws the tabs and arrows, then the
 * costs, entries and drops of the current chapter. Entering and sweeping share one handler, which
 * goes through the purchase alert first when the day's entries are used up. Chapter levels count
 * from 0, while pages and tabs count from 1.
 */
#include "features/dungeons/daily/chapters/daily_equip_fb_page.h"

#include <map>

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_data.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/growth/riding/mount_data_const.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/shop/operate_results.h"
#include "player/vip/vip_data.h"
#include "protocol/fuben.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kTab = DailyViewIndex::Equip;
// The tour shows the second chapter, which the veteran has run once today.
constexpr int kTourPage = 2;
// Enter and sweep stand smaller than the page's other buttons.
constexpr float kActionButtonScale = 0.7F;

int AutoBuy() { return MountDataConst::AutoBuyOf(QuickBuy::GetAutoBuyFlag()); }

Color Advice(bool fine) { return fine ? COLOR3B::GREEN : COLOR3B::RED; }

// Turns the six drop columns of the table into an indexed list, so cell 2 gives drop_item_3. The
// index is not checked: cell must be from 0 to kDropCells - 1.
int DropOf(const EquipFbLevelRow& row, int cell) {
  const std::array<int, DailyEquipFbPage::kDropCells> drops = {row.drop_item_1, row.drop_item_2,
                                                               row.drop_item_3, row.drop_item_4,
                                                               row.drop_item_5, row.drop_item_6};
  return drops[static_cast<size_t>(cell)];
}

}  // namespace

DailyEquipFbPage::DailyEquipFbPage(DailyView* view) : view_(*view), data_(view->Data()) {}

DailyEquipFbPage::~DailyEquipFbPage() = default;

void DailyEquipFbPage::PlugIn(DailyView& view, Scope& scope) {
  view.AddPage(scope, {.index = kTab,
                       .page = PageOf<DailyEquipFbPage>(&view),
                       .layout = {"daily_equip_ui_cfg", "layout_equipfb"},
                       .tour_stop = std::string(kTourStop),
                       .prepare = [&view] {
                         // The saved page serves a window whose page is still to be loaded, as
                         // LoadCallBack turns to it at the end. A page that is already there is
                         // turned directly.
                         view.cur_eqfb_page = kTourPage;
                         if (auto* page = view.FindPage<DailyEquipFbPage>(kTab)) {
                           page->pager_.TurnTo(kTourPage);
                         }
                       }});
}

void DailyEquipFbPage::LoadCallBack() {
  grid_ = Place<BaseGrid<DailyEquipFbTypeRender>>("ph_equipfb_grid");
  std::vector<std::string> chapters = DailyData::GetChapterNameList();
  // The cells come before the pager's first turn, because TurnTo gives up while the grid has no
  // pages. The count is also read before `chapters` is moved into Build.
  grid_->CreateCells(static_cast<int>(chapters.size()));
  pager_.Build(
      *this, *grid_, {"scroll_eq_tab", "btn_eqfb_left", "btn_eqfb_right"}, std::move(chapters),
      [this](int page) { OnEqFbEquipGridPageChange(page); }, [this] { ChangeEquipFbPage(false); });
  for (int cell = 0; cell < kDropCells; ++cell) {
    show_rewards_[static_cast<size_t>(cell)] =
        Place<BaseCell>(Format("ph_equipfb_show%d", cell + 1));
  }
  for (std::string_view button : {"btn_equip_enter", "btn_saodang_fb"}) {
    Button(button).SetScale(kActionButtonScale);
  }
  OnClick("btn_equip_enter", [this] { EnterEqFbHandler(kEnter); });
  OnClick("btn_saodang_fb", [this] { EnterEqFbHandler(kSweep); });
  OnClick("btn_equip_add", [this] { AddEqFbTimesCallBack(); });
  if (Tabbar* bar = pager_.Bar()) bar->ChangeToIndex(1);
  FlushGrid();
  pager_.TurnTo(view_.cur_eqfb_page);
}

void DailyEquipFbPage::ChangeEquipFbPage(bool left) {
  // No bounds check is needed here, since TurnTo clamps the page: right on the last page stays on
  // the last page.
  pager_.TurnTo(pager_.Page() + (left ? -1 : 1));
}

void DailyEquipFbPage::SelectEqTabCallback(int tab) { pager_.TurnTo(tab); }

// The page turned to is the one kept, so the window reopens where the player left it. Keeping
// the tab chosen before the bar caught up, as the first design had it, would reopen the window
// one page behind the one the player last saw.
void DailyEquipFbPage::OnEqFbEquipGridPageChange(int page) {
  view_.cur_eqfb_page = page;
  Flush();
}

// ---- Redrawing ----------------------------------------------------------------------------------

void DailyEquipFbPage::FlushGrid() {
  std::map<int, EquipFbChapter> by_level;
  for (const EquipFbChapter& record : data_.GetEqFbOpenChapterList()) {
    by_level[record.level] = record;
  }
  grid_->SetDataMap(by_level);
  if (Tabbar* bar = pager_.Bar()) {
    const int open_level = data_.GetEqFbOpenLevel();
    for (int level = 0; level < pager_.Chapters(); ++level) {
      // Level 0 belongs to tab 1. With open_level 2, tabs 1 to 3 keep their colour and tab 4
      // onwards turns grey. The grey is set both ways, so a tab gets its colour back once its
      // chapter opens.
      if (Node* tab = bar->GetToggleByIndex(level + 1)) tab->SetGray(level > open_level);
    }
  }
  pager_.FlushArrows(*this);
}

void DailyEquipFbPage::OnFlush(const FlushRequests&) {
  // Tabs and arrows are refreshed before the record is looked up, so they are right even on a
  // chapter that has no record yet.
  FlushGrid();
  const int chapter = CurChapter();
  const EquipFbChapter* record = RecordOf(chapter);
  if (!record) return;
  if (const std::optional<EquipFbLevelRow> row = DailyData::GetEquipFbChapterCfg(chapter)) {
    FlushChapter(*record, *row);
  }
}

void DailyEquipFbPage::FlushChapter(const EquipFbChapter& record, const EquipFbLevelRow& row) {
  const int64_t stuff = DailyData::GetItemNumInBag(row.stuff_id);
  Text("lbl_fl_consume").Set(Format("%d/%d", stuff, row.stuff_num), Advice(stuff >= row.stuff_num));
  Text("lbl_fl_level")
      .Set(RoleData::GetLevelString(row.role_level), Advice(RoleData::Level() >= row.role_level));
  // Bought entries add to the table's daily number: 2 a day and 1 bought allow 3. A count of 3/3
  // is red because no entry is left, whereas a cost of 3/3 is green because the items just
  // suffice.
  const int allowed = row.day_times + data_.GetEqFbChapterBuyTimes(row.level);
  Text("lbl_epfb_entercount")
      .Set(Format("%d/%d", record.day_times, allowed), Advice(record.day_times < allowed));
  const int64_t sweep = DailyData::GetItemNumInBag(row.auto_stuff_id);
  Text("lbl_fl_saodang")
      .Set(Format("%d/%d", sweep, row.auto_stuff_num), Advice(sweep >= row.auto_stuff_num));
  for (int cell = 0; cell < kDropCells; ++cell) {
    BaseCell* drop = show_rewards_[static_cast<size_t>(cell)].Get();
    if (!drop) continue;
    const int item_id = DropOf(row, cell);
    // A drop id of zero or less marks an empty place, and the cell is cleared so that it does not
    // keep the drop of the chapter shown before.
    item_id > 0 ? drop->SetData(ItemDataWrapper{.item_id = item_id, .num = 1, .is_bind = 0})
                : drop->ClearData();
  }
}

// Null means the chapter has no record among the open ones. The pointer leads into the data's own
// list, and the callers use it at once without keeping it.
const EquipFbChapter* DailyEquipFbPage::RecordOf(int chapter_level) const {
  for (const EquipFbChapter& record : data_.GetEqFbOpenChapterList()) {
    if (record.level == chapter_level) return &record;
  }
  return nullptr;
}

// ---- Entering, sweeping and buying --------------------------------------------------------------

bool DailyEquipFbPage::IsTimesUsedUp(int chapter_level) const {
  const EquipFbChapter* record = RecordOf(chapter_level);
  const std::optional<EquipFbLevelRow> row = DailyData::GetEquipFbChapterCfg(chapter_level);
  // A chapter without a record or table row counts as not used up, so a caller must check for
  // those itself, as EnterEqFbHandler does before asking.
  if (!record || !row) return false;
  return record->day_times >= row->day_times + data_.GetEqFbChapterBuyTimes(chapter_level);
}

void DailyEquipFbPage::EnterEqFbHandler(int mode) {
  const int chapter = CurChapter();
  if (!RecordOf(chapter) || !DailyData::GetEquipFbChapterCfg(chapter)) return;
  // The request is packed up because it may go out later, from the alert. Chapter and mode are
  // copied in, so turning the page meanwhile does not change what is entered or swept; the
  // auto-buy flag is read when it is sent.
  const auto send = [chapter, mode] {
    if (mode == kEnter) return dungeon::SendEnterFB(FBCT_EQUIPFB, chapter, AutoBuy());
    DailyCtrl::SendEquipFbOperate(EQUIPFB_AUTO, chapter, AutoBuy(), AutoBuy());
  };
  if (IsTimesUsedUp(chapter)) return ShowEqFbBuyTimes(chapter, send);
  send();
}

void DailyEquipFbPage::AddEqFbTimesCallBack() {
  const int chapter = CurChapter();
  // The highest open level itself may still be bought for: with open level 2, page 3 (chapter 2)
  // passes and page 4 (chapter 3) gets the message.
  if (data_.GetEqFbOpenLevel() < chapter) {
    return SysMsgCtrl::ErrorRemind(Lang("Dungeon", "ExpLevelNotOpen"));
  }
  ShowEqFbBuyTimes(chapter);
}

void DailyEquipFbPage::ShowEqFbBuyTimes(int chapter_level, std::function<void()> after) {
  const int limit = VipPower::GetParam(VipPowerId::eq_fb_buy_play_times);
  const int bought = data_.GetEqFbChapterBuyTimes(chapter_level);
  // The check is for the purchase about to be made, hence one more than those already bought: with
  // 2 bought it asks about the third. When it fails, no alert opens and `after` is dropped.
  if (!VipPower::GetHasPower(VipPowerId::eq_fb_buy_play_times, true, bought + 1)) return;
  std::shared_ptr<Alert>& buy_alert = view_.eqfb_buy_alert;
  // One alert is created on first use, kept on the view and shared by all chapters, so its text
  // and its OK action have to be set anew before each opening.
  if (!buy_alert) buy_alert = std::make_shared<Alert>(AlertOptions{.has_check_box = true});
  buy_alert->SetLableString(Lang("FuBen", "VipExpBuyTimes", VipData::GetRoleVipLevel(),
                                 limit - bought, data_.GetEqFbChapterBuyCost(chapter_level)));
  // The purchase is for the chapter shown when the player says yes.
  buy_alert->SetOkFunc([this, after = std::move(after)] {
    DailyCtrl::SendEquipFbOperate(EQUIPFB_BUY_TIMES, CurChapter());
    // This runs right behind the purchase request without waiting for an answer. It holds the
    // entry or sweep that was put off, and is empty when the player came from the add button.
    if (after) after();
  });
  buy_alert->Open();
}

}  // namespace corvanth
