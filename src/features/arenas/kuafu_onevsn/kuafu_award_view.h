#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/handle.h"
#include "features/arenas/kuafu_onevsn/kuafu_onevsn_data.h"
#include "features/common/items/base_cell.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

class TitleBoard;

// What a row of the rank or one-against-N tab shows; built by the window, never written into
// the table's rows.
struct OneVsNAwardEntry {
  enum class Kind { kRankBracket, kOneVersusN };
  Kind kind = Kind::kRankBracket;
  int start_rank = 0;
  std::optional<int> end_rank;  // None for the last bracket, the one for taking part.
  std::vector<ItemDataWrapper> rewards;
  int max1vN = 0;
};

// The rank brackets after the first: each ends where the next one starts.
std::vector<OneVsNAwardEntry> RankBracketEntries(const std::vector<Cross1vNRankRewardRow>& rows);
// The row's label: the bracket's ranks, the award for taking part, or "1 VS N".
std::string AwardEntryLabel(const OneVsNAwardEntry& entry);
// Gifts opened into what they hold.
std::vector<ItemDataWrapper> ShownRewards(const std::vector<ItemDataWrapper>& rewards);

// Four item cells in a row; the ones past the items are emptied.
class AwardCells {
 public:
  static constexpr int kCells = 4;
  void Create(LayoutNodes& nodes, std::string_view prefix);
  void Show(const std::vector<ItemDataWrapper>& items);

 private:
  std::array<Handle<BaseCell>, kCells> cells_;
};

class AwardListRender : public UnmarkedRender<OneVsNAwardEntry> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  AwardCells cells_;
};

class FinalListRender : public UnmarkedRender<Cross1vNRewardRow> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  AwardCells cells_;
};

// The final rewards by the most faced at once, filled once.
class KuafuAwardFinalPage : public TabPage {
 public:
  explicit KuafuAwardFinalPage(const KuafuOneVsNData& data) : data_(data) {}

 private:
  void LoadCallBack() override;

  const KuafuOneVsNData& data_;
};

// The contest's reward tables in three tabs. The rank and one-against-N tabs share one set of
// widgets, the champion's items and title and a row for each bracket below, and redraw it from
// their own table. It only reads the tables.
class KuafuAwardView : public TabbedView {
 public:
  explicit KuafuAwardView(const KuafuOneVsNData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void ShowChampion(const std::vector<ItemDataWrapper>& rewards);

  const KuafuOneVsNData& data_;
  AwardCells champion_;
  Handle<TitleBoard> title_;
  Handle<ListView<AwardListRender>> list_;
};

}  // namespace corvanth
