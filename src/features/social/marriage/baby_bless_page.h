#pragma once

#include "ui/windows/tab_page.h"

namespace corvanth {

class MarryBabyData;

// Blessings for the couple's born babies: three kinds of prayer, each confirmed first unless the
// player asked not to be asked for that kind again; an extra birth for gold; and a call to the
// lover to join the player's team.
class BabyBlessPage : public TabPage {
 public:
  explicit BabyBlessPage(const MarryBabyData& babies) : babies_(babies) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;

  void OnClickBtnBless(int kind);
  void OnClickBtnBornAgain();
  void FlushBabyChaoShengBtn();
  void OnClickCallTeam();
  std::string BlessText(int kind) const;

  const MarryBabyData& babies_;
  int bless_type_ = 0;
  int last_bless_type_ = 0;
  Token alert_;
  Token born_alert_;
};

}  // namespace corvanth
