/*
 * Runs the guild warehouse page: a grid of shared items with two drop-down filters and a
 * profession checkbox, a log of what members did, and a batch mode in which officers discard
 * items. State flows one way: the controls change filter_ or batch_, and FlushCKStorgeView
 * rebuilds the grid from GuildData with them. Cell 0 is set aside for the exchange item, and taps,
 * marking and discarding each treat it apart. Donations and discards leave as requests, and the
 * grid changes when the server's answer flushes the tab.
 */
#include "features/social/guild/storage/guild_storage_page.h"

#include <algorithm>

#include "base/text.h"
#include "features/common/tips/shop_tip.h"
#include "features/common/tips/tips_api.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/model/guild_data_const.h"
#include "features/social/guild/popups/guild_pop_temp_bag.h"
#include "features/social/guild/storage/guild_storage.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/colors.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/util/time_util.h"
#include "player/guild/guild_posts.h"
#include "player/items/equip_data.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Guild";
// The param0 of a log event that records a discard; its text takes an item name where the others
// take two values.
constexpr int kDiscardKind = 2;
constexpr int kLogFontSize = 20;
constexpr float kArrowShown = -180;
// The drop-downs' entries as the page selects them, from 1.
constexpr int kFilterOff = 1;
constexpr int kFirstColor = 2;
// The index of the exchange entry, which is no warehouse cell.
constexpr int kExchangeCell = -1;

void Notice(std::string_view key) { SysMsgCtrl::ErrorRemind(Lang(kModule, key)); }

// A filter below kFilterOn lets everything through, and two active filters must both match. With
// only a colour chosen, items of that colour pass whatever their order.
bool Passes(const ItemConfig& config, const GuildStorageFilter& filter) {
  const bool by_grade = filter.grade >= GuildStorageFilter::kFilterOn;
  const bool by_color = filter.color >= GuildStorageFilter::kFilterOn;
  if (by_grade && config.order != filter.grade) return false;
  if (by_color && config.color != filter.color) return false;
  return true;
}

// Decides whether the batch button shows; leader and deputy both count.
bool IsOfficer() { return GuildPosts::IsLeaderOrDeputy(RoleData::Vo().guild_post); }

}  // namespace

// Turns the guild's item list into the grid's cells, in order and without gaps. The profession
// filter is applied by GuildData, the other two here.
std::vector<ItemDataWrapper> GuildStorageGridList(const GuildData& data,
                                                  const GuildStorageFilter& filter) {
  std::vector<ItemDataWrapper> list;
  for (const GuildStorgeListItem& entry : data.GetGuildStorgeItemDataList(filter.own_prof_only)) {
    // The exchange entry counts towards the limit, so with 200 cells at most 199 stored items are
    // listed.
    if (list.size() == GuildStorageGrid::kCells) break;
    // The first entry is the exchange item. It skips the filters so that cell 0 holds it under any
    // choice, and its index of -1 marks it as no warehouse cell.
    if (list.empty()) {
      list.push_back({.item_id = entry.item_id, .index = kExchangeCell});
      continue;
    }
    const ItemConfig* config = ItemData::GetItemConfig(entry.item_id);
    // Items the catalogue does not know are left out, as there is nothing to filter them by.
    if (!config || !Passes(*config, filter)) continue;
    list.push_back({.item_id = entry.item_id,
                    .num = entry.num,
                    .is_bind = entry.is_bind,
                    .index = entry.index});
  }
  return list;
}

std::vector<GuildStorageChoice> GuildStorageChoices(std::string_view key) {
  std::vector<GuildStorageChoice> choices;
  const auto named = Language::Instance().FindNamed(kModule, key);
  if (!named) return choices;
  for (const auto& [value, label] : *named) {
    // The key is the value to filter by and the label is what the player reads. A key that is no
    // number becomes 0.
    choices.push_back({.label = label, .value = ParseInt(value).value_or(0)});
  }
  return choices;
}

// ---- The grid ----

