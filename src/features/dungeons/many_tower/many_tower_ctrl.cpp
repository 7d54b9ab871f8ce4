#include "features/dungeons/many_tower/many_tower_ctrl.h"

#include "base/timers.h"
#include "features/character/skills/skill_ui_ctrl.h"
#include "features/dungeons/many_tower/many_tower_career_view.h"
#include "features/dungeons/many_tower/many_tower_info.h"
#include "features/dungeons/many_tower/many_tower_scene_logic.h"
#include "features/dungeons/many_tower/many_tower_skill_view.h"
#include "features/dungeons/many_tower/many_tower_team_view.h"
#include "features/dungeons/many_tower/many_tower_view.h"
#include "features/dungeons/many_tower/team_many_tower_scene_logic.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/tower_defence/tower_defence_api.h"
#include "features/hud/hud_api.h"
#include "features/social/chat/chat_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/skills/skill_data.h"
#include "player/society/society_ctrl.h"
#include "player/society/team_fb_rooms.h"
#include "player/unlock/fun_open.h"
#include "protocol/scene_type.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"
#include "world/logic/scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The console's names of the windows that open only inside the dungeon or from the room window.
constexpr std::string_view kTeamRoute = "many_tower_team";
constexpr std::string_view kCareerRoute = "many_tower_career";
constexpr std::string_view kInfoRoute = "many_tower_info";
constexpr std::string_view kSkillRoute = "many_tower_skill";
// The tour's room fills with its two companions in this time; its run is an attacker's.
constexpr double kTourCompanionsSeconds = 5;
constexpr int kTourAttrType = 1;
// The icon bar's names that the team's own logic hides and shows again: the one nameless entry.
const std::vector<std::string_view> kNameless = {""};

bool InTheDungeon() {
  const Scene* scene = Scene::TryInstance();
  return scene != nullptr && scene->GetSceneType() == SceneType::ManyTowerFB;
}

}  // namespace

ManyTowerCtrl::ManyTowerCtrl()
    : view_(std::make_unique<ManyTowerView>(data_)),
      career_view_(std::make_unique<ManyTowerCareerView>(data_)),
      team_view_(std::make_unique<ManyTowerTeamView>(data_)),
      fb_info_(std::make_unique<ManyTowerInfo>(data_)) {
  RegisterMessages();
  RegisterRoutes();
  RegisterTour();
  // The factory has no logic of its own for this type and would hand it the bare base, under
  // which the dungeon's info panel and scene skills never open: the team would defend blind.
  scope_ += SceneLogic::Register<ManyTowerSceneLogic>(SceneType::ManyTowerFB);
  scope_ += TeamFbRooms::Instance().RoomListChanged().Connect([this](int) { view_->Flush(); });
  scope_ += Bind(OtherEventType::TEAM_INFO_CHANGE, [this] { FlushTeamInfoView(); });
  // The team panel follows every change of the team channel. The plain rule would redraw it only
  // for a player's line that arrives while the chat window is closed or shows another tab, so the
  // panel would miss the lines read in the chat window's team tab and the server's team notices.
  if (ChatData* chat = ChatData::TryInstance()) {
    scope_ += chat->channel_changed.Connect([this](CHANNEL_TYPE channel) {
      if (channel == CHANNEL_TYPE::TEAM) FlushChatTeamMsg();
    });
  }
}

ManyTowerCtrl::~ManyTowerCtrl() = default;

void ManyTowerCtrl::RegisterMessages() {
  RegisterProtocol(&ManyTowerCtrl::OnManyTowerDefendInfo);
  RegisterMirror(data_.monster_status);
  RegisterProtocol<SCManyTowerDefendAttrType>([] {});
  RegisterProtocol<SCTeamTowerDefendWarning>([] {});
  RegisterProtocol<SCTeamTowerDefendResult>([] {});
  RegisterProtocol<SCTeamTowerDefendSkill>([] {});
  RegisterProtocol<CSTowerDefendRoleInfo>();
  RegisterProtocol<CSTeamTowerDefendBuyJoinTimes>();
  RegisterProtocol<CSTeamTowerDefendNextWave>();
  RegisterProtocol<CSManyTowerDefendSetAttrType>();
}

void ManyTowerCtrl::RegisterRoutes() {
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(GuideModuleName::ManyTowerFb,
                                 [this](std::optional<int>, const RouteParams&) { ViewOpen(); });
  scope_ += router.RegisterRoute(kTeamRoute, *team_view_);
  scope_ += router.RegisterRoute(
      kCareerRoute, [this](std::optional<int>, const RouteParams&) { CareerViewOpen(1); });
  scope_ += router.RegisterRoute(kInfoRoute, *fb_info_);
  scope_ += router.RegisterRoute(kSkillRoute,
                                 [this](std::optional<int>, const RouteParams&) { FbSkillOpen(); });
}

