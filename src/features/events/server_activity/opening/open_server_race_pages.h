#pragma once

#include <array>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "framework/tables/open_server_race_tables.h"
#include "protocol/server_activity.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class NumberBar;
class TitleBadge;

// A reward of the guild contention. Only the type that the server granted the role can be fetched,
// once.
class OpenServerGuildContendItemRender : public UnmarkedRender<GuildBattleRewardRow> {
 public:
  static constexpr int kCells = 5;
  // A gift of this market category is shown as itself, not opened.
  static constexpr int kShownAsItself = 1500;

 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnClickLingQu() const;

  std::array<Handle<BaseCell>, kCells> cells_;
};

// The guild contention's page: its rewards by type, and the days it runs.
class GuildContendtitionView : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_open_server_guild_contend";

  explicit GuildContendtitionView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

 private:
  void InitView() override;

  Handle<ListView<OpenServerGuildContendItemRender>> list_;
};

// A couple of the lovers' race by its place; an empty entry shows that the place is free.
class OpenServerLoversItemRender : public UnmarkedRender<OpenServerCouple> {
 public:
  static constexpr int kMedalRows = 3;

 private:
  void OnFlush() override;
};

// The lovers' race: its dates, the title it awards, the first couples, and how many kinds of
// wedding the role has held.
class OpenServerLovers : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_open_server_lovers";
  static constexpr int kShownCouples = 10;
  static constexpr int kMarryKinds = 3;
  static constexpr int kTitlePower = 6700;  // Always shown, whatever the title.
  static constexpr float kTitleScale = 1.5F;

  explicit OpenServerLovers(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;
  // The race's first and last second, from the device's midnights of its days.
  static std::pair<int64_t, int64_t> RaceTimes(const OpenServerRushRow& race, int open_day,
                                               double now);

 private:
  void InitView() override;
  int TitleItem() const;
  void OnClickTitle() const;

  Handle<ListView<OpenServerLoversItemRender>> list_;
  Handle<TitleBadge> title_;
  Handle<NumberBar> power_;
};

// Which of the three kinds of wedding the role has held, with its partner's name.
class MarryScheduleView : public XuiBaseView {
 public:
  MarryScheduleView();

 private:
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
};

// The arena's page: the role's best rank there, and the way to the challenge window.
class ActJjcView : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_act_jjc";

  explicit ActJjcView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

 private:
  Handle<NumberBar> rank_;
};

}  // namespace corvanth