GuildStorageGrid::GuildStorageGrid()
    : BaseGrid<BaseCell>([this](BaseCell& cell, const ItemDataWrapper&) {
        cell.SetOpen(!IsLocked(cell.GetIndex()));
      }) {
  SetRowFactory([] {
    auto cell = std::make_unique<BaseCell>(ItemTipOrigin::FROM_STORGE_ON_GUILD_STORGE);
    cell->SetIsShowTips(false);
    return cell;
  });
  // The plain rule names this grid a storage grid. A locked cell of a storage grid offers to open
  // the role's own storage cells for gold, which has nothing to do with the guild's warehouse, so
  // this grid carries no such name and the page answers a locked cell itself.
  SetRowsTakeTaps(true);
  // Two hundred cells fill over a few frames, the warehouse's ahead of other spread work.
  SetIsUseStepCalc(true, TabIndex::guild_cangku);
}

// The plain rule opens cells 0 up to the count inclusive, so a count of 200 or more would address
// cells that the grid lacks; the count is held to the grid's last cell.
void GuildStorageGrid::SetOpenCount(int open_grid_count) {
  last_open_ = std::clamp(open_grid_count, 0, kCells - 1);
  // Whether a cell is open is set while it is filled, so a new count shows only after a flush. A
  // count of 250 is held at 199, a negative one at 0.
  FlushAllItems();
}

void GuildStorageGrid::SetBatch(bool batch) {
  batch_ = batch;
  SetIsMultiSelect(batch);
  // Taps are claimed again after the change of mode, because OnTap has to see them in both modes.
  SetRowsTakeTaps(true);
  if (!batch) CancelSelect();
}

void GuildStorageGrid::OnTap(int cell) {
  // In batch mode a tap on a filled cell goes to the base grid, which handles the marking. An
  // empty or locked cell still reaches the page, so it can explain the lock.
  if (batch_ && GetData(cell)) return BaseGrid<BaseCell>::OnTap(cell);
  if (on_tap) on_tap(cell);
}

// ---- The page ----

std::string GuildStoragePage::LogText(const GuildStorageLogRow& row) {
  // The sentence is looked up by event type and kind, so a new kind needs its own Type_ entry in
  // the language table.
  const std::string text = Lang(
      kModule, Format("Type_%d_%d", GuildDataConst::GUILD_EVENT_TYPE::STORAGE_OPERATE, row.param0));
  // Names are escaped since the result is set as markup; a bracket or tag in a name would
  // otherwise change the row.
  const std::string owner = EscapeMarkup(row.owner);
  if (row.param0 == kDiscardKind) {
    return Format(text, owner, EscapeMarkup(ItemCatalogue::GetItemName(row.param1)));
  }
  return Format(text, owner, row.param1, EscapeMarkup(row.ep_sting));
}

std::string GuildStoragePage::LogTime(int64_t time) {
  const CalendarTime when = TimeUtil::ToCalendar(static_cast<double>(time));
  return "[" + Lang("Common", "XXMXXD", when.month, when.day) + " " +
         Lang("Common", "XXHXXM", when.hour, when.min) + "]";
}

