/*
 * Draws the stamp's stars, costs, progress and stages from LoveStamp, and sends the star-up
 * requests. Each stamp message leads to a flush, which works out the total star once and hands it
 * to the parts that need it. The progress part compares it with the total and score of the
 * previous flush to decide what to float and how to fill the bar. The stage part moves nodes
 * between the layout's places, recorded at loading, and the arrangement for a stamp standing
 * alone.
 */
#include "features/social/marriage/love_stamp_page.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/grade_view.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

namespace Opera = LoveStampOperaType;

constexpr std::string_view kModule = "Marry";
constexpr int kTailEffect = 3047;
constexpr std::string_view kStarLit = "res/xui/common/start_3_select.png";
constexpr std::string_view kStarDark = "res/xui/common/start_1_lock.png";
constexpr std::string_view kPowerDigits = "res/xui/common/num_107_";
constexpr Vec2 kBob{0, 15};
constexpr double kBobSeconds = 1;
// When one stamp stands alone, what moves to the middle and what leaves the view.
struct StagePart {
  std::string_view name;
  bool to_middle;
};
constexpr StagePart kStageParts[] = {{"img_stage_left", true},
                                     {"ph_love_mark_stage_right", true},
                                     {"layout_right_grade", true},
                                     {"ph_love_mark_stage_left", false},
                                     {"layout_left_grade", false}};
// Far enough left of the stage to be out of its view.
constexpr float kOutOfView = -2000;

}  // namespace

void LoveStampPage::LoadCallBack() {
  is_upgrading_ = false;
  // The total and score of the last flush outlive a release, so this flag is what keeps a rebuilt
  // page from animating the difference to them.
  is_first_open_ = true;
  progress_ = Place<ProgressBar>("ph_love_mark_progress");
  progress_->SetTailEffect(kTailEffect);
  progress_->SetPercent(0);
  attrs_ = Place<AttrList>("ph_love_mark_attrs");
  power_ = Place<NumberBar>("ph_love_mark_power", kPowerDigits);
  // The places must be taken before the first flush moves anything. Clearing first keeps a second
  // loading from adding each part twice.
  beside_.clear();
  for (size_t part = 0; part < std::size(kStageParts); ++part) {
    if (const Node* node = FindNode(kStageParts[part].name)) {
      // The index goes along with the place because a part missing from the layout is skipped, so
      // positions in beside_ need not match those in kStageParts.
      beside_.push_back({part, node->Position()});
    }
  }
  OnClick("btn_love_mark_upgrade",
          [] { LoveStamp::SendLoveStampUpStarReq(Opera::LOVE_STAMP_OPERA_TYPE_NORMAL_UP_STAR); });
  OnClick("btn_love_mark_autoup", [this] {
    if (Window().IsOpen()) {
      LoveStamp::SendLoveStampUpStarReq(Opera::LOVE_STAMP_OPERA_TYPE_AUTO_UP_STAR);
    }
  });
  OnClick("btn_love_tips",
          [] { DescTip::SetContent(Lang(kModule, "LoveAfterTips"), Lang(kModule, "LoveTips")); });
  // Information that arrives while the page is built animates from what it showed.
  UntilRelease() += stamp_.info.Connect([this] {
    is_upgrading_ = false;
    Flush();
  });
}

void LoveStampPage::CloseCallBack() {
  SetButtonsEnabled(true);
  is_upgrading_ = false;
}

void LoveStampPage::ReleaseCallBack() {
  progress_ = {};
  attrs_ = {};
  power_ = {};
  left_display_ = {};
  right_display_ = {};
  is_upgrading_ = false;
}

void LoveStampPage::SetButtonsEnabled(bool enabled) {
  Button("btn_love_mark_upgrade").SetEnabled(enabled);
  Button("btn_love_mark_autoup").SetEnabled(enabled);
}

