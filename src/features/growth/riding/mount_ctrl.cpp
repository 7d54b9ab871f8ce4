/*
 * Turns swipes, scene and fight events, tutorials and story steps into requests about the role's
 * mounts and flight. Sending a request leaves the riding flag as it was: here the flag is written
 * in UpdateMountFlag alone, which runs when a mount line reports a change and once the main role's
 * info arrives. Several requests sent in a row are therefore all judged by the same old flag.
 * Riding requests pass the guards of SendMountGoonReq, and flight requests those of
 * SendFlyModelReq, while fight-mount requests go out unchecked, so their callers decide when they
 * make sense.
 */
#include "features/growth/riding/mount_ctrl.h"

#include "features/growth/riding/mount_api.h"
#include "framework/language.h"

#include "base/maths.h"
#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"
#include "features/growth/mount_lines/mount_ling_chong_data.h"
#include "features/guidance/guide/function_guide.h"
#include "features/guidance/story/story.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/login_event_type.h"
#include "framework/util/game_math.h"
#include "player/unlock/fun_open.h"
#include "protocol/actor.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/actors/actor_events.h"
#include "world/actors/main_role.h"
#include "world/fight/fight_events.h"
#include "world/logic/logic_seams.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/scene.h"
#include "world/scene/scene_constants.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

using namespace MountDataConst;

constexpr int kFly = 1;
constexpr int kLand = 0;
// The tutorial that teaches raising the steed's grade.
constexpr std::string_view kRaisingGuide = "mount_jinjie";

bool HasMainRole() { return Scene::Instance().HasMainRole(); }
// Callers must have checked HasMainRole first, as every use here does.
MainRole& Rider() { return Scene::Instance().GetMainRole(); }

bool IsInHotSpring() { return HasMainRole() && Rider().GetVo().is_in_hot_spring; }

// Where a repeated request with automatic purchase takes its count from.
template <typename Row>
int RepeatTimes(int auto_buy, bool repeat, const Row* row) {
  // With automatic purchase on, repeat set and a row whose pack_num is 5, the request asks for 5
  // rounds. If one of the three is missing it asks for 1, so a record still at level 0, which has
  // no row, sends a single round.
  const bool wants_pack = auto_buy == static_cast<int>(AUTOBUY::YES) && repeat;
  return wants_pack && row ? row->pack_num : 1;
}

}  // namespace

MountCtrl::MountCtrl() {
  RegisterProtocol<CSGoonMount>();
  RegisterProtocol<CSSetMoveMode>();
  RegisterProtocol<CSJumpProcessChange>();
  RegisterProtocol<CSUpgradeMount>();
  RegisterProtocol<CSMountFlyUp>();
  RegisterProtocol<CSMountUpgradeQibing>();
  RegisterProtocol<CSMountUplevel>();
  RegisterProtocol<CSUseMountImage>();
  RegisterProtocol<CSMountClearUplevelCD>();
  RegisterProtocol<CSMountUseFlyUpImage>();
  RegisterProtocol<CSMountUplevelEquip>();
  // The handlers that capture this must not outlive the controller, so their connections are all
  // gathered in scope_.
  scope_ += Bind(LayerEventType::LINE_GESTURE, &MountCtrl::OnLineGesture);
  scope_ += Bind(LoginEventType::RECV_MAIN_ROLE_INFO, &MountCtrl::OnLoadingComplete);
  scope_ += Bind(MountLineEvents::MOUNT_LINE_CHANGED, [this](const MountLineChange& change) {
    // Both lines feed the one riding flag, so a change of either calls for deriving it again; the
    // other lines have no part in it.
    const bool rides_it = change.line == MOUTN_LINGCHONG_APPE_TYPE::MOUNT ||
                          change.line == MOUTN_LINGCHONG_APPE_TYPE::PKMOUNT;
    if (rides_it) UpdateMountFlag();
  });
  PlugIntoScene();
  PlugIntoGuidance();
  // The buttons that urge a beaten player to raise the steed lead to its page. The router's plain
  // chain does nothing for the steed's name, which would leave those buttons dead.
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::Mount, [] {
    FunOpen::Instance().OpenViewByName(GuideModuleName::RoleView, TabIndex::role_mount);
  });
}

MountCtrl::~MountCtrl() = default;

