#pragma once

#include <array>
#include <string>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "features/events/server_activity/opening/open_server_race_data.h"
#include "features/events/server_activity/server_activity_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class NumberBar;
class Sprite;

// A rank band of a ranked activity: its reward, its places as pictures and digits, and who holds a
// single place, or a button to the band's players.
class ActRankItemRender : public UnmarkedRender<ActListRow> {
 public:
  static constexpr int kStyles = 3;  // Rows from the third on share the third style.

 private:
  void CreateChild() override;
  void OnFlush() override;
  // The caption is laid out anew in every flush: a reused row shows its own band.
  void FlushCaption(int style);
  void OnClickLookList() const;

  Handle<BaseCell> cell_;
  Handle<Sprite> tip_first_;
  Handle<NumberBar> min_rank_;
  Handle<Sprite> joiner_;
  Handle<NumberBar> max_rank_;
  Handle<Sprite> tip_last_;
};

// The rewards of a ranked activity by band, what the last band must have spent, and the time left.
class ActRankView : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_act_rank_list";

  explicit ActRankView(const OperatorPageArgs& args);
  ~ActRankView() override;

  void RefreshView(std::string_view flush_param) override;
  // The page's own count-down, apart from every other page's.
  std::string CountDownKey() const;

 private:
  void InitView() override;
  void UpdateCountDownTime(double now, double end_time);
  void CompleteCountDownTime();

  Handle<ListView<ActRankItemRender>> list_;
  Token count_down_;
  Token rank_list_;
};

// A player of a band, by place.
struct ActRankGetListEntry {
  ActRankHolder holder;
  int place = 0;
};

// The players that hold the places of one band.
class ActRankGetListItemRender : public UnmarkedRender<ActRankGetListEntry> {
 private:
  void OnFlush() override;
};

// The pop-up of a band's players; it keeps its band until the next opening names another.
class ActRankGetListView : public XuiBaseView {
 public:
  ActRankGetListView();

  void SetMinAndMaxRank(int act_id, int min_rank, int max_rank);
  void OpenList(int act_id, int min_rank, int max_rank);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  int act_id_ = 0;
  int min_rank_ = 0;
  int max_rank_ = 0;
  Handle<ListView<ActRankGetListItemRender>> list_;
};

// The gift for a top-up total during the event: its items, the way to top up, and the claim.
class ActRechargeGiftView : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_act_recharge_gift";
  static constexpr int kCells = 5;

  explicit ActRechargeGiftView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

 private:
  void InitView() override;
  void OnClickLingQu() const;

  std::array<Handle<BaseCell>, kCells> cells_;
};

}  // namespace corvanth
