#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/arenas/kuafu_onevsn/kuafu_onevsn_data.h"
#include "ui/layout/xui.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class RoleDisplay;

// One line of the schedule: the weekday, then the two times of day given as hhmm, each minute in
// two digits.
std::string ScheduleSpan(const std::string& weekday, int from_hhmm, int to_hhmm);
// Days, hours and minutes only when above 0, then the seconds, each with its suffix: "1m5s".
std::string OneVsNTimeLeft(int64_t seconds);

// The schedule, the rules, the number signed up and the sign-up button.
class KuafuOneVsNEnrollPage : public TabPage {
 public:
  explicit KuafuOneVsNEnrollPage(const KuafuOneVsNData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void OnClickEnroll();

  const KuafuOneVsNData& data_;
};

// One line of the battle report.
class KuafuOneVsNItemRender : public UnmarkedRender<Cross1vNHistoryEntry> {
 protected:
  void OnFlush() override;
};

// The player's rounds: group, progress, streaks, the battle report, and the two count-downs of
// the round and of the fight. The info poll runs while the window stays open.
class KuafuOneVsNMatchPage : public TabPage {
 public:
  static constexpr std::string_view kMatchNotify = "match_notify";
  static constexpr const char* kRoundCountDown = "kuafu_1vsn_pipei";
  static constexpr const char* kFightCountDown = "kuafu_1vsn_fight";
  static constexpr double kPollSeconds = 5;
  // The fight's count-down ends this long before the wait of the contest's table.
  static constexpr int kFightLead = 3;

  explicit KuafuOneVsNMatchPage(const KuafuOneVsNData& data) : data_(data) {}
  ~KuafuOneVsNMatchPage() override;

  void FlushMatchTime();
  bool IsPolling() const { return poll_.Active(); }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void CloseCallBack() override;
  void Redraw();
  void FlushCountDownTime();
  void OnClickParticipate();
  void ShowTime(bool shown);
  void WriteLeft(double end);

  const KuafuOneVsNData& data_;
  Handle<RoleDisplay> role_;
  Handle<ListView<KuafuOneVsNItemRender>> report_;
  Token poll_;
  Token round_count_down_;
  Token fight_count_down_;
};

// A row of the top ten on its row background: rank, server, name, record, power, and the medal of
// the first three. Until an entry comes it shows its template's texts.
class OneVsNRankItem {
 public:
  OneVsNRankItem(Node& background, const LayoutRef& row, int rank);

  // Null hides the row.
  void SetData(const Cross1vNRankEntry* entry);

 private:
  Handle<Node> background_;
  Handle<LayoutPanel> row_;
  int rank_;
  std::string server_template_;
};

// The top ten, once something delivers the list; until then the rows keep their template.
class KuafuOneVsNRankPage : public TabPage {
 public:
  static constexpr int kRows = 10;
  static constexpr std::string_view kFlushRows = "rank_rows";

  explicit KuafuOneVsNRankPage(const KuafuOneVsNData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  const KuafuOneVsNData& data_;
  std::vector<OneVsNRankItem> rows_;
  Handle<RoleDisplay> role_;
};

// The server's name as the rank row shows it: every bracketed part cut, ASCII and full-width.
std::string StripServerName(std::string name);

}  // namespace corvanth
