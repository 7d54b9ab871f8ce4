#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"

#include <iterator>
#include <utility>

#include "base/maths.h"
#include "features/growth/mount_lines/ling_chong_devour_view.h"
#include "features/growth/mount_lines/mount_ling_chong_display_box.h"
#include "features/growth/mount_lines/mount_ling_chong_view.h"
#include "features/guidance/item_prompts/item_prompts.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/objects/object_services.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

namespace Line = MOUTN_LINGCHONG_APPE_TYPE;

// The HUD's button of the growth window, in the menu beside the looks and the guild.
constexpr std::string_view kHudIcon = "btn_mount_lingchong";
constexpr int kHudIconOrder = 9;

// The red dots of each line, by line: its own, and the appearance window's, which this controller
// counts again whenever the line changes while the appearance window registers its check.
struct LineReminders {
  std::string_view upstar;
  std::string_view appearance;
};
constexpr LineReminders kLineReminders[] = {
    {RemindId::lingchong_upstar, RemindId::appearance_lingchong},
    {RemindId::mount_upstar, RemindId::appearance_mount},
    {RemindId::fight_mount_upstar, RemindId::appearance_pkmount},
    {RemindId::ling_qi_upstar, RemindId::appearance_lingqi},
    {RemindId::ling_yi_upstar, RemindId::appearance_lingyi},
};
static_assert(std::size(kLineReminders) == MOUTN_LINGCHONG_APPE_TYPE::kLastLine + 1);

LineReminders RemindersOf(int line) {
  const LineReminders* reminders = At(kLineReminders, line);
  return reminders ? *reminders : LineReminders{};
}

// The growth line of an item prompt's equipment kind; the upgrade lines are not ours.
std::optional<int> GrowthLineOf(ADVANCEDDATATYPE kind) {
  switch (kind) {
    case ADVANCEDDATATYPE::VIEW_TYPE_MOUNT:
      return Line::MOUNT;
    case ADVANCEDDATATYPE::VIEW_TYPE_LINGCHONG:
      return Line::LINGCHONG;
    case ADVANCEDDATATYPE::VIEW_TYPE_LINGQI:
      return Line::LINGQI;
    case ADVANCEDDATATYPE::VIEW_TYPE_LINGYI:
      return Line::LINGYI;
    default:
      return std::nullopt;
  }
}

// The lines whose red dot also follows their level pill.
bool HasLevelPill(int line) { return MountLingChongData::GetLevelDan().contains(line); }

}  // namespace

MountLingChongCtrl::MountLingChongCtrl()
    : view_(std::make_unique<MountLingChongView>(data_)),
      display_box_(std::make_unique<MountLingChongDisplayBox>()),
      devour_view_(std::make_unique<LingChongDevourView>(data_)) {
  RegisterProtocol<CSMountReq>();
  RegisterProtocol<CSFightMountReq>();
  RegisterProtocol<CSLingChongReq>();
  RegisterProtocol<CSLingQiMountReq>();
  RegisterProtocol<CSLingYiReq>();
  RegisterProtocol<CSLingChongDevourEquip>();
  RegisterProtocol<CSFightGoonMount>();
  RegisterProtocol(&MountLingChongCtrl::OnMountInfo);
  RegisterProtocol(&MountLingChongCtrl::OnLingChongInfo);
  RegisterProtocol(&MountLingChongCtrl::OnLingChongSkillTargetList);
  RegisterProtocol(&MountLingChongCtrl::OnFightMountInfo);
  RegisterProtocol(&MountLingChongCtrl::OnLingQiMountInfo);
  RegisterProtocol(&MountLingChongCtrl::OnLingYiInfo);
  scope_ += Bind(MountLineEvents::MOUNT_LINE_CHANGED, &MountLingChongCtrl::OnLineChanged);
  RegisterReminders();
  RegisterWindows();
  // Equipment of a line is offered only below the line's grade.
  if (ObjectServices* objects = ObjectServices::TryInstance()) {
    scope_ += objects->soul_boy_name.Provide(
        [](int image_id) { return MountLingChongData::GetLingChongName(image_id).name; });
  }
  if (ItemPrompts* prompts = ItemPrompts::TryInstance()) {
    scope_ += prompts->line_grade.Provide([this](ADVANCEDDATATYPE kind) {
      const std::optional<int> line = GrowthLineOf(kind);
      return line ? data_.CurrentGrade(*line) : std::nullopt;
    });
    scope_ += prompts->open_devour.Provide([this] { LingchongDevourOpen(); });
  }
}

MountLingChongCtrl::~MountLingChongCtrl() = default;

