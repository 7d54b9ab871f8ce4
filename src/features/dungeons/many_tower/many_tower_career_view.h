#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ManyTowerData;

// Where a room's leader picks the career of one member place: attack, defence or assist, each
// held by one place at most, or none.
class ManyTowerCareerView : public XuiBaseView {
 public:
  explicit ManyTowerCareerView(ManyTowerData& data);

  void SetSelectBtn(int slot) { cur_btn_ = slot; }
  int SelectBtn() const { return cur_btn_; }
  void OnClickCareer(int career);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  ManyTowerData& data_;
  int cur_btn_ = 0;
};

}  // namespace corvanth
