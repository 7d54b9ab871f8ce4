/*
 * Runs the climbing tower's tab: the record, the list of levels ahead, the rewards of the chosen
 * level and the challenge button. IntiBabel places the cells and binds the buttons, and must come
 * before a flush, which uses the grid without testing it. OnFlushPaTaFbView then writes the
 * server's record and fills the grid. Choosing a row calls OnSelectLevel, while an empty list
 * leads to ShowTopState.
 */
#include "features/dungeons/pata/pata_babel_page.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/label.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/pata/pata_data.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/controls/desc_tip.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

constexpr int kRewardCells = 3;
constexpr int kTopFontSize = 40;
// The summit's words on the challenge button are longer than a floor's, so they stand smaller.
constexpr float kTopButtonFontSize = 24;
// Shown for the power of a level that does not exist yet.
constexpr std::string_view kUnknownPower = "??????";

// Cells without an item are cleared, so a level with one reward does not keep the second and third
// of the level shown before. A cell that is gone is passed over.
void FillCells(const std::vector<Handle<BaseCell>>& cells,
               const std::vector<std::optional<ItemDataWrapper>>& items) {
  for (size_t i = 0; i < cells.size(); ++i) {
    BaseCell* cell = cells[i].Get();
    if (cell == nullptr) continue;
    if (i < items.size() && items[i]) {
      cell->SetData(*items[i]);
    } else {
      cell->ClearData();
    }
  }
}

std::string LevelWords(int level) { return Format("%d", level) + Lang("Daily", "Ceng"); }

}  // namespace

// Meant to run once for each set of nodes, since the reward cells are appended to their lists.
void PataBabelPage::IntiBabel() {
  OnClick("btn_pata_tiaozhan", [this] {
    dungeon::SendEnterPaTaFb();
    Window().Close();
  });
  OnClick("btn_howtoplay_pata", [] {
    DescTip::SetContent(Lang("Daily", "HowToPlayPaTaDesc"), Lang("Daily", "HowToPlayPaTa"));
  });
  for (int i = 1; i <= kRewardCells; ++i) {
    // The layout numbers its places from 1, so the names end in 1 to 3.
    pata_reward_cell_.emplace_back(Place<BaseCell>(Format("ph_pata_cell_%d", i)));
    pata_first_reward_cell_.emplace_back(Place<BaseCell>(Format("ph_pata_first_cell_%d", i)));
  }
  auto& grid = Place<BaseGrid<PataLevelRow>>("ph_pata_list");
  grid.SetRowFactory([] { return std::make_unique<DailyPataFbLevelRender>(); });
  grid.CreateCells(PataData::kShownLevels);
  grid.SetSelectCallBack([this](const PataLevelRow& row, int) { OnSelectLevel(row); });
  fb_pata_level_grid_ = grid;
}

void PataBabelPage::OnFlushPaTaFbView() {
  const std::optional<SCPataFbAllInfo>& info = data_.GetPataFbAllInfo();
  // Until the server's record has come, the page stays as it is.
  if (!info) return;
  Text("text_pata_myrecord").Set(LevelWords(info->self_pass_level));
  // A level of 0 means that nobody has passed one yet, so the label is left blank; the winner's
  // power below follows the same rule.
  Text("text_pata_highest")
      .Set(info->global_pass_level > 0 ? LevelWords(info->global_pass_level) : std::string());
  Text("text_pata_firstpass").Set(info->global_winner_name);
  Text("text_pata_passcapability")
      .Set(info->global_winner_capability > 0 ? Format("%d", info->global_winner_capability)
                                              : std::string());
  const std::vector<PataLevelRow> levels = data_.GetPaTaFBGridDataList();
  fb_pata_level_grid_->SetDataList(levels);
  // Selects the last row, so with four levels listed the index is 3.
  if (!levels.empty()) fb_pata_level_grid_->SelectIndex(static_cast<int>(levels.size()) - 1);
  // The button names the next level: a record of 12 gives 13. The sum is made in 64 bits and
  // clamped, so the largest int does not overflow.
  Button("btn_pata_tiaozhan")
      .SetCaption(Lang("Daily", "BtnStrTiaoZhan", ClampToInt(int64_t{info->self_pass_level} + 1)));
  // Comes last because it replaces the button's caption, which was just set to a level that does
  // not exist.
  if (levels.empty()) ShowTopState();
}

// Every level is passed: no arrows, no next level, and no challenge while the window lives.
void PataBabelPage::ShowTopState() {
  Show("img_pata_up_btn", false);
  Show("img_pata_down_btn", false);
  Text("text_pata_ceng").Set(Lang("Common", "JingQingQiDai"));
  Text("text_pata_zhanli").Set(kUnknownPower);
  Rich("rich_pata_tongguan")
      .Set(HtmlTool::GetHtml(Lang("Daily", "TiaoZhanLevelMax"), COLOR3B::YELLOW, kTopFontSize));
  PushButton& challenge = Button("btn_pata_tiaozhan");
  // The style is copied, changed in size and put back, so the caption keeps its other settings.
  TextStyle caption = challenge.Caption().Style();
  caption.size = kTopButtonFontSize;
  challenge.Caption().SetStyle(caption);
  challenge.SetCaption(Lang("Daily", "MaxTiaoZhanLevel"));
  challenge.SetEnabled(false);
}

void PataBabelPage::OnSelectLevel(const PataLevelRow& row) {
  FillCells(pata_reward_cell_, row.PassRewards());
  FillCells(pata_first_reward_cell_, row.FirstRewards());
  Text("text_pata_ceng").Set(Format("%d", row.level));
  Text("text_pata_zhanli").Set(Format("%d", row.capability));
}

}  // namespace corvanth
