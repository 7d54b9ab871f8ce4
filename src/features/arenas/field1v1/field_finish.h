#pragma once

#include <array>
#include <optional>

#include "base/handle.h"
#include "features/arenas/field1v1/field1v1_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// The end of a challenge or a sweep: the result, the rank line, honour and experience, up to
// four items, and seven seconds before it leads out of the fight, as its leave button does.
class FieldFinish : public XuiBaseView {
 public:
  static constexpr const char* kCountDownKey = "field1v1_txt_end_countdown";
  static constexpr double kCloseSeconds = 7;
  static constexpr int kCells = 4;
  static constexpr int kGuideParam = 1300;

  explicit FieldFinish(Field1v1Data& data);
  ~FieldFinish() override;

  // A record given while the panel is open replaces the one shown, which stays on screen.
  void OpenFinish(FieldResult record);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void Fill();
  void ShowRankLine(const std::string& tip1);
  void ShowRewards(const FieldResult& record);
  void StartCountDown();
  void OnCountDownEnd();
  void OnOutCloseViewHandler();

  Field1v1Data& data_;
  std::optional<FieldResult> end_data_;
  bool is_guide_ = false;
  std::array<Handle<BaseCell>, kCells> cells_;
  Token count_down_;
};

}  // namespace corvanth
