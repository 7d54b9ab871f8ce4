#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/widgets/theme.h"

namespace corvanth {

// A picture with a caption and an icon that sinks under the finger. Give it work with SetOnClick.
class PushButton : public Node {
 public:
  explicit PushButton(std::string_view caption = {},
                      const WidgetStyle& style = Theme::Style("button"));

  void SetCaption(std::string_view caption);
  Label& Caption() { return *caption_; }
  void SetIcon(std::string_view path);
  // Without `on`, the one picture serves for both states.
  void SetPicture(std::string_view normal, std::string_view on = {});
  // The caption's colour while released and while pressed or switched on.
  void SetCaptionColors(Color normal, Color lit);
  // A disabled button shows its disabled picture, or turns grey without one, and swallows taps
  // without acting on them.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  void SetRedDot(bool shown);
  bool HasRedDot() const;

  bool HandleTouch(const Touch& touch) override;
  std::string ShownText() const override { return caption_->Text(); }

 protected:
  void OnResize() override;
  virtual void ArrangeFace();
  // Shows the pressed or switched-on look.
  virtual void ShowLit(bool lit);
  virtual bool IsLit() const { return pressed_; }

  Node* face_;  // Holds all that is drawn, so pressing never disturbs the button's own scale.
  Sprite* background_;
  Sprite* icon_;
  Label* caption_;

 private:
  void SetPressed(bool pressed);

  std::string picture_;
  std::string picture_on_;
  std::string picture_off_;
  Color color_;
  std::optional<ThemeColor> color_on_;
  Insets padding_;
  Sprite* red_dot_ = nullptr;
  bool enabled_ = true;
  bool pressed_ = false;
};

// A button that stays on or off.
class ToggleButton : public PushButton {
 public:
  explicit ToggleButton(std::string_view caption = {},
                        const WidgetStyle& style = Theme::Style("toggle"));

  // Does not run the callback.
  void SetOn(bool on);
  bool IsOn() const { return on_; }
  // Runs when the player flips it.
  void SetOnChange(std::function<void(bool on)> on_change) { on_change_ = std::move(on_change); }

 protected:
  bool IsLit() const override { return on_; }

 private:
  void Flip();

  bool on_ = false;
  std::function<void(bool)> on_change_;
};

// A toggle drawn as a box with a mark, and its caption to the right.
class CheckBox : public ToggleButton {
 public:
  explicit CheckBox(std::string_view caption = {},
                    const WidgetStyle& style = Theme::Style("check"));

 protected:
  void ArrangeFace() override;
  void ShowLit(bool lit) override { icon_->SetVisible(lit); }
};

}  // namespace corvanth