void MountCtrl::PlugIntoScene() {
  scope_ += Bind(ObjectEventType::MAIN_ROLE_WANTS_MOUNT, [this] { SendMountGoonReq(Goon); });
  scope_ += Bind(FightEventType::MAIN_ROLE_START_ATK, [this] {
    if (data_.MountFlag() == Goon) MainRoleStartAtk();
  });
  scope_ +=
      Bind(SceneEventType::SCENE_ENTERED, [this](int scene_id, int) { OnSceneEntered(scene_id); });
  LogicSeams& logic = LogicSeams::Instance();
  // Automatic battle in the hot spring's water leaves the riding mount, unless on the fight mount.
  scope_ += logic.dismount_wanted.Connect([this] {
    if (data_.MountFlag() == FightGoon) return;
    // For a role already on foot the guard usually drops this request, but the fight-mount one
    // below still goes out.
    SendMountGoonReq(UnGoon);
    SendFightGoonMount(false);
  });
  scope_ += logic.all_down_mount.Provide([this] { AllDownMount(); });
  scope_ += logic.land.Provide([this] { SendFlyModelReq(kLand); });
}

void MountCtrl::PlugIntoGuidance() {
  Story& story = Story::Instance();
  scope_ +=
      story.request_riding.Provide([this](bool ride) { SendMountGoonReq(ride ? Goon : UnGoon); });
  scope_ += story.mount_res_id.Provide([this](int image_id) -> std::optional<int> {
    const int res_id = data_.GetImageResId(image_id);
    // A missing row comes back as -1 and a row may hold 0; the story gets an empty answer for both
    // instead of an unusable id.
    return res_id > 0 ? std::optional(res_id) : std::nullopt;
  });
  scope_ += FunctionGuide::Instance().mount_asked.Connect([this] { SendMountGoonReq(Goon); });
  // The steed's tutorials have nothing to teach once it has grown: the raising one past the first
  // grade, all of them once blessing has been gathered.
  scope_ += FunctionGuide::Instance().skip_rules.Add([this](const GuideRow& row) {
    if (row.guide_main_module != GuideModuleName::Mount) return false;
    const MountDataConst::MountVo& vo = data_.Vo();
    return (row.guide_name == kRaisingGuide && vo.grade > 1) || vo.grade_bless_val > 0;
  });
}

void MountCtrl::OnSceneEntered(int scene_id) {
  const Table<SceneConstantsTable> constants;
  // These are the scenes where SendFlyModelReq refuses to take off, so a role that enters one is
  // asked to land. The landing check still applies and can turn the request into a notice.
  if (Contains(constants->MountSceneIdList, scene_id)) SendFlyModelReq(kLand);
}

void MountCtrl::OnLineGesture(int direction) {
  if (!HasMainRole()) return;
  MainRole& role = Rider();
  BaseSceneLogic& logic = Scene::Instance().GetSceneLogic();
  // The swipe ends automatic fighting before any mount check, so it does so even when the mount
  // request is then refused.
  if (logic.GetIsGuaiJiing()) {
    role.DoStand();
    logic.SetGuaiJi(GUAI_JI_TYPE::NOT);
  }
  if (!FunOpen::Instance().GetFunIsOpened(FunName::MountLingMount)) return;
  // A refusal without a reason stays silent; only a worded one is shown to the player.
  if (const MountVerdict verdict = role.CanMount(); !verdict) {
    if (!verdict.reason.empty()) SysMsgCtrl::ErrorRemind(verdict.reason);
    return;
  }
  const GoonFlag flag = data_.MountFlag();
  if (direction == GameMath::DirUp) {
    // The hot spring comes first, so an upward swipe there leads to the fight mount even from on
    // foot, where elsewhere it would ask for the riding mount.
    if (IsInHotSpring() && flag != FightGoon) return SendFightGoonMount(true);
    if (flag == FightGoon) return SendFightGoonMount(false);
    if (flag == UnGoon) SendMountGoonReq(Goon);
  } else if (direction == GameMath::DirDown) {
    // Down leaves the riding mount, or from on foot asks for the fight mount. On the fight mount
    // it does nothing, as up does on the riding mount outside the hot spring.
    if (flag == Goon) return SendMountGoonReq(UnGoon);
    if (flag == UnGoon) SendFightGoonMount(true);
  }
}

void MountCtrl::SendMountGoonReq(int flag) {
  if (HasMainRole() && Rider().IsInMountChange()) return;
  if (flag != data_.MountFlag()) {
    // A cut-scene blocks only getting on the riding mount; a request to get off still passes.
    if (flag == Goon && Story::Instance().GetIsStoring()) return;
    return Send(CSGoonMount{flag});
  }
  // A two-rider mount is ridden whatever the flag says, so the request still means something.
  if (HasMainRole() && Rider().GetVo().multi_mount_res_id > 0) Send(CSGoonMount{flag});
}

void MountCtrl::MainRoleStartAtk() {
  if (data_.MountFlag() != Goon) return;
  // The flag still reads Goon after this call, since only an info message moves it. The fight
  // mount can be asked for at once because that request does not go through the riding guard.
  SendMountGoonReq(UnGoon);
  SendFightGoonMount(true);
  if (HasMainRole()) Rider().MountAppeChange();
}