// Builds the controls in the order they depend on each other: the grid first, because binding a
// drop-down selects an entry and that refreshes the grid.
void GuildStoragePage::LoadCallBack() {
  filter_ = {};
  batch_ = false;
  Button("btn_ck_destroy").SetCaption(Lang(kModule, "DonateEquip"));
  Button("btn_batch_gongxian").SetCaption(Lang(kModule, "BatchProcessing"));

  grid_ = Place<GuildStorageGrid>("ph_storge_grid");
  grid_->CreateCells(GuildStorageGrid::kCells);
  grid_->on_tap = [this](int cell) { OnCellTap(cell); };
  grid_->SetDataList(GuildStorageGridList(data_, {}));
  grid_->SetOpenCount(data_.GetOpengridCount());

  log_ = Place<ListView<GuildStorageLogRow>>(
      "ph_cangku_list", [](RenderNode& row, const GuildStorageLogRow& line) {
        row.Rich("rich_cangku_tips")
            .Set(HtmlTool::GetHtml(LogText(line), COLOR3B::LIGHT_BROWN, kLogFontSize));
        row.Text("lbl_history_time").Set(LogTime(line.time));
      });
  // Both lists of choices are read before the binding, which fills the drop-downs from them.
  grades_ = GuildStorageChoices("GuildPinZhiName");
  colors_ = GuildStorageChoices("GuildPinJieName");
  BindDropDown("layout_pinzhi", "layout_pinzhi_list", true);
  BindDropDown("layout_pinjie", "layout_pinjie_list", false);

  OnClick("btn_GuildCK", [] {
    DescTip::SetContent(Lang(kModule, "GuildCkShuoMing"), Lang(kModule, "GuildCkTitle"));
  });
  OnClick("btn_batch_gongxian", [this] { OnToggleBatch(); });
  OnClick("btn_ck_destroy", [this] { OnAction(); });
  Show("img_hook", false);
  OnClick("layout_checkbox_prof", [this] {
    filter_.own_prof_only = !filter_.own_prof_only;
    Show("img_hook", filter_.own_prof_only);
    FlushCKStorgeView();
  });
  UntilRelease() += EquipData::Instance().NotifyDataChangeCallBack([this](const EquipChange&) {
    // Wearing other equipment changes which items count as better, so the arrows of filled cells
    // are redrawn, but only while this tab is the one shown.
    if (Window().GetShowIndex() != GuildViewIndex::CK || !grid_) return;
    for (BaseCell* cell : grid_->GetItems()) {
      if (cell->HasData()) cell->FlushUpFlagIcon();
    }
  });
  FlushCangKuList();
}

// Sets up either drop-down. The list shows the same vector that Choose indexes, so a row's
// position leads straight to its choice.
void GuildStoragePage::BindDropDown(std::string_view button, std::string_view list_name,
                                    bool is_grade) {
  const std::string label = is_grade ? "lbl_pinzhi_name" : "lbl_pinjie_name";
  const std::string placeholder = is_grade ? "ph_pinzhi_list" : "ph_pinjie_list";
  auto& list = Place<ListView<GuildStorageChoice>>(
      placeholder, [label](RenderNode& row, const GuildStorageChoice& choice) {
        row.Text(label).Set(choice.label);
      });
  (is_grade ? grade_list_ : color_list_) = list;
  list.SetSelectCallBack(
      [this, is_grade](const GuildStorageChoice&, int position) { Choose(is_grade, position); });
  list.SetDataList(is_grade ? grades_ : colors_);
  list.JumpToIndex(1);
  ShowDropDown(button, false);
  // The names are copied into strings, since the views passed in need not last until the click.
  OnClick(button, [this, button = std::string(button), list_name = std::string(list_name)] {
    ShowDropDown(button, !GetNode(list_name).IsVisible());
  });
  // The selection comes last, with the callback already in place, so that the first entry's label
  // and value go through Choose like a player's pick.
  list.SelectIndex(kFilterOff);
}

// Each drop-down's arrow turns while its list shows. A layout record names a node once, so the two
// arrows carry the names of their drop-downs.
void GuildStoragePage::ShowDropDown(std::string_view button, bool shown) {
  const bool is_grade = button == "layout_pinzhi";
  Show(is_grade ? "layout_pinzhi_list" : "layout_pinjie_list", shown);
  GetNode(is_grade ? "img_pinzhi_flag" : "img_pinjie_flag").SetRotation(shown ? kArrowShown : 0);
}