void MountLingChongCtrl::RegisterWindows() {
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::MountLingChong,
      [this](std::optional<int> tab, const RouteParams&) { Open(tab); });
  scope_ += FunOpen::Instance().RegisterRoute(
      display_box_->Name(),
      [this](std::optional<int>, const RouteParams&) { OpenTourDisplayBox(); });
  scope_ += FunOpen::Instance().RegisterRoute(
      devour_view_->Name(),
      [this](std::optional<int>, const RouteParams&) { LingchongDevourOpen(); });
  scope_ += Hud::AddIcon({.name = kHudIcon,
                          .order = kHudIconOrder,
                          .route = GuideModuleName::MountLingChong,
                          .remind_group = RemindGroupId::MountLingChong});
  scope_ += Tour::Add(*view_);
  scope_ += Tour::Add(*devour_view_);
  scope_ += Tour::Add(*display_box_, [this] { OpenTourDisplayBox(); });
}

void MountLingChongCtrl::Open(std::optional<int> tab) { view_->Open(tab); }

void MountLingChongCtrl::OpenAppearanceTab(int tab_value) {
  FunOpen::Instance().OpenViewByName(GuideModuleName::Appearance, tab_value);
}

void MountLingChongCtrl::DisplayBoxOpen(MountLingChongDisplayRecord record) {
  display_box_->SetData(std::move(record));
  display_box_->Open();
  display_box_->Flush();
}

void MountLingChongCtrl::LingchongDevourOpen() { devour_view_->Open(); }

// The first skill of the mount, as a tap on it shows it.
void MountLingChongCtrl::OpenTourDisplayBox() {
  const std::vector<MountLineSkill> skills = data_.GetBaseImageSkill(Line::MOUNT);
  if (skills.empty()) return DisplayBoxOpen({.top_text = "", .body_text = ""});
  const MountLineSkill& skill = skills.front();
  DisplayBoxOpen({.icon = ResPath::GetSkillsUpgrade(skill.row.skill_icon),
                  .icon_scale = 0.7,
                  .icon_bg = ResPath::GetMoutnLingChong("mount_lingchong_skill_bg"),
                  .top_text = "{wordcolor;df22e7;" + skill.row.skill_name + "}",
                  .body_text = skill.row.skill_describe});
}

std::string_view MountLingChongCtrl::LineRemindId(int line) { return RemindersOf(line).upstar; }

void MountLingChongCtrl::RegisterReminders() {
  for (int line = Line::kFirstLine; line <= Line::kLastLine; ++line) {
    const std::string_view id = LineRemindId(line);
    // The devour rule weighs every piece of equipment in the bag, which no item list covers.
    const RemindOptions options{.is_update_check = line == Line::LINGCHONG};
    scope_ += Remind::Instance().RegisterOneRemind(
        id, [this, id] { return CheckMountLingChongRemind(id); }, options);
  }
}

int MountLingChongCtrl::CheckMountLingChongRemind(std::string_view remind_id) const {
  for (int line = Line::kFirstLine; line <= Line::kLastLine; ++line) {
    if (LineRemindId(line) == remind_id) return data_.GetMountLingChongRemind(line);
  }
  return 0;
}

// The model announces each line it stores; the riding state, the appearance window and the red
// dots below follow that announcement.
void MountLingChongCtrl::OnMountInfo(const SCMountInfo& info) {
  data_.SetMountInfo(info);
  RebuildAtRebirthPoint(Line::MOUNT, info.mount_star_level,
                        MountLingChongData::GetMountInfoFlag(info));
}
void MountLingChongCtrl::OnFightMountInfo(const SCFightMountInfo& info) {
  data_.SetPKMountInfo(info);
}
void MountLingChongCtrl::OnLingQiMountInfo(const SCLingQiMountInfo& info) {
  data_.SetLingQiMountInfo(info);
}
void MountLingChongCtrl::OnLingYiInfo(const SCLingYiInfo& info) { data_.SetLingYiMountInfo(info); }
void MountLingChongCtrl::OnLingChongInfo(const SCLingChongInfo& info) {
  data_.SetLingChongInfo(info);
  RebuildAtRebirthPoint(Line::LINGCHONG, info.star_level,
                        MountLingChongData::GetLingChongFlag(info));
}

// Only the mount and the spirit pet are reborn. Their open window builds the tab afresh when the
// line reaches a rebirth point or takes its first star after one, since the consume cells are
// chosen only when a tab is shown.
void MountLingChongCtrl::RebuildAtRebirthPoint(int line, int star_level, bool after_rebirth) {
  if (!view_->IsOpen()) return;
  const bool at_point = star_level == MountLingChongData::kRebirthStar ||
                        star_level == MountLingChongData::kSecondRebirthStar;
  if (!at_point && !after_rebirth) return;
  if (const std::optional<int> tab = MountLingChongView::TabOfLine(line)) view_->RebuildTab(*tab);
}

