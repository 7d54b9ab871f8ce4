#pragma once

#include "features/inventory/souls/soul_data.h"
#include "features/inventory/souls/soul_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The tab that breaks souls into score in bulk. What its grid holds is what goes, and no more.
class SoulDecomposePage : public TabPage {
 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void CloseCallBack() override { spared_.clear(); }

  void PlaceGrades();
  void ChooseGrade(const std::string& label, int entry);
  void ToggleGrades();
  std::vector<BagSoul> Candidates() const;
  void Spare(const BagSoul& soul, int cell);
  void ShowYield();
  void OnClickJuHunFenJie();

  const SoulData& data_ = SoulData::Instance();
  int juhun_color_ = 0;
  // How many of each id and level the player took out. Positions would not do: the server may
  // renumber the bag.
  std::map<std::pair<int, int>, int> spared_;
  Handle<ListView<std::string>> grades_;
  Handle<ScrollGrid<SoulListRender>> grid_;
};

}  // namespace corvanth
