#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/server_activity/hall/act_page_bases.h"

namespace corvanth {

class RoleDisplay;
class TitleBadge;
struct Color;

// The winners of the three guild battlefields, each with the title the win carries; an event
// without a winner shows a vacant seat and its timing instead. The seats only show: a tap on one
// does nothing.
class ActBattleZhengBa final : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_act_battle_zhengba";
  static constexpr int kColumns = 3;

  explicit ActBattleZhengBa(const OperatorPageArgs& args);
  ~ActBattleZhengBa() override;

  void RefreshView(std::string_view flush_param) override;

  // The count-down of column 1 to 3.
  static std::string TimerKey(int column);

 private:
  struct Column {
    int64_t role_id = 0;
    int64_t begin_time = 0;
    int title_id = 0;
    Handle<RoleDisplay> display;
    Handle<TitleBadge> title;
    Token lookup;  // The winner's record is asked for no longer than the page lives.
    Token count_down;
  };

  void SetUp();
  void FlushColumn(int column);
  void FlushVacant(int column);
  void CountDownTo(int column, int64_t end, std::string_view module, std::string_view key);
  void SetTime(int column, const std::string& text, const Color& color) const;
  std::string Named(int column, std::string_view name) const;

  std::array<Column, kColumns> columns_;
  bool set_up_ = false;
};

}  // namespace corvanth
