#include "ui/windows/window_frame.h"

#include <algorithm>

#include "engine/nodes/label.h"
#include "framework/resources/res_path.h"
#include "ui/widgets/button.h"
#include "ui/windows/view_settings.h"

namespace corvanth {
namespace {

constexpr Insets kMargins{.left = 24, .top = 46, .right = 24, .bottom = 24};
constexpr float kSideGap = 10;
constexpr Size kPlateSize{420, 64};
// Of the plate's width: the share that its words may take. Of the border's width: the plate's
// usual share, and the most that a long title may widen it to.
constexpr float kTitleShare = 0.58F;
constexpr float kPlateShare = 0.72F;
constexpr float kWidestPlateShare = 0.9F;
// From the border's top edge, and from its top-right corner, to their centres.
constexpr float kPlateDrop = 6;
constexpr Vec2 kCloseInset{16, 16};

}  // namespace

WindowFrame::WindowFrame(Size content, std::string_view title) {
  border_ = Add<Sprite>(ResPath::GetCommon("window_frame"), content);
  border_->SetName("layout_commmon_panel");
  border_->SetTouchEnabled(true);
  plate_ = Add<Sprite>(ResPath::GetCommon("title_plate"), kPlateSize);
  plate_->SetName("layout_commmon_panel3");
  plate_->SetTouchEnabled(true);
  title_ = plate_->Add<Label>(title, Theme::Font("title"));
  title_->SetName("lbl_window_title");
  title_->SetAlign(HAlign::kCenter);
  close_button_ = Add<PushButton>("", Theme::Style("close"));
  close_button_->SetName(kCloseButtonName);
  close_button_->SetAnchor(kAnchorCenter);
  SetContentSize(content);
  Arrange();
}

void WindowFrame::SetTitle(std::string_view title) {
  title_->Set(title);
  Arrange();
}

Rect WindowFrame::AddSideStrip(float width) {
  side_width_ = width + kSideGap;
  Arrange();
  return {-side_width_, 0, width, ContentSize().height};
}

Rect WindowFrame::OuterBounds() const {
  const Rect border = Border();
  // A window that must be answered has removed its close button.
  const float overhang =
      close_button_ ? close_button_->BoundsInParent().Right() - border.Right() : 0;
  return {border.x - overhang, border.y, border.width + 2 * overhang,
          plate_->BoundsInParent().Top() - border.y};
}

Rect WindowFrame::Border() const {
  const float left = kMargins.left + side_width_;
  return {-left, -kMargins.bottom, left + ContentSize().width + kMargins.right,
          kMargins.bottom + ContentSize().height + kMargins.top};
}

void WindowFrame::Arrange() {
  const Rect border = Border();
  border_->SetFrame(border);
  // A title too long for the plate widens it rather than shrinking, while the border has room.
  const float for_title = TextWidth(title_->Text(), title_->Style()) / kTitleShare;
  const float usual = std::min(kPlateSize.width, border.width * kPlateShare);
  const Size plate{std::max(usual, std::min(for_title, border.width * kWidestPlateShare)),
                   kPlateSize.height};
  plate_->SetContentSize(plate);
  plate_->SetPosition({border.Center().x, border.Top() - kPlateDrop});
  title_->SetBox({plate.width * kTitleShare, plate.height});
  title_->SetPosition(plate.Center());
  if (close_button_) close_button_->SetPosition(Vec2{border.Right(), border.Top()} - kCloseInset);
}

}  // namespace corvanth
