#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/common/arenas/field_head_user.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class NumberBar;
class ProgressBar;
class SceneObj;
class Sprite;

// What a fall sounds like, by the player's sex and by who fell: the player (a loss) or the other
// (a win). Names of files of the "other" sounds; an empty name plays nothing.
struct FieldFallSounds {
  std::string men_fail;
  std::string women_fail;
  std::string men_win;
  std::string women_win;
};

// The in-scene panel of a one-against-one fight: both fighters at the top corners with level,
// name, power and life bar, the big digits of the last seconds before the start, and the seconds
// left of the fight. Touches pass through it.
class FieldHeadPanel : public XuiBaseView {
 public:
  static constexpr const char* kOutTimeKey = "field_head_out_time";
  static constexpr const char* kPrepareTimeKey = "field_head_prepare_time";
  static constexpr int kFighters = 2;
  // Redraws that the fight scene asks for, each handled on the next frame while the panel shows.
  static constexpr FlushKey<double> kOutTimeFlush{"out_time"};
  static constexpr FlushKey<double> kPrepareTimeFlush{"prepare_time"};
  static constexpr FlushKey<bool> kStartImgFlush{"star_img"};

  FieldHeadPanel();
  ~FieldHeadPanel() override;

  // The player first, then the opponent. A fighter already down is heard falling.
  void SetData(std::vector<FieldHeadUser> users);
  void SetFallSounds(FieldFallSounds sounds) { fall_sounds_ = std::move(sounds); }
  // Server time at which the fight phase ends.
  void SetOutTime(double time);
  virtual void SetPrepareTime(double time);
  void SetIsShowStartImg(bool show);

  const std::vector<FieldHeadUser>& Users() const { return user_list_; }
  double LifePercent(int fighter) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;
  void CloseCallBack(CloseReason) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  virtual void Update();
  // Nothing while the object's maximum is unknown.
  static std::optional<double> LifeOf(const SceneObj* obj);
  // Sets bar k when the percentage is new.
  void SetLife(int fighter, double percent);
  void OutTimerFunc();
  void PrepareTimerFunc(double seconds_left);
  void StartPrepareCountDown(std::function<void()> on_complete);
  void PresetOutTime();
  bool IsLoadedPanel() const { return is_loaded_; }

  std::vector<FieldHeadUser> user_list_;
  double out_time_ = 0;
  double prepare_time_ = 0;
  Token out_count_down_;
  Token prepare_count_down_;
  Token prepare_start_;

 private:
  void DrawFighters();
  void PlayFallSound() const;
  Sprite* HeadPicture(int fighter, const FieldHeadUser& user);

  FieldFallSounds fall_sounds_;
  bool is_loaded_ = false;
  Token update_;
  std::array<Handle<Sprite>, kFighters> head_img_list_;
  std::array<Handle<NumberBar>, kFighters> cap_list_;
  std::array<Handle<ProgressBar>, kFighters> hp_list_;
  Handle<NumberBar> tine_num1_;
  Handle<NumberBar> tine_num2_;
};

}  // namespace corvanth
