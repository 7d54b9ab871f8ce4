#pragma once

#include <vector>

#include "base/handle.h"
#include "features/dungeons/pata/daily_pata_fb_level_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class PataData;

// The tower tab: the player's and the server's records, the next levels with the selected one's
// recommended power and rewards, and the challenge of the next level.
class PataBabelPage : public TabPage {
 public:
  explicit PataBabelPage(const PataData& data) : data_(data) {}

 private:
  void LoadCallBack() override { IntiBabel(); }
  void OnFlush(const FlushRequests&) override { OnFlushPaTaFbView(); }

  void IntiBabel();
  void OnFlushPaTaFbView();
  void OnSelectLevel(const PataLevelRow& row);
  void ShowTopState();

  const PataData& data_;
  std::vector<Handle<BaseCell>> pata_reward_cell_;
  std::vector<Handle<BaseCell>> pata_first_reward_cell_;
  Handle<BaseGrid<PataLevelRow>> fb_pata_level_grid_;
};

}  // namespace corvanth
