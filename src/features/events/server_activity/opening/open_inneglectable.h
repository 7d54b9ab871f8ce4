#pragma once

#include <vector>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "features/events/server_activity/opening/act_opening_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class BaseCell;

// A guild founding reward: what the guild must reach, its items, what is left on the server, and
// the claim while the role's guild meets it.
class ActGuildItemRender : public UnmarkedRender<GuildFoundingRow> {
 public:
  static constexpr int kCells = 3;
  static constexpr int kTextSize = 20;

 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnCreateGuildLingQu() const;
  std::string ConditionText(const GuildFoundingRow& row) const;

  std::vector<Handle<BaseCell>> cells_;
};

// The guild founding rewards of the opening week: the founder's reward, then one for each guild
// level and member count reached, each in limited stock on the server.
class OpenInneglectable : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_open_guild";

  explicit OpenInneglectable(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

 private:
  void InitView() override { CreateGuildList(); }
  void CreateGuildList();

  Handle<ListView<ActGuildItemRender>> list_;
};

}  // namespace corvanth
