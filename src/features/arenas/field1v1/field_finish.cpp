/*
 * Shows the result of an arena fight or sweep and takes itself away when a countdown ends.
 * OpenFinish stores the result and opens the window, showing it fills the texts and reward cells
 * and starts the countdown, and closing drops the result again. The button sends a leave request
 * before closing; the countdown merely closes, except after a guided fight, when it takes the
 * button's path and then advances the guide.
 */
#include "features/arenas/field1v1/field_finish.h"

#include <cmath>
#include <utility>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/guidance/guide/function_guide.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "player/guide/guide_targets.h"
#include "player/unlock/guide_trigger_type.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr Vec2 kRightOfCentre{60, 0};
constexpr int kLineSize = 22;
constexpr const char* kPicture = "part_106";
constexpr int kPictureHeight = 26;
constexpr const char* kGuideLeaveParam = "field1v1_out_btn";
// Keeps the picture off the words on either side of it.
constexpr const char* kPictureGap = " ";

std::string White(std::string_view text) {
  return Format("<font color='#ffffff' size='%d'>%s</font>", kLineSize, std::string(text));
}

}  // namespace

FieldFinish::FieldFinish(Field1v1Data& data)
    : XuiBaseView({.name = "FieldFinish",
                   .config_tab = {{"field1v1_ui_cfg", "layout_field1v1_finish"}},
                   .texture_path_list = {"res/xui/fuben.png"},
                   .is_modal = true,
                   .offset = kRightOfCentre,
                   .is_async_load = false}),
      data_(data) {}

FieldFinish::~FieldFinish() = default;

void FieldFinish::OpenFinish(FieldResult record) {
  // Stored before Open, because Fill returns at once when there is no result.
  end_data_ = std::move(record);
  Open();
}

void FieldFinish::LoadCallBack(int, int) {
  for (int k = 0; k < kCells; ++k) {
    // These places count from 0, so the index goes into the name unchanged.
    cells_[static_cast<size_t>(k)] = Place<BaseCell>(Format("layout_txt_end/ph_cell_%d", k));
  }
  OnClick("btn_out_end", [this] { OnOutCloseViewHandler(); });
  // The registered callback holds this window, so its registration is tied to the window's
  // release.
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideUIName::Field1v1Finish,
      [this](std::string_view, const GuideTargets::Params& params) -> std::optional<GuideTarget> {
        // Emptiness is tested first, since front() on an empty list is undefined. Requests with
        // another first parameter get no target.
        const bool asks_leave = !params.empty() && params.front() == kGuideLeaveParam;
        if (!asks_leave || FindNode("btn_out_end") == nullptr) return std::nullopt;
        return GuideTarget{.node = GetNode("btn_out_end"),
                           .action = [this] { OnOutCloseViewHandler(); }};
      });
}

void FieldFinish::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void FieldFinish::ShowIndexCallBack(int) { Fill(); }

void FieldFinish::Fill() {
  if (!end_data_) return;
  const TxtPassVo& vo = end_data_->vo;
  ShowRankLine(vo.tip1);
  Text("lbl_rongyu").Set(vo.tip2);
  Text("lbl_exp").Set(CommonDataManager::ConverExp(vo.get_exp));
  StartCountDown();
  if (data_.GetGuideFlag()) {
    // Remembered until the countdown ends, where it decides between a plain close and leaving with
    // the next guide step.
    is_guide_ = true;
    if (FunctionGuide* guide = FunctionGuide::TryInstance()) {
      guide->SetCurrentGuideCfg(
          guide->GetGuideCfgByTrigger(GuideTriggerType::Field1v1, kGuideParam));
    }
  }
  ShowRewards(*end_data_);
}

// The rank line's two halves stand either side of a small picture.
void FieldFinish::ShowRankLine(const std::string& tip1) {
  // Splits at the first @, which is itself dropped: "Up@3" becomes "Up ", the picture, then " 3".
  // A line without @ is shown whole, and an @ at the very end just leaves the right half blank.
  const size_t at = tip1.find('@');
  if (at == std::string::npos) {
    Rich("rich_time_des1").Set(White(tip1));
    return;
  }
  const std::string picture = Format("{image;%s;%d}", ResPath::GetCommon(kPicture), kPictureHeight);
  Rich("rich_time_des1")
      .Set(White(tip1.substr(0, at) + kPictureGap) + picture +
           White(kPictureGap + tip1.substr(at + 1)));
}

// A result that brings its own reward list shows those items and the win picture without looking
// at is_passed. Otherwise is_passed picks the configured win or lose items; with no configuration
// the list stays empty and the cells hide.
void FieldFinish::ShowRewards(const FieldResult& record) {
  const ChallengeFieldOtherRow* other = Field1v1Data::GetChallengeFieldOtherCfg();
  std::vector<ItemDataWrapper> items;
  bool win = true;
  if (record.has_reward_item_list) {
    items = record.vo.reward_item_list;
  } else if (record.vo.is_passed == 1) {
    if (other) items = other->win_reward_item;
  } else {
    win = false;
    if (other) items = other->lose_reward_item;
  }
  Show("img_win_bg", win);
  Show("img_loser_bg", !win);
  for (size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* cell = cells_[k].Get();
    if (cell == nullptr) continue;
    // Cells past the end of the list and items with id 0 are hidden, so nothing from an earlier
    // result stays visible. With one valid item, cell 0 alone shows.
    const bool shown = k < items.size() && items[k].item_id != 0;
    cell->SetVisible(shown);
    if (shown) cell->SetData(items[k]);
  }
}

void FieldFinish::StartCountDown() {
  const auto show_left = [this](double elapsed) {
    // Rounds up, so 2.3 seconds left reads as 3 and 0 is not shown while time remains.
    const int left = static_cast<int>(std::ceil(kCloseSeconds - elapsed));
    Rich("rich_time_out").Set(Lang("Dungeon", "OutTimerTxt", left));
  };
  // The old countdown is let go first: assigning directly would create the new one under the same
  // key while the old token was still held.
  count_down_ = {};
  // Writes the full time at once rather than waiting for the first update.
  show_left(0);
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey, {.total_time = kCloseSeconds,
                      .interval = 1,
                      .on_update = [show_left](double elapsed, double) { show_left(elapsed); },
                      .on_complete = [this] { OnCountDownEnd(); }});
}

// The result only goes away: the field sends the role back at its own time, which the head panel
// counts down. The guided first fight alone leads out at once and moves its tutorial on.
void FieldFinish::OnCountDownEnd() {
  Rich("rich_time_out").Set("");
  // Reads and clears the flag in one step, so the next result is not taken for a guided one.
  if (!std::exchange(is_guide_, false)) {
    Close();
    return;
  }
  OnOutCloseViewHandler();
  if (FunctionGuide* guide = FunctionGuide::TryInstance()) guide->StartNextStep();
}

// The leave goes out after a sweep too: outside any dungeon the server has nothing to do for it.
void FieldFinish::OnOutCloseViewHandler() {
  dungeon::SendLeaveFB();
  Close();
}

void FieldFinish::CloseCallBack(CloseReason) {
  end_data_.reset();
  data_.SetUerGold(0);
  // The countdown's callbacks hold this window, so it must not run on after closing.
  count_down_ = {};
}

void FieldFinish::ReleaseCallBack() {
  // Dropped here as well, so that no callback reaches the texts once the window's nodes are
  // released.
  count_down_ = {};
  cells_ = {};
}

}  // namespace corvanth