// The tour makes a room, waits for its companions and leaves it again; inside the dungeon it shows
// a run under way, beside the HUD's task list folded away.
void ManyTowerCtrl::RegisterTour() {
  scope_ += Tour::Add(*view_, [this] { ViewOpen(); });
  scope_ += Tour::Add(
      "ManyTowerTeamView",
      [this] {
        SocietyCtrl::OnCreatTeam(TEAM_TYPE::DUORENTAFANG);
        TeamFbRooms::SendTeamFbCreateRoom(TEAM_TYPE::DUORENTAFANG, 0, false);
        data_.GetCareerInfo()[0] = {.index = 1, .uid = RoleData::Vo().role_id};
        OpenTeamView();
      },
      kTourCompanionsSeconds,
      [this] {
        team_view_->Close();
        SocietyCtrl::SendExitTeam();
        TeamFbRooms::SendTeamFbExitRoom();
        data_.ClearCareerInfo();
      });
  scope_ += Tour::Add(*career_view_, [this] { CareerViewOpen(1); });
  const auto inside = [this](std::function<void()> open) {
    return [this, open = std::move(open)] {
      data_.SetManyTowerDefendInfo(TourRun());
      hud::ShowTaskFollow(false);
      open();
    };
  };
  scope_ += Tour::Add("ManyTowerInfo", inside([this] { FbInfoOpen(); }), 0, [this] {
    FbInfoClose();
    hud::ShowTaskFollow(true);
  });
  scope_ += Tour::Add("ManyTowerSkillView", inside([this] { FbSkillOpen(); }), 0, [this] {
    FbSkillClose();
    hud::ShowTaskFollow(true);
  });
}

SCTeamTowerDefendInfo ManyTowerCtrl::TourRun() const {
  std::vector<ManyTowerSkill> skills;
  for (const ManyTowerTable::SkillCfg& row : data_.SkillCfgList()) {
    if (row.attr_type == kTourAttrType) skills.push_back({.skill_id = row.skill_id});
  }
  return {.life_tower_left_hp = 154'000,
          .life_tower_left_maxhp = 200'000,
          .gongji_uid = RoleData::Vo().role_id,
          .curr_wave = 3,
          .next_wave_refresh_time = TimeCtrl::GetServerSeconds() + 24,
          .clear_wave = 3,
          .skill_list = std::move(skills)};
}

// The run's record feeds the info panel and the scene skills.
void ManyTowerCtrl::OnManyTowerDefendInfo(const SCTeamTowerDefendInfo& info) {
  data_.SetManyTowerDefendInfo(info);
  AddSceneSkill(info.skill_list);
  GlobalEventSystem::Fire(DunGeonType::MANYTOWER_SCENE_LEFT_REFRESH);
}

void ManyTowerCtrl::ViewOpen() {
  if (InTheDungeon()) return SysMsgCtrl::ErrorRemind(Lang("Common", "UnOpenInFbTip"));
  TeamFbRooms::SendTeamFbReqRoomList(TEAM_TYPE::DUORENTAFANG);
  view_->Open();
  const SocietyData& society = SocietyData::Instance();
  if (society.GetIsInTeam() && society.GetTeamList().team_type == TEAM_TYPE::DUORENTAFANG) {
    team_view_->Open();
  }
}

void ManyTowerCtrl::CloseView() {
  if (view_->IsOpen()) view_->Close();
}

void ManyTowerCtrl::OpenTeamView() { team_view_->Open(); }

void ManyTowerCtrl::FlushTeamInfoView() {
  team_view_->Flush(kEveryTab, ManyTowerTeamView::kTeamInfoKey);
}

void ManyTowerCtrl::ViewFlush() { team_view_->Flush(); }

void ManyTowerCtrl::CareerViewOpen(int slot) {
  career_view_->SetSelectBtn(slot);
  career_view_->Open();
}

void ManyTowerCtrl::FlushChatTeamMsg() {
  team_view_->Flush(kEveryTab, ManyTowerTeamView::kChatKey);
}

void ManyTowerCtrl::FbInfoOpen() { fb_info_->Open(); }

void ManyTowerCtrl::FbInfoClose() { fb_info_->Close(); }

void ManyTowerCtrl::FbSkillOpen() {
  if (!skill_view_) {
    skill_view_ = std::make_unique<ManyTowerSkillView>(data_);
    // The HUD tells of the cool-downs it starts; the skill view hears those of its skills.
    if (SkillUiCtrl* skills = SkillUiCtrl::TryInstance()) {
      cooldowns_ = skills->cooldown_started.Connect(
          [this](int index, double seconds) { SetCdBySkillIndex(index, seconds); });
    }
  }
  skill_view_->Open();
  skill_view_->Flush();
}

