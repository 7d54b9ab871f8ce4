/*
 * Shows a profession on a role window's nodes, from one table that holds each profession's sex,
 * figure and scale. SexOfProfession and ShowProfession both look up row prof - 1 through At and
 * handle a missing row themselves, so a number outside the table is allowed.
 */
#include "features/login/windows/profession_panel.h"

#include "base/maths.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "protocol/game_enum.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth {
namespace {

struct ProfessionLook {
  int sex = GameEnum::MALE;
  int effect_id = 0;
  float scale = 1;
};

// The order is the profession number less one: profession 3 takes the third row, female with
// effect 20002. A row put in between would shift all that follow.
constexpr ProfessionLook kLooks[] = {{GameEnum::MALE, 20000, 1.4F},
                                     {GameEnum::FEMALE, 20001, 1.33F},
                                     {GameEnum::FEMALE, 20002, 1.33F},
                                     {GameEnum::MALE, 20003, 1.33F}};
constexpr double kFadeSeconds = 0.25;

void ShowFigure(Node& stand, const ProfessionLook& look) {
  // The former figure goes first, or figures would pile up as the player changes profession.
  stand.RemoveAllChildren();
  Node& figure =
      stand.Add<AnimateSprite>(ResPath::GetEffectAnimPath(look.effect_id),
                               AnimOptions{.frame_interval = FrameTime::RoleCreateEffect});
  figure.SetPosition({stand.ContentSize().width / 2, 0});
  figure.SetScale(look.scale);
  // The fade needs a start from fully transparent, or the figure would show at once.
  figure.SetOpacity(0);
  figure.RunAction(actions::FadeIn(kFadeSeconds));
}

}  // namespace

int SexOfProfession(int prof) {
  const ProfessionLook* look = At(kLooks, prof - 1);
  // An unknown profession counts as male.
  return look ? look->sex : GameEnum::MALE;
}

void ShowProfession(const LayoutNodes& nodes, std::optional<int> base_prof) {
  // No profession becomes 0, which has no row, so both panels are hidden and their old contents
  // stay untouched.
  const int prof = base_prof.value_or(0);
  const ProfessionLook* look = At(kLooks, prof - 1);
  nodes.Show("layout_center", look != nullptr);
  nodes.Show("layout_des", look != nullptr);
  if (!look) return;
  ShowFigure(nodes.GetNode("ph_role_page"), *look);
  nodes.Image("img_aura").SetPicture(ResPath::GetRoleCreate(Format("aura%d", prof)));
  nodes.Image("img_prof").SetPicture(ResPath::GetRoleCreate(Format("prof%d", prof)));
  nodes.Image("img_des1").SetPicture(ResPath::GetRoleCreate(Format("prof%d_des1", prof)));
  nodes.Image("img_des2").SetPicture(ResPath::GetRoleCreate(Format("prof%d_des2", prof)));
  nodes.Text("lbl_prof").Set(LangAt("Common", "ProfName", prof));
  nodes.Text("lbl_story").Set(LangAt("Login", "ProfStory", prof));
}

}  // namespace corvanth