void GuildStoragePage::Choose(bool is_grade, int position) {
  const std::vector<GuildStorageChoice>& choices = is_grade ? grades_ : colors_;
  // Positions count from 1: position 2 reads choices[1]. With an empty list every position is
  // turned away and the filter stays as it was.
  if (position < 1 || position > static_cast<int>(choices.size())) return;
  const GuildStorageChoice& choice = choices[static_cast<size_t>(position - 1)];
  (is_grade ? filter_.grade : filter_.color) = choice.value;
  // The path picks the label on the button itself, because the rows of the list use the same label
  // name.
  Text(is_grade ? "layout_pinzhi/lbl_pinzhi_name" : "layout_pinjie/lbl_pinjie_name")
      .Set(choice.label);
  ShowDropDown(is_grade ? "layout_pinzhi" : "layout_pinjie", false);
  FlushCKStorgeView();
}

void GuildStoragePage::OnFlush(const FlushRequests& requests) {
  // A log flush redraws the log alone and leaves the grid, its scroll position and its marks
  // untouched.
  if (requests.Has(kLogFlush)) FlushCangKuList();
  if (requests.All() || requests.Has(GuildViewFlush::kItemDataListChange) ||
      BringsDonatableEquipment(requests)) {
    OnItemDataListChange();
  }
}

// One refresh however many cells changed, and only for equipment that could be donated.
bool GuildStoragePage::BringsDonatableEquipment(const FlushRequests& requests) {
  const auto* changes = requests.Get(GuildViewFlush::kItemDataChange);
  if (!changes) return false;
  for (const auto& [index, change] : *changes) {
    const ItemDataWrapper* item = ItemData::Instance().GetGridData(index);
    // The cell is read as it stands now. One that has been emptied, or that holds a bound item,
    // gives nothing to donate.
    if (!item || item->is_bind == 1) continue;
    const ItemConfig* config = ItemData::GetItemConfig(change.item_id);
    if (config && config->IsEquipment()) return true;
  }
  return false;
}

// Asks the server for the event list, then redraws the grid and the donation pop-up from the data
// already here; the log follows when the answer comes.
void GuildStoragePage::OnItemDataListChange() {
  const int guild_id = RoleData::Vo().guild_id;
  guild::SendGetGuildInfoReq(GuildDataConst::GUILD_INFO_TYPE::GUILD_EVENT_LIST, guild_id);
  FlushCKStorgeView();
  guild::RefreshTempBag();
}

void GuildStoragePage::FlushCKStorgeView() {
  // A refresh may be asked for before the grid has been placed.
  if (!grid_) return;
  Show("btn_batch_gongxian", IsOfficer());
  grid_->JumpToIndex(0);
  grid_->SetDataList(GuildStorageGridList(data_, filter_));
  grid_->SetOpenCount(data_.GetOpengridCount());
  // Marks belong to cell positions, and new data puts other items there, so the old marks are
  // dropped before batch mode sets its own.
  grid_->CancelSelect();
  if (batch_) {
    // Starts at 1 so that the exchange item in cell 0 is not marked for discarding.
    for (int cell = 1; cell < GuildStorageGrid::kCells; ++cell) {
      const ItemDataWrapper* item = grid_->GetData(cell);
      const ItemConfig* config = item ? ItemData::GetItemConfig(item->item_id) : nullptr;
      if (config && config->color == filter_.color) grid_->SetSelected(cell);
    }
  }
  const std::optional<int64_t> score = data_.GetStorgeScore();
  // An unknown score shows as "--", which keeps it apart from a real score of 0.
  Text("label_cur_gongxian").Set(score ? Format("%d", *score) : "--");
}

void GuildStoragePage::FlushCangKuList() {
  using namespace GuildDataConst;
  std::vector<GuildStorageLogRow> rows;
  const auto& events = data_.GUILD_EVENT_LIST.list;
  // The events are walked from the back and then sorted stably by time, latest first. Of two
  // events with the same time, the one later in the list therefore stands above the other.
  for (auto event = events.rbegin(); event != events.rend(); ++event) {
    const bool shown =
        std::ranges::find(SHOW_EVENT_LIST, event->event_type) != SHOW_EVENT_LIST.end();
    if (!shown || event->event_type != GUILD_EVENT_TYPE::STORAGE_OPERATE) continue;
    rows.push_back({.owner = event->event_owner,
                    .time = event->event_time,
                    .param0 = event->param0,
                    .param1 = event->param1,
                    .ep_sting = event->ep_sting});
  }
  if (!log_) return;
  std::ranges::stable_sort(rows, std::greater{}, &GuildStorageLogRow::time);
  log_->SetDataList(std::move(rows));
  log_->JumpToIndex(1);
}

