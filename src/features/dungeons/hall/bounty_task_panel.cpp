#include "features/dungeons/hall/bounty_task_panel.h"

#include "base/format.h"
#include "base/text.h"
#include "base/timers.h"
#include "engine/stage/stage.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "protocol/scene_type.h"

namespace corvanth {
namespace {

constexpr int kLines = 3;
// In the demons dungeon, the value group of the first parameter is the level, and the sixth
// group the name of the skill that the level teaches.
constexpr int kLevelGroup = 3;
constexpr int kSkillNameGroup = 6;
// In a "Label" key the digit at this place names the value group, and the group's line below
// the title.
constexpr size_t kLabelDigitAt = 5;
// The word pictures stand this high up the screen, as a share of its height.
constexpr float kWordHeightShare = 0.68F;

std::string At(const std::vector<std::string>& values, size_t index) {
  return index < values.size() ? values[index] : std::string();
}

std::string FormatWith(const std::string& text, const std::vector<std::string>& values) {
  std::vector<FormatArg> args(values.begin(), values.end());
  return FormatList(text, args);
}

bool IsDemons(int kind) {
  return kind == static_cast<int>(SceneType::DEMONS_FB) - BountyTaskPanel::FUBENSCENETYPEMIN;
}

}  // namespace

BountyTaskPanel::BountyTaskPanel(BountySource source)
    : LayoutPanel("fubenpanel_scene_ui_cfg", "layout_bounty_task"), source_(std::move(source)) {
  SetName("BountyTaskView");
  SetTouchEnabled(false);
  LayoutPanel& word = Add<LayoutPanel>(FindLayout("fubenpanel_scene_ui_cfg", "layout_bounty_word"));
  word.SetTouchEnabled(false);
  word_ = word;
  word.Show("img_word", false);
  OnFlush();
}

// In the middle of the screen's width, wherever the panel stands by then.
void BountyTaskPanel::CentreWords() {
  if (!word_) return;
  LayoutPanel& word = *word_;
  const Size screen = Stage::Instance().ScreenSize();
  word.SetPosition({});
  const Vec2 at = word.BoundsOnScreen().Center();
  word.SetPosition(Vec2{screen.width / 2 - at.x, screen.height * kWordHeightShare - at.y});
}

std::vector<std::string> BountyTaskPanel::Group(int group) const {
  return source_.group ? source_.group(group) : std::vector<std::string>{};
}

void BountyTaskPanel::OnFlush() {
  const std::optional<int> scene_type = source_.scene_type ? source_.scene_type() : std::nullopt;
  if (!scene_type) return;
  const int kind = *scene_type - FUBENSCENETYPEMIN;
  int picture = kind * 10;
  if (IsDemons(kind)) {
    if (const std::optional<int> level = ParseInt(At(Group(kLevelGroup), 0))) {
      picture += *level + 1;
    }
  }
  Image("img_fb_name").SetPicture(ResPath::GetFuBenPanel(Format("fb_bounty_name_%d", picture)));
  FlushTopDes(kind);
  FlushBottomDes(kind);
  CentreWords();
  if (word_) {
    word_->Show("img_word_tip",
                *scene_type == static_cast<int>(SceneType::SCENE_TYPE_TASKFB_ZHILIAO));
  }
}

void BountyTaskPanel::SetLine(int line, const std::string& text) {
  const std::string name = Format("rich_line_%d", line);
  Rich(name).Set(text);
  Show(name);
}

void BountyTaskPanel::FlushTopDes(int kind) {
  for (int line = 1; line <= kLines; ++line) Show(Format("rich_line_%d", line), false);
  const std::optional<Language::NamedTexts> entries =
      Language::Instance().FindNamed("FuBenPanelDes", Format("TopDes.%d", kind));
  if (!entries) return;
  for (const auto& [key, text] : *entries) {
    if (key.starts_with("Title")) {
      SetLine(1, text);
    } else if (key.starts_with("Label") && IsDemons(kind)) {
      // The demons dungeon's label carries its level (group 3) on the first line. The test is on
      // the dungeon, not on index 3: with our scene types index 3 is the fairy glade, whose
      // warden and thrall counts a level line it does not have would overwrite.
      SetLine(1, FormatWith(text, Group(kLevelGroup)));
    } else if (key.starts_with("Label") && key.size() > kLabelDigitAt) {
      const int group = key[kLabelDigitAt] - '0';
      // A digit that names no line below the title writes nothing.
      if (group < 1 || group + 1 > kLines) continue;
      SetLine(group + 1, FormatWith(text, Group(group)));
    }
  }
  Arrange("layout_data");
  Arrange("layout_bounty_task");
}

void BountyTaskPanel::FlushBottomDes(int kind) {
  Rich("rich_des_title").Set(Lang("FuBenPanelDes", "DesTitle"));
  const std::string des =
      Language::Instance().Find("FuBenPanelDes", Format("Des.%d", kind)).value_or("");
  Rich("rich_des").Set(Format(des, At(Group(kSkillNameGroup), 0)));
}

void BountyTaskPanel::VistWordImg(int tip_id) {
  if (!word_) return;
  if (tip_id <= 0) return HiddenWordImg();
  CentreWords();
  LayoutPanel& word = *word_;
  word.Image("img_word").SetPicture(ResPath::GetFuBenPanel(Format("word_tip_%d", tip_id)));
  word.Show("img_word");
  word_hide_ = GlobalTimerQuest::AddDelayTimer([this] { HiddenWordImg(); }, kWordSeconds);
}

void BountyTaskPanel::HiddenWordImg() {
  word_hide_ = {};
  if (word_) word_->Show("img_word", false);
}

}  // namespace corvanth