void MountCtrl::MainRoleWaterAtk() {
  if (!HasMainRole() || !IsInHotSpring()) return;
  if (Scene::Instance().GetSceneType() != SceneType::Common) return;
  // Unlike MainRoleStartAtk this also serves a role on foot: the request to get off is then
  // normally dropped and the fight mount is still asked for.
  if (data_.MountFlag() == FightGoon) return;
  SendMountGoonReq(UnGoon);
  SendFightGoonMount(true);
}

void MountCtrl::AllDownMount() {
  SendMountGoonReq(UnGoon);
  // On a tile where landing is barred this step only shows a notice, and the requests around it
  // are still sent.
  SendFlyModelReq(kLand);
  SendFightGoonMount(false);
}

bool MountCtrl::CanLandHere() const {
  const GameMapHelper& map = HandleGameMapHandler();
  // With no map or no role there is no tile to test, so the landing request is let through.
  if (!map.GetGameMap() || !HasMainRole()) return true;
  const TilePos tile = Rider().GetLogicPos();
  return !map.GetIsBlockZone(tile) && !map.GetIsInJumpPathZone(tile);
}

void MountCtrl::SendFlyModelReq(int mode) {
  if (mode == kFly) {
    const std::optional<int> limit = data_.GetFlyLimitLevel();
    // Without a fly-up row that opens flying, nobody may fly.
    if (!limit || data_.Vo().fly_up_level < *limit) {
      return SysMsgCtrl::ErrorRemind(Lang("Mount", "FlyLimitLevel", limit.value_or(0)));
    }
    const Table<SceneConstantsTable> constants;
    if (Contains(constants->MountSceneIdList, Scene::Instance().GetSceneId())) {
      return SysMsgCtrl::ErrorRemind(Lang("Mount", "MountNoFlyMap"));
    }
    // Flying starts from a mount, so a role on foot asks for the riding mount before the move mode
    // is sent. A role on either mount goes straight to the flight request.
    if (data_.MountFlag() == UnGoon) SendMountGoonReq(Goon);
  } else if (mode == kLand && !CanLandHere()) {
    return SysMsgCtrl::ErrorRemind(Lang("Mount", "FlyDownLimitTips"));
  }
  Send(CSSetMoveMode{.move_mode = mode});
}

// The shift binds tighter than the mask, so this reads bit 1: a flag of 2 gives true, while 5,
// with bits 0 and 2 set, gives false.
bool MountCtrl::IsActive() const { return (data_.Vo().fly_up_active_image_flag >> 1 & 1) != 0; }

void MountCtrl::UpdateMountFlag() {
  const MountLingChongData& lines = MountLingChongData::Instance();
  GoonFlag flag = UnGoon;
  if (lines.GetMountFlag() != 0) {
    flag = Goon;
  } else if (lines.GetFightMountFlag() != 0) {
    flag = FightGoon;
  }
  data_.Vo().mount_flag = flag;
}

void MountCtrl::SendFightGoonMount(bool on) {
  MountLingChongCtrl::SendFightGoonMount(on ? FIGHT_MOUNT_GOON_REQ_TYPE::FIGHT_MOUNT_GOON
                                            : FIGHT_MOUNT_GOON_REQ_TYPE::FIGHT_MOUNT_GODOWN);
}

void MountCtrl::SendUppGradeReq(int auto_buy, bool repeat) {
  // The pack size comes from the row of the present grade, not of the grade being aimed at.
  const int times = RepeatTimes(auto_buy, repeat, data_.GetGradeRow(data_.Vo().grade));
  Send(CSUpgradeMount{.auto_buy = auto_buy, .repeat_times = times});
}

void MountCtrl::SendMountAddFlyUpLevel(int auto_buy, bool repeat) {
  const int times =
      RepeatTimes(auto_buy, repeat, data_.GetMountFlyUpConfig(data_.Vo().fly_up_level));
  // Designated initializers must follow the order of the message's fields, which is why the count
  // comes first here and second in the qibing request.
  Send(CSMountFlyUp{.repeat_times = times, .is_auto_buy = auto_buy});
}

void MountCtrl::SendQiBingUppReq(int auto_buy, bool repeat) {
  const int times = RepeatTimes(auto_buy, repeat, data_.GetQiBingRow(data_.Vo().qibing_level));
  Send(CSMountUpgradeQibing{.is_auto_buy = auto_buy, .repeat_times = times});
}

REGISTER_CONTROLLER(MountCtrl);

void mount::SendMountGoonReq(int flag) {
  if (MountCtrl* ctrl = MountCtrl::TryInstance()) ctrl->SendMountGoonReq(flag);
}

}  // namespace corvanth
