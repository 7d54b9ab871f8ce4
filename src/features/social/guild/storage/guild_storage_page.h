#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/common/items/base_cell.h"
#include "protocol/common_struct.h"
#include "protocol/guild_storage.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class GuildData;

// What the warehouse grid lets through. A grade or colour below kFilterOn is no filter.
struct GuildStorageFilter {
  static constexpr int kFilterOn = 3;
  int grade = 0;  // Against the item's `order`.
  int color = 0;
  bool own_prof_only = false;
};

// The grid's list: cell 0 holds the exchange item alone, then the stored items that pass, in slot
// order. Never more than the grid has cells.
std::vector<ItemDataWrapper> GuildStorageGridList(const GuildData& data,
                                                  const GuildStorageFilter& filter);

// One choice of a filter drop-down: its words and its value.
struct GuildStorageChoice {
  std::string label;
  int value = 0;
};
// The choices of a drop-down as the language lists them, the one that switches it off first.
std::vector<GuildStorageChoice> GuildStorageChoices(std::string_view key);

// The warehouse grid: 200 cells, of which the first `open + 1` can hold items. Taps go to the
// page, except in batch mode, where a filled cell only toggles its mark.
class GuildStorageGrid : public BaseGrid<BaseCell> {
 public:
  static constexpr int kCells = 200;

  GuildStorageGrid();

  // The last open cell; the exchange cell 0 is always open.
  void SetOpenCount(int open_grid_count);
  void SetBatch(bool batch);
  bool IsLocked(int cell) const { return cell > last_open_; }

  std::function<void(int cell)> on_tap;

 private:
  void OnTap(int cell) override;

  int last_open_ = 0;
  bool batch_ = false;
};

// One line of the warehouse log.
struct GuildStorageLogRow {
  std::string owner;
  int64_t time = 0;  // Server seconds.
  int param0 = 0;    // The kind of operation; 2 is a discard.
  int param1 = 0;    // The item.
  std::string ep_sting;
};

// The guild warehouse: the stored items with grade, colour and profession filters, the warehouse
// score and log, the donation of equipment, and batch discards by the leader and deputy.
class GuildStoragePage : public TabPage {
 public:
  explicit GuildStoragePage(GuildData& data) : data_(data) {}

  // The markup of a log line, and its time as the page shows it.
  static std::string LogText(const GuildStorageLogRow& row);
  static std::string LogTime(int64_t time);

 private:
  // The log's key; the guild window flushes it after each event list.
  static constexpr std::string_view kLogFlush = "cangku_list";

  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void BindDropDown(std::string_view button, std::string_view list_name, bool is_grade);
  void ShowDropDown(std::string_view button, bool shown);
  void Choose(bool is_grade, int position);
  void OnItemDataListChange();
  void FlushCKStorgeView();
  void FlushCangKuList();
  void OnCellTap(int cell);
  void OnToggleBatch();
  void OnAction();
  void Discard(const std::vector<GuildStorgeDiscardEntry>& entries);
  static bool BringsDonatableEquipment(const FlushRequests& requests);

  GuildData& data_;
  GuildStorageFilter filter_;
  bool batch_ = false;
  std::vector<GuildStorageChoice> grades_;
  std::vector<GuildStorageChoice> colors_;
  Handle<GuildStorageGrid> grid_;
  Handle<ListView<GuildStorageLogRow>> log_;
  Handle<ListView<GuildStorageChoice>> grade_list_;
  Handle<ListView<GuildStorageChoice>> color_list_;
  Token confirm_;
};

}  // namespace corvanth
