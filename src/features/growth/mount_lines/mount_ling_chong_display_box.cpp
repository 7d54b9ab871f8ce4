#include "features/growth/mount_lines/mount_ling_chong_display_box.h"

#include <algorithm>

#include "engine/nodes/sprite.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kBox = "layout_display_box";

float ScaleOr1(const std::optional<double>& scale) { return static_cast<float>(scale.value_or(1)); }

}  // namespace

float MountLingChongDisplayBox::BoxHeightOf(float icon_height, float title_height,
                                            float body_height) {
  return std::max(icon_height, title_height) + body_height + kMargins;
}

MountLingChongDisplayBox::MountLingChongDisplayBox()
    : XuiBaseView({.view_name = "MountLingChongDisplayBox",
                   .config_tab = {{"mount_lingchong_ui_cfg", std::string(kBox)}},
                   .texture_path_list = {"res/xui/skills_upgrade.png"},
                   .is_modal = false,
                   .is_any_click_close = true}) {}

// A tap on the box itself closes it as well as one beside it.
void MountLingChongDisplayBox::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("layout_display_panel", [this] { Close(); });
  OnClick("btn_display_close", [this] { Close(); });
}

void MountLingChongDisplayBox::ShowIndexCallBack(int) { Flush(); }

void MountLingChongDisplayBox::OnFlush(const FlushRequests&, int) {
  if (show_data_.icon) {
    Sprite& icon = Image("img_display_icon");
    icon.SetPicture(*show_data_.icon);
    icon.SetScale(ScaleOr1(show_data_.icon_scale));
  }
  if (show_data_.icon_bg) {
    Sprite& background = Image("img_display_icon_bg");
    background.SetPicture(*show_data_.icon_bg);
    background.SetScale(ScaleOr1(show_data_.icon_bg_scale));
  }
  if (show_data_.top_text) Rich("rich_display_top").Set(*show_data_.top_text);
  if (show_data_.body_text) Rich("rich_display_body").Set(*show_data_.body_text);
  box_height_ = BoxHeightOf(Image("img_display_icon").ContentSize().height,
                            Rich("rich_display_top").TextSize().height,
                            Rich("rich_display_body").TextSize().height);
  // The panel stands on the bottom of a taller root, so that a longer text grows it upwards.
  Arrange(kBox);
  // The point given is the middle of the bottom edge, so a longer text grows the box upwards.
  if (show_data_.x && show_data_.y) {
    PutBottomOn({static_cast<float>(*show_data_.x), static_cast<float>(*show_data_.y)});
  }
}

// The root is taller than the box, so the box, not the root, is moved onto the point.
void MountLingChongDisplayBox::PutBottomOn(Vec2 point) {
  Node& root = *GetRootNode();
  const Rect box = GetNode("layout_display_panel").BoundsOnScreen();
  const Vec2 bottom{box.x + box.width / 2, box.y};
  const Node* parent = root.Parent();
  const Vec2 shift = parent ? parent->ConvertFromScreen(point) - parent->ConvertFromScreen(bottom)
                            : point - bottom;
  root.SetPosition(root.Position() + shift);
}

}  // namespace corvanth
