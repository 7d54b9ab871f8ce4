#pragma once

#include <optional>
#include <string>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// What the growth tip box shows. A caller leaves out what it does not have; the box then keeps
// that part as it was.
struct MountLingChongDisplayRecord {
  std::optional<std::string> icon;
  std::optional<double> icon_scale;  // 1 when absent.
  std::optional<std::string> icon_bg;
  std::optional<double> icon_bg_scale;
  std::optional<std::string> top_text;   // Markup.
  std::optional<std::string> body_text;  // Markup.
  // The middle of the box's bottom edge on the screen; without both, the box stays where it was.
  std::optional<double> x;
  std::optional<double> y;
};

// A small tip of an icon, a title and a text, as high as its text, standing above the point that
// was tapped. Any tap closes it.
class MountLingChongDisplayBox : public XuiBaseView {
 public:
  static constexpr float kWidth = 260;
  // Below and above the title and the text.
  static constexpr float kMargins = 45;

  MountLingChongDisplayBox();

  // The box is as high as its top row and its text, with the margins.
  static float BoxHeightOf(float icon_height, float title_height, float body_height);

  void SetData(MountLingChongDisplayRecord record) { show_data_ = std::move(record); }
  const MountLingChongDisplayRecord& Data() const { return show_data_; }
  // The height of the box as last laid out.
  float BoxHeight() const { return box_height_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void PutBottomOn(Vec2 point);

  MountLingChongDisplayRecord show_data_;
  float box_height_ = 0;
};

}  // namespace corvanth