// An empty cell answers only when it is locked, with a notice; cell 0 opens the shop tip, and
// other items open the item tip.
void GuildStoragePage::OnCellTap(int cell) {
  const ItemDataWrapper* item = grid_->GetData(cell);
  if (!item || item->item_id <= 0) {
    if (grid_->IsLocked(cell)) Notice("OpenGuildCkTip");
    return;
  }
  if (cell == 0) {
    // The exchange item is bought here, with the warehouse's score.
    return tips::Shop().SetData(item->item_id, data_.GetGuildConvertItem().conver_type,
                                GameEnum::EXCHANGE_GUILD, 1);
  }
  // The origin given here is what the item tip's take-out action tests for; with another one the
  // button would not be offered.
  tips::OpenItem(*item, ItemTipOrigin::FROM_STORGE_ON_GUILD_STORGE);
}

void GuildStoragePage::OnToggleBatch() {
  batch_ = !batch_;
  Button("btn_batch_gongxian")
      .SetCaption(Lang(kModule, batch_ ? "ManagementEnd" : "BatchProcessing"));
  Button("btn_ck_destroy").SetCaption(Lang(kModule, batch_ ? "DestroyEquip" : "DonateEquip"));
  // The grid changes mode before the drop-downs are set below, since their refresh marks cells and
  // needs multiple selection to be on.
  grid_->SetBatch(batch_);
  if (batch_) {
    grade_list_->CancelSelect();
    color_list_->CancelSelect();
  }
  filter_.grade = 0;
  filter_.color = 0;
  // The tick and the profession filter are cleared together, so the box keeps showing what the
  // grid does.
  Show("img_hook", false);
  filter_.own_prof_only = false;
  grade_list_->SelectIndex(kFilterOff);
  color_list_->SelectIndex(kFilterOff);
  // Entering batch mode picks the second colour entry. Choose then filters the grid by it, and the
  // refresh marks the items of that colour.
  if (batch_) color_list_->SelectIndex(kFirstColor);
}

void GuildStoragePage::OnAction() {
  if (!batch_) return guild::OpenTempBag(GuildPopTempBag::gongxian);
  std::vector<GuildStorgeDiscardEntry> entries;
  for (const int cell : grid_->GetSelectIndexes()) {
    const ItemDataWrapper* item = grid_->GetData(cell);
    if (!item) continue;
    // One marked exchange item stops the whole discard with a notice, and nothing is sent, not
    // even for the other marked cells.
    if (cell == 0 || item->index == kExchangeCell) {
      return Notice("DestroyConvert");
    }
    // The entry carries the item's warehouse index and not its grid cell, as filtering closes the
    // gaps: cell 3 may hold the item stored at index 41.
    entries.push_back({.storge_index = item->index, .item_id = item->item_id});
  }
  if (entries.empty()) return Notice("DestroyTips");
  Discard(entries);
}

// The plain rule sends the discard at the tap. Shared items cannot come back, and batch mode comes
// up with a whole colour already marked, so two taps would throw away what the guild had given:
// the count is asked for first.
void GuildStoragePage::Discard(const std::vector<GuildStorgeDiscardEntry>& entries) {
  // The entries are copied into the answer, because the caller's list is gone by the time the
  // player confirms. The player sees their number, so 12 marked items ask about 12.
  confirm_ = Alert::Ask({.text = Lang(kModule, "DestroyConfirm", static_cast<int>(entries.size())),
                         .on_ok = [entries] { GuildStorage::SendStorgetDiscardItem(entries); }});
}

}  // namespace corvanth