void LoveStampPage::OnFlush(const FlushRequests&) {
  // Has to come before FlushLoveMarkGradeDisplay, which disables the buttons at the last star;
  // enabling them afterwards would undo that.
  SetButtonsEnabled(true);
  const int total_star = stamp_.GetLoveMarkCurrentTotalStar();
  FlushMarkAttr(total_star);
  FlushLoveMarkGradeDisplay();
  Text("lbl_love_mark_expend_jifen").Set(Format("%d", stamp_.GetCostByTotalStar(total_star)));
  Text("lbl_love_mark_have_jifen").Set(Format("%d", stamp_.info->own_love_stamp_score));
  FlushLoveMarkProgressbar(total_star);
  FlushMarkDisplay();
  if (is_upgrading_) SetButtonsEnabled(false);
  // The first state drawn since the page was built is the one that goes without animation. The
  // stamp's state has always arrived before anyone opens the page, so waiting for the next message
  // instead would swallow the float and the filling bar of the first star-up after every opening.
  if (stamp_.info.Received()) is_first_open_ = false;
}

void LoveStampPage::FlushMarkAttr(int total_star) {
  const Attribute current = stamp_.GetAttrByTotalStar(total_star);
  const bool at_top = total_star >= stamp_.GetMaxLoveMarkTotalStar();
  // At the last star there is no further row to look up, so the current values stand in for the
  // next.
  const Attribute next = at_top ? current : stamp_.GetAttrByTotalStar(total_star + 1);
  const int64_t gain =
      CommonDataManager::GetCapability(CommonDataManager::LerpAttributeAttr(current, next));
  power_->SetNumber(CommonDataManager::GetCapability(current));
  Show("label_love_mark_capabilityup_cav", gain != 0);
  Show("img_love_mark_add_cap", gain != 0);
  Text("label_love_mark_capabilityup_cav").Set(Format("+%d", gain));
  if (at_top) {
    attrs_->FlushAttrView(current);
  } else {
    attrs_->FlushAttrView(current, next);
  }
  // Lights the stars of the present level alone: at star 4 the first four are lit and six are
  // dark.
  for (int star = 1; star <= LoveStamp::kStarsPerLevel; ++star) {
    Image(Format("img_love_mark_star_%d", star))
        .SetPicture(star <= stamp_.Star() ? kStarLit : kStarDark);
  }
}

void LoveStampPage::FlushLoveMarkGradeDisplay() {
  const int level = stamp_.Level();
  const int top = stamp_.GetMaxLoveMarkLevel();
  const auto grade = [this](std::string_view side, int shown) {
    FlushUiGradeView(Image(Format("img_%s_grade_tens", side)),
                     Image(Format("img_%s_grade_units", side)), shown);
    Arrange(Format("layout_%s_grade", side));
  };
  if (level < top) {
    // At level 0 there is no present grade to show, so the left side is hidden and the right shows
    // 1. At level 3 the sides show 3 and 4.
    Show("layout_left_grade", level > 0);
    grade("left", level);
    grade("right", level > 0 ? level + 1 : 1);
    return;
  }
  Show("layout_left_grade", false);
  grade("right", level);
  // Reaching the last level is not the end, as its stars are still to be gained. With ten stars a
  // level and 7 as the last, level 7 star 3 is 63 of 70 and leaves the buttons usable; 70 disables
  // them.
  if (stamp_.GetLoveMarkCurrentTotalStar() >= stamp_.GetMaxLoveMarkTotalStar()) {
    for (const std::string_view name : {"btn_love_mark_upgrade", "btn_love_mark_autoup"}) {
      Button(name).SetCaption(Lang("Common", "MaxGrade"));
    }
    SetButtonsEnabled(false);
  }
}

