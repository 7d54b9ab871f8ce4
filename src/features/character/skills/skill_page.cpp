#include "features/character/skills/skill_page.h"

#include "base/text.h"
#include "features/character/skills/skill_stage.h"
#include "features/character/skills/skill_ui_ctrl.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/skills/skill_ctrl.h"

namespace corvanth {
namespace {

// The entries of SkillBtnStatus.
enum ButtonStatus { kRaise = 1, kMastered = 2 };

// A row bends right by the square of its distance from the list's middle, counted in this unit.
// The middle and the unit are this list's own: the bend is centred on its view, and the unit keeps
// the farthest row in view inside the panel, where a smaller one would push it past the edge.
constexpr float kBendUnit = 44;
constexpr float kArrowTolerance = 5;

// The chosen row's plate glows; the others keep the plain one.
void ShowPlate(RenderNode& row) {
  row.Image("img_skill_bg")
      .SetPicture(ResPath::GetSkillIcon(row.IsSelect() ? "skill_bg2" : "skill_bg1"));
}

// The plain rule also draws a locked slot for an entry whose skill id is 0, a skill still to come,
// with the Role text ToExpect in RED. The active list is made of the skills' own level rows, and a
// slot numbered 0 has no level rows, so no entry of that kind ever reaches this list to be drawn.
void DrawRow(RenderNode& row, const SkillLevelRow& skill) {
  ShowPlate(row);
  const SkillData& data = SkillData::Instance();
  row.Image("img_skill_icon")
      .SetPicture(ResPath::GetSkillIcon(SkillData::GetSkillIconId(skill.skill_id)));
  row.Text("lbl_skill_name").Set(skill.skill_name);
  row.Text("lbl_skill_note")
      .Set(Format("LV.%d", data.LevelOf(skill.skill_id)), COLOR3B::DARK_GREEN);
  row.Show("img_role_skill_uplevel_rem", data.HasUpgradeItems(skill.skill_id));
}

void DrawRow(RenderNode& row, const PassiveSkill& skill) {
  ShowPlate(row);
  row.Image("img_skill_icon").SetPicture(ResPath::GetSkillIcon(skill.icon));
  row.Image("img_skill_icon").SetGray(!skill.is_open);
  row.Text("lbl_skill_name").Set(skill.name);
  row.Text("lbl_skill_note").Set(skill.des_1, COLOR3B::LIGHT_BROWN);
  row.Show("img_skill_not_open", !skill.is_open);
}

template <typename Skill>
std::vector<SkillEntry> Entries(const std::vector<Skill>& skills) {
  return {skills.begin(), skills.end()};
}

}  // namespace

void SkillPage::LoadCallBack() {
  skill_item_list_ =
      Place<ListView<SkillEntry>>("ph_skill_list", [](RenderNode& row, const SkillEntry& entry) {
        std::visit([&](const auto& skill) { DrawRow(row, skill); }, entry);
      });
  skill_item_list_->SetShowsScrollBar(false);
  skill_item_list_->SetSelectCallBack([this](const SkillEntry& entry, int index) {
    SkillUiCtrl::Instance().chosen_skill_row = index;
    SelectSkillItemHandler(entry);
  });
  stage_ = Place<SkillStage>("ph_skill_anim");
  stuff_item_ = Place<BaseCell>("ph_item");
  Show("layout_learn", kind_ == SkillKind::kActive);
  Show("img_skill_arrow", kind_ == SkillKind::kActive);
  Show("layout_dummy", kind_ == SkillKind::kActive);
  Show("layout_passive", kind_ == SkillKind::kPassive);
  Arrange("layout_detail");

  OnClick("btn_skill_learn", [this] { OnClickLearnHandler(); });
  UntilRelease() += skill_item_list_->Scrolled().Connect([this] { ScrollHandler(); });
  UntilRelease() += SkillCtrl::Instance().list_received.Connect([this] { Flush(); });
}

void SkillPage::ShowIndexCallBack() {
  // Showing a tab rebuilds its list, and chooses the row that the other tab had chosen.
  Flush();
  UntilHidden() += GuideTargets::RegisteGetGuideUi(GuideModuleName::RoleView,
                                                   std::bind_front(&SkillPage::GetGuideUi, this));
}

void SkillPage::OnFlush(const FlushRequests& requests) {
  if (requests.All()) FlushAllSkillList();
  if (const int* skill_id = requests.Get(kSelectSkillId)) SelectSkillId(*skill_id);
}

void SkillPage::FlushAllSkillList() {
  const SkillData& data = SkillData::Instance();
  // Every redraw gives the list all its entries. Refilling only the rows it already has would
  // leave a skill learnt while the page is open without a row until a tab is shown again.
  skill_item_list_->SetDataList(kind_ == SkillKind::kActive ? Entries(data.GetActiveSkillList())
                                                            : Entries(data.GetPassiveSkillList()));
  const int count = skill_item_list_->GetCount();
  Show("layout_detail", count > 0);
  // Both tabs keep one chosen row. A shorter list chooses its last row without forgetting the
  // row that a longer one goes back to.
  int& chosen = SkillUiCtrl::Instance().chosen_skill_row;
  const int wanted = chosen;
  if (count > 0) skill_item_list_->SelectIndex(std::min(wanted, count));
  chosen = wanted;
  ScrollHandler();
}

void SkillPage::SelectSkillId(int skill_id) {
  for (int index = 1; index <= skill_item_list_->GetCount(); ++index) {
    const auto* skill = std::get_if<SkillLevelRow>(skill_item_list_->GetData(index));
    if (skill && skill->skill_id == skill_id) return skill_item_list_->SelectIndex(index);
  }
}

void SkillPage::ScrollHandler() const {
  const ListView<SkillEntry>& list = *skill_item_list_;
  Show("img_passive_skill_arrow", list.MaxOffset() > 0 && list.Offset() <= kArrowTolerance);
  const float middle = list.Offset() + list.ContentSize().height / 2;
  for (const RenderNode* row : list.GetItems()) {
    const float depth = (static_cast<float>(row->GetIndex()) - 0.5F) * row->ContentSize().height;
    const float distance = (depth - middle) / kBendUnit;
    Node& plate = row->GetNode("layout_plate");
    plate.SetPosition({plate.ContentSize().width / 2 + distance * distance, plate.Position().y});
  }
}

void SkillPage::SelectSkillItemHandler(const SkillEntry& entry) {
  for (RenderNode* row : skill_item_list_->GetItems()) ShowPlate(*row);
  std::visit([this](const auto& skill) { Describe(skill); }, entry);
  OnClickSkillPlayHandler();
}

void SkillPage::Describe(const SkillLevelRow& skill) {
  const SkillData& data = SkillData::Instance();
  const SkillLevelRow* current =
      data.GetSkillConfigByIdLevel(skill.skill_id, data.LevelOf(skill.skill_id));
  const SkillLevelRow* next = data.GetNextLevelSkillVo(skill.skill_id);
  const SkillClientRow* client = data.GetSkillClientConfig(skill.skill_id);
  const std::string description = client ? client->description : "";
  const std::string title = Format("%s (%s)", skill.skill_name, Lang("Common", "ZhuDong"));
  const int level = current ? current->skill_level : 0;

  Rich("rich_skill_name").Set(Lang("Common", "SkillTips", title, level));
  Rich("rich_cur_content").Set(SkillData::RepleCfgContent(description, current));
  Rich("rich_next_skill_name")
      .Set(next ? Lang("Common", "SkillTips", title, level + 1)
                : LangAt("Role", "SkillBtnStatus", kMastered));
  Rich("rich_next_content").Set(SkillData::RepleCfgContent(description, next));
  Button("btn_skill_learn").SetEnabled(next != nullptr);
  Button("btn_skill_learn").SetCaption(LangAt("Role", "SkillBtnStatus", next ? kRaise : kMastered));
  ShowCost(current, next);
}

void SkillPage::ShowCost(const SkillLevelRow* current, const SkillLevelRow* next) {
  stuff_item_->SetRightBottomText(next ? "" : "--/--");
  if (next && next->item_cost > 0) {
    return stuff_item_->SetCost(next->stuff_id, next->item_cost,
                                {.short_of = COLOR3B::DARK_RED, .enough = COLOR3B::WHITE});
  }
  stuff_item_->SetData({.item_id = !next && current ? current->stuff_id : 0});
}

void SkillPage::Describe(const PassiveSkill& skill) {
  Image("img_passive_icon").SetPicture(ResPath::GetSkillIcon(skill.icon));
  Image("img_passive_icon").SetGray(!skill.is_open);
  Text("lbl_passive_name").Set(skill.name);
  Rich("rich_skill_name").Set(Lang("MagicCard", "SkillFunc"));
  Rich("rich_cur_content").Set(skill.desc);
  Rich("rich_next_skill_name").Set(Lang("Common", "PassiveSkillTips"));
  Rich("rich_next_content").Set(skill.des_2);
}

const SkillLevelRow* SkillPage::SelectedActiveSkill() const {
  return std::get_if<SkillLevelRow>(skill_item_list_->GetSelectData());
}

void SkillPage::OnClickLearnHandler() {
  const SkillLevelRow* skill = SelectedActiveSkill();
  if (!skill) return;
  SkillCtrl::SendRoleSkillLearnReq(skill->skill_id);
  Button("btn_skill_learn").SetEnabled(false);
}

void SkillPage::OnClickSkillPlayHandler() const {
  if (const SkillLevelRow* skill = SelectedActiveSkill()) stage_->Perform(skill->skill_id);
}

std::optional<GuideTarget> SkillPage::GetGuideUi(std::string_view ui_name,
                                                 const GuideTargets::Params& params) const {
  if (ui_name == GuideUIName::SkillLearnBtn) return GuideTarget{.node = GetNode("btn_skill_learn")};
  if (ui_name != GuideUIName::SkillItem || params.empty()) return std::nullopt;
  // Tutorials number a skill by its cell on the wheel, where the attack comes first.
  const int index = ClampToInt(int64_t{ParseInt(params.front()).value_or(0)} - 1);
  RenderNode* row = index > 0 ? skill_item_list_->GetItemAt(index) : nullptr;
  return row ? std::optional(GuideTarget{.node = row}) : std::nullopt;
}

}  // namespace corvanth
