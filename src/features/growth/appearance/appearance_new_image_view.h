#pragma once

#include <optional>
#include <string>

#include "base/handle.h"
#include "features/common/model_animate.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class NumberBar;

// What the caller says of a new look; whatever it leaves out takes its default.
struct NewImageRecord {
  std::optional<ModelAnimate::PathFunc> path;
  std::optional<double> x;  // Offsets from where the look stands by default.
  std::optional<double> y;
  std::optional<int> dir;
  std::optional<double> scale;
  std::optional<double> time;  // Seconds a frame.
  std::optional<int> id;
  std::optional<std::string> name_path;
  std::optional<int> grade_num;

  bool Empty() const;
};

// What the pop-up shows.
struct NewImageParams {
  static constexpr double kLeft = 300;
  static constexpr double kBottom = 200;

  ModelAnimate::PathFunc path;
  double x = kLeft;
  double y = kBottom;
  int dir = 0;
  double scale = 1;
  double time = 0;
  int id = 0;
  std::string name_path;
  int grade_num = 0;

  static NewImageParams From(const NewImageRecord& record);
};

// Shows a growth line's new look once, large, with its name and grade, above everything else. It
// closes itself after six seconds, and automatic tasking waits while it is up.
class AppearanceNewImageView : public XuiBaseView {
 public:
  static constexpr std::string_view kCountDownKey = "appearance_new_image_show_time";
  static constexpr double kShowSeconds = 6;

  AppearanceNewImageView();
  ~AppearanceNewImageView() override;

  // An empty record changes nothing and opens nothing.
  void SetData(const NewImageRecord& record);
  // Ends the count-down, lets automatic tasking go on and closes.
  void OnCloseHander();

  const std::optional<NewImageParams>& Params() const { return param_data_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void StartCountDown();
  void ShowSecondsLeft(double elapsed);
  void PlaceGradeNumber();

  std::optional<NewImageParams> param_data_;
  Handle<ModelAnimate> display_;
  Handle<NumberBar> grade_number_;
  Token count_down_;
};

}  // namespace corvanth