// A star gained fills the bar first; the float adds the needs of every star passed.
void LoveStampPage::FlushLoveMarkProgressbar(int total_star) {
  const int64_t progress = stamp_.info->current_score;
  const int64_t need = stamp_.GetNeedByTotalStar(total_star);
  const bool at_top = total_star >= stamp_.GetMaxLoveMarkTotalStar();
  Text("lbl_love_mark_process_text").Set(at_top ? "-/-" : Format("%d/%d", progress, need));
  const double target = LoveStamp::ProgressPercent(progress, need);
  const bool animated = old_total_star_ && !is_first_open_;
  if (animated) {
    // From star 12 at 80 to star 13 at 30, with a need of 100 at star 12, this starts at 30 - 80 =
    // -50 and the loop adds 100, so 50 floats up. Within one star the loop does not run and 80 to
    // 95 gives 15. Saturating sums keep extreme scores from wrapping.
    int64_t gained = SaturatingSub(progress, old_progress_);
    for (int star = *old_total_star_; star < total_star; ++star) {
      gained = SaturatingAdd(gained, stamp_.GetNeedByTotalStar(star));
    }
    // A score that fell or stayed the same floats nothing.
    if (gained > 0) {
      floats_.push_back(gained);
      SysMsgCtrl::FloatingText(GetNode("ph_love_mark_piaozi"), Format("+%d", gained));
    }
  }
  progress_->SetTotalTime(animated ? 1 : 0);
  if (at_top) {
    progress_->SetPercent(100);
  } else if (animated && total_star > *old_total_star_) {
    // Runs once the bar is full, then fills it to the new star's share. It removes itself first,
    // so that the end of the second fill does not start another.
    progress_->SetCompleteCallback([this, target] {
      progress_->SetCompleteCallback({});
      progress_->SetPercent(target, true);
    });
    progress_->SetPercent(100, true);
  } else {
    progress_->SetPercent(target, animated);
  }
  // Stored last, because everything above still needs the previous values, and stored without
  // animation too, so that the next flush has something to compare with.
  old_total_star_ = total_star;
  old_progress_ = progress;
}

void LoveStampPage::Bob(Node& display) {
  using namespace actions;
  // The two moves cancel out, 15 up and 15 down in a second each, so the display does not drift
  // however long it repeats.
  display.RunAction(
      RepeatForever(Sequence({MoveBy(kBobSeconds, kBob), MoveBy(kBobSeconds, -kBob)})));
}

void LoveStampPage::PlayStamp(Handle<AnimateSprite>& display, std::string_view placeholder,
                              int img_id) {
  // Created at first use and kept until the release empties the handle, so the movement is started
  // once per display.
  if (!display) {
    display = RenderUnit::CreateEffect(std::nullopt, GetNode(placeholder));
    Bob(*display);
  }
  // An image id of 0 hides the display but keeps it, ready for a level that has a stamp.
  display->SetVisible(img_id != 0);
  if (img_id != 0) display->Play(ResPath::GetEffectAnimPath(kEffectBase + img_id));
}

// At the last level one stamp stands in the middle.
void LoveStampPage::FlushMarkDisplay() {
  const int level = stamp_.Level();
  const int current = stamp_.GetLoveMarkImgIDByLevel(level);
  // Goes by level, so a stamp stands alone from its first star at the last level, not just once
  // all stars are gained.
  const bool at_top = level >= stamp_.GetMaxLoveMarkLevel();
  Show("img_stage_right", !at_top);
  Show("img_love_mark_arrow", !at_top);
  PlaceStage(at_top);
  // The right display takes the present stamp here, because the right stage is the part PlaceStage
  // brings to the middle.
  if (at_top) return PlayStamp(right_display_, "ph_love_mark_stage_right", current);
  PlayStamp(left_display_, "ph_love_mark_stage_left", current);
  PlayStamp(right_display_, "ph_love_mark_stage_right", stamp_.GetLoveMarkImgIDByLevel(level + 1));
}

void LoveStampPage::PlaceStage(bool alone) {
  for (const auto& [index, beside] : beside_) {
    const StagePart& part = kStageParts[index];
    Node* node = FindNode(part.name);
    if (!node) continue;
    // Every call starts from the layout's place, so repeated flushes do not shift a part further,
    // and the bounds read below are those of the part at home.
    node->SetPosition(beside);
    if (!alone) continue;
    if (!part.to_middle) {
      node->SetPosition({kOutOfView, beside.y});
    } else if (const Node* stage = node->Parent()) {
      const float middle = stage->ContentSize().width / 2;
      // Shifts the part by the distance from its centre to the stage's middle, since its position
      // need not be its centre. On a stage 600 wide, a part at 400 with its centre at 420 goes to
      // 400 + 300 - 420 = 280, which puts the centre at 300.
      node->SetPosition({beside.x + middle - node->BoundsInParent().Center().x, beside.y});
    }
  }
}

}  // namespace corvanth
