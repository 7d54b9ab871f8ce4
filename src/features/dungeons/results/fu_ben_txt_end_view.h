#pragma once

#include <array>
#include <optional>

#include "base/handle.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// The text result of a battle: a pass or fail background, two lines and up to three rewards. Any
// tap closes it.
class FuBenTxtEndView : public XuiBaseView {
 public:
  static constexpr int kMaxCells = 3;

  FuBenTxtEndView();

  // Shown at the next opening; an open panel keeps what it shows.
  void SetEndData(const TxtPassVo& pass) { pass_ = pass; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;

  std::optional<TxtPassVo> pass_;
  std::array<Handle<BaseCell>, kMaxCells> cells_{};
};

}  // namespace corvanth