void ManyTowerCtrl::FbSkillClose() {
  if (!skill_view_) return;
  skill_view_->Close();
  skill_view_.reset();
  cooldowns_.Reset();
}

void ManyTowerCtrl::SetCdBySkillIndex(int skill_index, double seconds) {
  if (!skill_view_ || !skill_view_->IsOpen() || skill_index <= SkillData::SCENE_SKILL_ID_START) {
    return;
  }
  skill_view_->SetCdBySkillIndex(skill_index, seconds);
}

void ManyTowerCtrl::AddSceneSkill(const std::optional<std::vector<ManyTowerSkill>>& skill_list) {
  if (!skill_list) return;
  SkillData& skills = SkillData::Instance();
  for (const ManyTowerSkill& skill : *skill_list) {
    skills.AddManyTowerSkillInfo(skill.skill_id, skill.last_perform_time);
  }
  if (skill_view_) skill_view_->Flush();
}

void ManyTowerCtrl::SendSetAttrType(int64_t uid, int attr_type) {
  Send(CSManyTowerDefendSetAttrType{.uid = uid, .attr_type = attr_type});
}

void ManyTowerCtrl::SendTeamTowerDefendNextWave() { Send(CSTeamTowerDefendNextWave{}); }

void ManyTowerCtrl::SendTowerDefendRoleInfo() { Send(CSTowerDefendRoleInfo{}); }

void ManyTowerCtrl::SendTeamTowerDefendBuyJoinTimes() { Send(CSTeamTowerDefendBuyJoinTimes{}); }

void ManyTowerCtrl::OnTowerDefendRoleInfo(const TowerVo& info) { data_.GetTowerVo() = info; }

void ManyTowerCtrl::OnTeamTowerDefendInfo(const TowerSceneVo& info) {
  data_.GetTowerSceneVo() = info;
  GlobalEventSystem::Fire(DunGeonType::TOWER_SCENE_LEFT_REFRESH);
  GlobalEventSystem::Fire(DunGeonType::TOWER_SCENE_DOWN_REFRESH);
  if (info.reason != FBCT_MANYTOWER) return;
  SysMsgCtrl::FloatingLabel(
      Lang("ManyTower", "BaohushenmingtaTipsFormat", int64_t{info.curr_wave} + 1));
}

// ---- The scene ---------------------------------------------------------------------------------

void ManyTowerSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  ManyTowerCtrl& ctrl = ManyTowerCtrl::Instance();
  // The room window keeps its close button to itself, so closing every window passes it by.
  ctrl.TeamView().Close();
  ctrl.CloseView();
  ctrl.FbInfoOpen();
  ctrl.FbSkillOpen();
}

// The scene skills go with the dungeon.
void ManyTowerSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  ManyTowerCtrl& ctrl = ManyTowerCtrl::Instance();
  ctrl.FbSkillClose();
  ctrl.FbInfoClose();
  TeamManyTowerSceneLogic::RemoveAllSceneSkill();
}

// ---- The team's own logic, which no scene type selects ----

void TeamManyTowerSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  ViewManager::Instance().CloseAllView();
  ManyTowerCtrl& ctrl = ManyTowerCtrl::Instance();
  ctrl.FbInfoOpen();
  ctrl.FbSkillOpen();
  hud::OnIconbarVisible({}, true);
  skill_bar_ = GlobalTimerQuest::AddDelayTimer(
      [] {
        hud::OnSkillBarViewOpen();
        hud::OnIconbarVisible(kNameless, false);
      },
      kSkillBarDelay);
}

void TeamManyTowerSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  skill_bar_.Reset();
  tower_defence::SetTeamTowerAutoRefresh(true);
  ManyTowerCtrl& ctrl = ManyTowerCtrl::Instance();
  ctrl.FbSkillClose();
  ctrl.FbInfoClose();
  hud::OnIconbarVisible(kNameless, true);
  hud::OnSkillBarViewClose();
  SocietyCtrl::SendExitTeam();
}

void TeamManyTowerSceneLogic::RemoveAllSceneSkill() {
  const auto& skills = ManyTowerCtrl::Instance().Data().GetTowerSkillList();
  if (!skills) return;
  for (const ManyTowerSkill& skill : *skills) {
    SkillData::Instance().RemoveManyTowerSkillInfo(skill.skill_id);
  }
}

REGISTER_CONTROLLER(ManyTowerCtrl);

}  // namespace corvanth
