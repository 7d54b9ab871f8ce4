/*
 * Draws the rows of the image list and the skill places of an image. Each renderer prepares its
 * nodes in CreateChild and fills them from GetData in OnFlush. The red dot and the in-use mark are
 * worked out at each redraw from the bag and AppearanceData, so they are only as fresh as the last
 * redraw. A change of choice restyles a row without redrawing it.
 */
#include "features/growth/appearance/image_renders.h"

#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/growth/mount_lines/mount_lines_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

constexpr std::string_view kSelectedBg = "img9_123";
constexpr std::string_view kUnselectedBg = "img9_122";
constexpr Color kNameColor = COLOR3B::LIGHT_BROWN;
constexpr Color kGradeColor = COLOR3B::LIGHT_BROWN;
constexpr std::string_view kSkillTitleColor = "df22e7";
constexpr double kSkillBoxIconScale = 0.7;
// From the icon's place on the screen to the foot of the growth tip box.
constexpr Vec2 kSkillBoxOffset{35, 80};

// The dot asks a different question by state: an inactive image needs one activation item in the
// bag, an active one whatever CanRaise demands for its next grade. Without AppearanceData an
// active image shows no dot, while the test for an inactive one still works.
bool RowRemind(const AppearanceImage& image) {
  if (!image.IsActive()) {
    return ItemData::Instance().GetItemNumInBagById(image.row.active_item_id) > 0;
  }
  const AppearanceData* data = AppearanceData::TryInstance();
  return data && data->CanRaise(image.body_show_type, image);
}

}  // namespace

// ---- Image rows ----

void MountLingChongImageRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_ml_item_cell");
  cell_->SetIsShowTips(false);
  // The row may already be chosen when its nodes are made, so its style comes from the present
  // state and does not wait for a change.
  ShowSelectedLook(IsSelect());
}

void MountLingChongImageRender::OnFlush() {
  const AppearanceImage& image = GetData();
  cell_->SetData({.item_id = image.row.active_item_id, .num = 1});
  Text("lbl_ml_image_name").Set(image.row.image_name);
  if (image.IsActive()) {
    Text("lbl_ml_image_state")
        .Set(Lang("Common", "Jie", CommonDataManager::GetDaXie(image.Grade())), kGradeColor);
  } else {
    Text("lbl_ml_image_state").Set(Lang("Appearance", "NotActiveImage"), COLOR3B::RED);
  }
  Show("img_ml_remind", RowRemind(image));
  // The instance is tested before it is used. GetUsedImage gives -1 until the line is reported, so
  // until then no row with an id of 0 or more is marked.
  Show("img_ml_in_use", AppearanceData::TryInstance() &&
                            image.row.appe_image_id ==
                                AppearanceData::Instance().GetUsedImage(image.body_show_type));
}

void MountLingChongImageRender::OnSelectChange(bool selected) { ShowSelectedLook(selected); }

// Serves both the first styling and later changes of choice. OnFlush names no colour for the
// image's name, so the choice decides it here.
void MountLingChongImageRender::ShowSelectedLook(bool selected) {
  Image("img_ml_item_bg").SetPicture(ResPath::GetCommon(selected ? kSelectedBg : kUnselectedBg));
  Text("lbl_ml_image_name").SetColor(selected ? COLOR3B::WHITE : kNameColor);
}

// ---- Skill places ----

void MountlingChoneImageSkillItem::CreateChild() { AddClickEventListener(); }

void MountlingChoneImageSkillItem::OnFlush() {
  const AppearanceImageSkill& skill = GetData();
  Sprite& icon = Image("img_ml_skill_icon");
  if (!skill.row) {
    icon.SetPicture(ResPath::GetCommon("cell_lock"));
    // The same place may have shown a shut skill before, and the lock must not keep its grey.
    icon.SetGray(false);
    return;
  }
  icon.SetPicture(ResPath::GetSkillsUpgrade(skill.row->skill_icon));
  icon.SetGray(!skill.is_open_skill);
}

void MountlingChoneImageSkillItem::OnTap() {
  const AppearanceImageSkill& skill = GetData();
  // A place without a skill has no row to read, so a tap on the lock does nothing.
  if (!skill.row) return;
  // A copy, so that the note on the opening grade is added to this tip and not to the row's text.
  std::string body = skill.row->skill_describe;
  if (!skill.is_open_skill) {
    body += "\n\n" + Lang("Appearance", "MLSkillOpetText", skill.row->active_grade);
  }
  const Sprite& icon = Image("img_ml_skill_icon");
  // The icon's own origin is turned into screen coordinates before the offset is added: an icon at
  // (200, 300) puts the box at (235, 380).
  const Vec2 at = icon.ConvertToScreen({}) + kSkillBoxOffset;
  // The names are the designers' markup.
  mount_lines::OpenTipBox({.icon = ResPath::GetSkillsUpgrade(skill.row->skill_icon),
                           .icon_scale = kSkillBoxIconScale,
                           .icon_bg = ResPath::GetMoutnLingChong("mount_lingchong_skill_bg"),
                           .top_text = "{wordcolor;" + std::string(kSkillTitleColor) + ";" +
                                       skill.row->skill_name + "}",
                           .body_text = std::move(body),
                           .x = at.x,
                           .y = at.y});
}

}  // namespace corvanth
