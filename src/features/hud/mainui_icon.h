#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/nodes/animate_sprite.h"
#include "features/hud/mainui_multi_layout.h"
#include "framework/constants/colors.h"

namespace corvanth {

class Label;
class Sprite;

enum class IconTimeFormat { kMinutes = 1, kHours = 2 };

struct IconCountDown {
  std::function<void(double elapsed, double total)> on_update = {};
  std::function<void()> on_complete = {};
  double interval = 0.5;
};

// One icon of the HUD, with all that may hang on it. Each piece is made on first use, and an empty
// path changes nothing.
class MainUiIcon : public MainuiMultiLayout {
 public:
  static constexpr Size kDefaultSize{76, 76};
  // Sized for our icons, smaller than the 90-point ones such a line was first drawn for: at 20 a
  // count-down reaches over its neighbours' pictures.
  static constexpr float kBottomTextSize = 15;

  explicit MainUiIcon(Size size = kDefaultSize) : MainuiMultiLayout(size) {}

  // ---- Pictures ----
  // A height given with a picture places it only when it is first made; later calls only change
  // the picture.
  void SetIconPath(std::string_view path, std::optional<float> y = {});
  Sprite* GetIconImg() const { return icon_img_; }
  // In front of its foot. The caller may move or hide the picture.
  Sprite* SetBottomImg(std::string_view path, std::optional<float> y = {});
  // Made even for an empty path, so that a picture can come later and the caller can hide it.
  Sprite* SetBottomWaitImg(std::string_view path, std::optional<float> y = {});
  // Behind it.
  Sprite* SetBottomImgFrame(std::string_view path);
  Sprite* SetBottomTopBtnBg(std::string_view path);

  // ---- The line below it ----
  Label& SetBottomContent(std::string_view text, std::optional<float> font_size = {},
                          Color color = COLOR3B::WHITE);
  // Counts down to a server time, in place of any earlier count-down. The line first shows what
  // the earlier count had left (nothing for the first), and the new time from its first tick.
  void SetEndTime(double end_time, IconCountDown options = {});
  void SetTimeStrType(IconTimeFormat format) { time_format_ = format; }
  void RemoveCountDown();
  // The key of the running count-down, or empty.
  const std::string& CountDownKey() const { return countdown_key_; }

  // ---- Calls for attention ----
  void SetRemindNum(int count);
  int GetRemindNum() const { return remind_num_; }
  void PlayIconEffect(int effect_id, std::optional<Vec2> position = {}, int loops = kEndlessLoops);
  void RemoveIconEffect();
  bool IsPlayingIconEffect() const { return icon_effect_.Get() != nullptr; }
  void SetPEVisible(bool visible, std::optional<Vec2> position = {}, int loops = kEndlessLoops);
  // A bubble that hops above it.
  void SetMainUiIconTopTip(std::string_view text);
  void RemoveMainUiIconTopTip();
  // The z-order of the red dot among the icon's pictures.
  static constexpr int kRemindZOrder = 1;
  // Where the red dot sits: on the corner of a small icon, inside the rim of a large one.
  static Vec2 RemindPlace(Size size);

  // Whatever its owner wants to keep with it.
  void SetData(std::any data) { data_ = std::move(data); }
  template <typename T>
  const T* GetData() const {
    return std::any_cast<T>(&data_);
  }

 protected:
  // The attention animation while it plays, else none.
  Node* AttentionEffect() const { return attention_effect_.Get(); }

 private:
  Sprite* ShowPicture(Sprite*& sprite, std::string_view path, float y, int z_order,
                      bool takes_empty = false);
  void ShowTimeLeft();

  Sprite* icon_img_ = nullptr;
  Sprite* bottom_img_ = nullptr;
  Sprite* bottom_wait_img_ = nullptr;
  Sprite* frame_img_ = nullptr;
  Sprite* background_img_ = nullptr;
  Sprite* remind_img_ = nullptr;
  Label* bottom_text_ = nullptr;
  Handle<Node> icon_effect_;
  Handle<Node> attention_effect_;
  Handle<Node> top_tip_;
  int remind_num_ = 0;
  IconTimeFormat time_format_ = IconTimeFormat::kMinutes;
  std::any data_;
  // Numbered across all icons, and kept from one count to the next until a count ends.
  std::string countdown_key_;
  Token count_down_;
};

}  // namespace corvanth