// Each line's item red dot is registered on its first message, once its table is wanted anyway.
void MountLingChongCtrl::OnLineChanged(const MountLineChange& change) {
  const std::string_view id = LineRemindId(change.line);
  if (id.empty()) return;
  Token& items = item_reminders_[static_cast<size_t>(change.line)];
  if (!items.Active()) {
    std::vector<int> item_ids = data_.GetMountLingChongRemindList(change.line);
    if (HasLevelPill(change.line)) {
      item_ids.push_back(MountLingChongData::GetLevelDan().at(change.line));
    }
    items = Remind::Instance().RegisterOneItemRemind(std::move(item_ids), id);
  }
  Remind::Instance().DoRemind(id);
  Remind::Instance().DoRemind(RemindersOf(change.line).appearance);
  FlushLineTab(change);
}

// The growth window redraws the line's tab, and its image display for a star or a look.
void MountLingChongCtrl::FlushLineTab(const MountLineChange& change) {
  const std::optional<int> tab = MountLingChongView::TabOfLine(change.line);
  if (!tab) return;
  view_->Flush(*tab);
  if (!change.flush_key.empty()) view_->Flush(*tab, change.flush_key);
}

// ---- The spirit pet's strike
// ----------------------------------------------------------------------

void MountLingChongCtrl::OnLingChongSkillTargetList(const SCLingChongSkillTargetList& message) {
  Scene* scene = Scene::TryInstance();
  if (!scene || !scene->HasMainRole() || message.target_objid_list.empty()) return;
  SceneObj* deliver = scene->GetObjectByObjId(message.deliver_obj_id);
  const bool is_main_role = message.deliver_obj_id == scene->GetMainRole().GetObjId();
  Role* role = is_main_role ? &scene->GetMainRole() : scene->GetRoleByObjId(message.deliver_obj_id);
  if (!role || (!is_main_role && !deliver)) return;
  Character* pet = role->GetSoulBoyObj();
  SceneObj* target = scene->GetObjectByObjId(message.target_objid_list.front());
  if (!pet || !target) return;
  pet->SetDirNumberByXY(target->GetLogicPos());
  pet->DoAttack({.target = target->GetLogicPos(),
                 .target_obj_id = target->GetObjId(),
                 .target_type = target->GetType()});
  // The skill banner of the main role's own pet would show the level-1 row of the line's grade
  // skill; the upgrade lines keep no grade skills, so no banner shows, for ours or anyone's pet.
}

// ---- Requests -----------------------------------------------------------------------------------

void MountLingChongCtrl::SendMountReq(int req_type, int param1, int param2) {
  Send(CSMountReq{{req_type, param1, param2}});
}

void MountLingChongCtrl::SendFightMountReq(int req_type, int param1, int param2) {
  Send(CSFightMountReq{{req_type, param1, param2}});
}

void MountLingChongCtrl::SendLingChongReq(int req_type, int param1, int param2) {
  Send(CSLingChongReq{{req_type, param1, param2}});
}

void MountLingChongCtrl::SendLingQiMountReq(int req_type, int param1, int param2) {
  Send(CSLingQiMountReq{{req_type, param1, param2}});
}

void MountLingChongCtrl::SendLingYiMountReq(int req_type, int param1, int param2) {
  Send(CSLingYiReq{{req_type, param1, param2}});
}

void MountLingChongCtrl::SendLineReq(int line, int req_type, int param1, int param2) {
  switch (line) {
    case Line::LINGCHONG:
      return SendLingChongReq(req_type, param1, param2);
    case Line::MOUNT:
      return SendMountReq(req_type, param1, param2);
    case Line::PKMOUNT:
      return SendFightMountReq(req_type, param1, param2);
    case Line::LINGQI:
      return SendLingQiMountReq(req_type, param1, param2);
    case Line::LINGYI:
      return SendLingYiMountReq(req_type, param1, param2);
    default:
      return;
  }
}

void MountLingChongCtrl::SendLingChongDevourEquip(int is_recalc, std::vector<int> index_list) {
  Send(CSLingChongDevourEquip{.is_recalc = is_recalc, .index_list = std::move(index_list)});
}

void MountLingChongCtrl::SendFightGoonMount(int flag) {
  const Scene* scene = Scene::TryInstance();
  if (scene && scene->HasMainRole() && scene->GetMainRole().IsInMountChange()) return;
  Send(CSFightGoonMount{.mount_flag = flag});
}

REGISTER_CONTROLLER(MountLingChongCtrl);

}  // namespace corvanth
