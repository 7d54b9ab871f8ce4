/*
 * Joins the meridian model and its windows to the rest of the game. The constructor registers
 * messages, events, red-dot rules, window routes and scene hooks, and keeps the tokens of its
 * bindings in scope_. Incoming news is written to the model or to a role first, and only then are
 * the task line and the commit panel redrawn, because both read what was stored. Requests go the
 * other way through static senders, which windows can call without holding the controller.
 */
#include "features/growth/meridian/meridian_ctrl.h"

#include "base/maths.h"
#include "features/growth/meridian/meridian_commit_view.h"
#include "features/growth/meridian/meridian_invite_view.h"
#include "features/growth/meridian/meridian_tips_view.h"
#include "features/growth/meridian/meridian_view.h"
#include "features/hud/hud.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/login_event_type.h"
#include "framework/scene_events.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/role/role_events.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "protocol/role.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/windows/tour.h"
#include "world/actors/role.h"
#include "world/logic/base_scene_logic.h"
#include "world/logic/logic_seams.h"
#include "world/objects/gather.h"
#include "world/objects/object_services.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Meridian";
constexpr int kHudIconOrder = 12;
// The material of every root-bone level, whose count lights the root-bone dot.
constexpr int kGenguMaterials[] = {27491};

}  // namespace

// The four windows keep a reference to data_. It is declared ahead of them in the class, so it is
// built before them and destroyed after them; keep that order.
MeridianCtrl::MeridianCtrl()
    : tips_view_(std::make_unique<MeridianTipsView>(data_)),
      view_(std::make_unique<MeridianView>(data_)),
      invite_view_(std::make_unique<MeridianJieZhenInviteView>(data_)),
      jinghua_commit_(std::make_unique<MeridianCommitView>(data_)) {
  RegisterProtocol<CSJingmaiOperate>();
  RegisterProtocol<CSJiezhenOperaReq>();
  // The training message concerns two dots because training levels and root-bone levels lie in the
  // same records.
  RegisterMirror(data_.jingmai, {RemindId::meridian_jingmai, RemindId::meridian_gengu});
  RegisterMirror(data_.jiezhen, {RemindId::meridian_jiezhen});
  RegisterProtocol(&MeridianCtrl::OnInviteInfo);
  RegisterProtocol(&MeridianCtrl::OnJinghuaHusongViewChange);
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE,
                 [] { SendJiezhenOperaReq(JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_ALL_INFO); });
  scope_ += Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { LingshiHusongReq(); });
  // This event carries common info of other types too, so the type is checked before param1 and
  // param2 are read as escort figures.
  scope_ += Bind(RoleEventType::COMMON_INFO, [this](const SCCommonInfo& info) {
    if (info.info_type == SC_COMMON_INFO_TYPE::SCIT_JINGHUA_HUSONG_INFO) OnJinghuaInfo(info);
  });
  // Primal force pays for training.
  scope_ += RoleData::Instance().NotifyAttrChange(
      &RoleVo::yuanli, [] { Remind::Instance().DoRemind(RemindId::meridian_jingmai); });
  RegisterReminders();
  RegisterWindows();
  RegisterSceneHooks();
}

MeridianCtrl::~MeridianCtrl() = default;

void MeridianCtrl::RegisterReminders() {
  Remind& remind = Remind::Instance();
  // The rules read data_ at the moment they are asked, so a dot needs no state of its own here.
  scope_ += remind.RegisterOneRemind(RemindId::meridian_jingmai,
                                     [this] { return data_.RemindMeridianJingMai(); },
                                     {.is_update_check = true});
  scope_ += remind.RegisterOneRemind(RemindId::meridian_gengu,
                                     [this] { return data_.RemindMeridianGenGu(); });
  // The root-bone rule counts materials in the bag, which can change without any training message,
  // so the dot is tied to the item as well.
  scope_ += remind.RegisterOneItemRemind(
      std::vector<int>(std::begin(kGenguMaterials), std::end(kGenguMaterials)),
      RemindId::meridian_gengu);
  scope_ += remind.RegisterOneRemind(RemindId::meridian_jiezhen,
                                     [this] { return data_.RemindMeridianJieZhen(); },
                                     {.is_update_check = true});
}

void MeridianCtrl::RegisterWindows() {
  FunOpen& fun_open = FunOpen::Instance();
  scope_ += fun_open.RegisterRoute(
      GuideModuleName::Meridian, [this](std::optional<int> tab, const RouteParams&) { Open(tab); });
  scope_ += fun_open.RegisterRoute(GuideModuleName::JingHua, [this] { OpenJinghuaCommit(); });
  scope_ +=
      fun_open.RegisterRoute("MeridianJieZhenInviteView", [this] { OpenJieZhenInviteView(1); });
  scope_ += Hud::AddIcon({.name = "btn_meridian",
                          .order = kHudIconOrder,
                          .route = GuideModuleName::Meridian,
                          .remind_group = RemindGroupId::Meridian});
  scope_ += Tour::Add(*view_);
  // The invitation window needs a sequence number and the tips are reached through the main
  // window, so these two stops bring their own way of opening.
  scope_ += Tour::Add(*invite_view_, [this] { OpenJieZhenInviteView(1); });
  scope_ += Tour::Add(*tips_view_, [this] { view_->OpenTrainingTitles(); });
  scope_ += Tour::Add(*jinghua_commit_);
}

// Essence gathers glow, and one is not taken while the role carries essence already or has
// gathered its day's share.
void MeridianCtrl::RegisterSceneHooks() {
  // Each group of hooks is registered only if its host exists. The gather hooks stand last because
  // a missing LogicSeams ends the method.
  if (ObjectServices* objects = ObjectServices::TryInstance()) {
    scope_ += objects->is_essence.Provide(
        [this](int gather_id) { return data_.IsGatherJinghua(gather_id); });
  }
  if (TaskFollowSeams* follow = TaskFollowSeams::TryInstance()) {
    scope_ += follow->follow_lines.Add([this] { return EscortLine(); });
  }
  LogicSeams* seams = LogicSeams::TryInstance();
  if (!seams) return;
  // An empty result means this receiver has no objection: the gather is not essence, or the role
  // may take it. kHandled is returned once the player has been told why not. The checks run in
  // order, so a role that fails several sees only the first message.
  scope_ += seams->gather_receivers.Add([this](Gather& gather) -> std::optional<GatherReception> {
    if (!data_.IsGatherJinghua(gather.GetVo().gather_id)) return std::nullopt;
    const RoleVo& vo = RoleData::Vo();
    // Two kinds of escort block the gather: essence already carried, or another escort, which
    // counts only when both its colour and its task id are set.
    if (vo.jinghua_husong_status > 0 || (vo.husong_color > 0 && vo.husong_taskid > 0)) {
      SysMsgCtrl::ErrorRemind(Lang(kModule, "HasHusongTaskLimit"));
      return GatherReception::kHandled;
    }
    if (data_.GetDayHasHsjhCount() < 1) {
      SysMsgCtrl::ErrorRemind(Lang(kModule, "DayJinghuaLimit"));
      return GatherReception::kHandled;
    }
    // Here param is the essence left in the gather, the same number that its name board shows.
    if (gather.GetVo().param < 1) {
      SysMsgCtrl::ErrorRemind(Lang(kModule, "AllJinghuaLimit"));
      return GatherReception::kHandled;
    }
    return std::nullopt;
  });
  // The board of an essence gather tells the essence it still holds.
  scope_ += seams->gather_text.Add([this](const GatherVo& vo) -> std::optional<NameBoardText> {
    if (!data_.IsGatherJinghua(vo.gather_id)) return std::nullopt;
    // The board asks for the special type as well as the configured gather id, while the receiver
    // above goes by the id alone.
    if (vo.special_gather_type != SPECIAL_GATHER_TYPE::JINGHUA) return std::nullopt;
    return NameBoardText{{.color = COLOR3B::YELLOW, .text = Lang(kModule, "hasJinghua", vo.param)}};
  });
}

// A tab that no page claims opens the training page. Opened as asked, the window would show its
// frame and tab bar around an empty page, with nothing to tell the player what went wrong.
void MeridianCtrl::Open(std::optional<int> tab) {
  // An empty tab skips this check and reaches the window as it is, which then picks the tab.
  if (tab && !view_->HasTab(*tab)) tab = MeridianView::JM;
  view_->Open(tab);
}

void MeridianCtrl::Close() { view_->Close(); }

// The callbacks look the controller up when they run instead of capturing it, so a stop may be
// added before the controller exists or outlast it. Without a controller they do nothing.
Token MeridianCtrl::AddPageTourStop(std::string name, int tab) {
  return Tour::Add(
      std::move(name),
      [tab] {
        if (MeridianCtrl* meridian = TryInstance()) meridian->Open(tab);
      },
      0,
      [] {
        if (MeridianCtrl* meridian = TryInstance()) meridian->Close();
      });
}

bool MeridianCtrl::IsOpen() const { return view_->IsOpen(); }

void MeridianCtrl::OpenJieZhenInviteView(int seq) { invite_view_->SetData(seq); }

void MeridianCtrl::FlushJieZhenInviteView() { invite_view_->Flush(); }

void MeridianCtrl::OpenJinghuaCommit() {
  jinghua_commit_->Open();
  jinghua_commit_->Flush();
}

// For this info type param1 is the number of commits today and param2 the time limit in seconds.
// Both are stored before the redraws, since the task line and the panel read them from the model.
void MeridianCtrl::OnJinghuaInfo(const SCCommonInfo& info) {
  data_.SetCommitTimes(info.param1);
  data_.SetCommitTimeLimit(info.param2);
  TaskFollowSeams::Redraw();
  jinghua_commit_->Flush();
}

// There is no line unless the main role carries essence and the escort sheet has a row. The share
// comes from the commit panel's own method, so the task list and the panel can't disagree.
std::optional<FollowLine> MeridianCtrl::EscortLine() const {
  if (RoleData::Vo().jinghua_husong_status <= 0) return std::nullopt;
  const JingHuaOtherRow* escort = data_.GetJingHuaOtherCfg();
  if (!escort) return std::nullopt;
  // The id is copied out so that the tap handler holds a plain number and not a pointer into the
  // sheet.
  const int npc_id = escort->commit_npcid;
  const int share = jinghua_commit_->NextShare();
  return FollowLine{.task_type = GameEnum::TASK_TYPE_HU,
                    .name = Lang(kModule, "EscortLineName"),
                    .desc = Lang(kModule, "EscortLineDesc", share),
                    .on_tap = [npc_id] { Scene::Instance().GetSceneLogic().FlyToNpc(npc_id); }};
}

// ---- Invitations ------------------------------------------------------------------------------

void MeridianCtrl::OnInviteInfo(const SCInviteInfo& info) {
  // An invitation without a positive uid names nobody who could be answered, so it makes no tip.
  if (info.invite_uid <= 0) return;
  Token tip = Hud::AddTip({.type = MAINUI_TIP_TYPE::JIEZHEN,
                           .most = kMostInviteTips,
                           .on_click = [this, info] { JieZhenInviteHandler(info); }});
  // Only an active token is kept; when no tip was added there is nothing to hold.
  if (tip.Active()) invite_tips_.push_back(std::move(tip));
}

void MeridianCtrl::JieZhenInviteHandler(const SCInviteInfo& info) {
  invite_tips_.clear();
  // The dialog is made for the first invitation clicked and used again for later ones, with its
  // text and OK handler replaced each time.
  if (!jiezhen_alert_) jiezhen_alert_ = std::make_unique<Alert>();
  // The inviter chose the name, and the dialog's text is markup.
  jiezhen_alert_->SetLableString(Lang(kModule, "JieZhenJingAlert", EscapeMarkup(info.invite_name)));
  // The answer may come after this method has returned, so the OK handler captures the uid by
  // value.
  const int64_t inviter = info.invite_uid;
  jiezhen_alert_->SetOkFunc([inviter] {
    SendJiezhenOperaReq(JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_ACCEPT_INVITE, 0, inviter);
  });
  jiezhen_alert_->Open();
}

// ---- The essence escort -----------------------------------------------------------------------

void MeridianCtrl::OnJinghuaHusongViewChange(const SCJinghuaHusongViewChange& change) {
  Scene* scene = Scene::TryInstance();
  Role* role = scene ? scene->GetRoleByObjId(change.obj_id) : nullptr;
  // The change may name a role that is not in the scene, or come while there is no scene; it is
  // then dropped.
  if (!role) return;
  const int status = change.jinghua_husong_status;
  // The status is stored before the title is refreshed.
  role->SetRoleVoValue(&RoleVo::jinghua_husong_status, status);
  role->UpdateTitle();
  if (status > 0) {
    // The status is part of the icon's name: status 2 shows jh_2.
    role->SetSpecialIcon(Format("jh_%d", status));
  } else {
    role->RemoveSpecialIcon();
  }
  // Title and icon change for whichever role was named. The task line, the request and the commit
  // panel belong to the player, so another role stops here.
  if (!role->IsMainRole()) return;
  TaskFollowSeams::Redraw();
  // A main role that carries essence sends the escort request; once it carries none, there is
  // nothing to hand in and the panel closes.
  if (status > 0) {
    LingshiHusongReq();
  } else {
    jinghua_commit_->Close();
  }
}

// ---- Requests ---------------------------------------------------------------------------------

void MeridianCtrl::SendJiezhenOperaReq(JIEZHEN_OPERA_TYPE type, int index, int64_t target_uid) {
  Send(CSJiezhenOperaReq{.type = type, .index = index, .target_uid = target_uid});
}

void MeridianCtrl::SendTrainMentalityReq() { SendMentalityOperate(JINGMAI_OPERATE::TRAIN); }

void MeridianCtrl::SendMentalityYijianTishengReq() {
  SendMentalityOperate(JINGMAI_OPERATE::KEY_TRAIN);
}

// Speeding up and clearing the cooldown are one operation, told apart by the first parameter: 1
// here, 0 in SendMentalityClearTrainCDReq.
void MeridianCtrl::SendSpeedUpMentalityTrainReq() {
  SendMentalityOperate(JINGMAI_OPERATE::CLEARCD, 1);
}

void MeridianCtrl::SendMentalityClearTrainCDReq() {
  SendMentalityOperate(JINGMAI_OPERATE::CLEARCD, 0);
}

void MeridianCtrl::SendUpgradeMentalityGenguReq(GenguRequest request) {
  // The request is a copy, so the caller's stays as it was. Type 2 with is_auto_buy 1,
  // use_protect_item 0 and is_auto_buy_protect 1 goes out as 2, 1, 0, 0.
  if (request.use_protect_item == 0) request.is_auto_buy_protect = 0;
  SendMentalityOperate(JINGMAI_OPERATE::GENGU_UPLEVEL, request.type, request.is_auto_buy,
                       request.use_protect_item, request.is_auto_buy_protect);
}

void MeridianCtrl::SendMentalityOperate(JINGMAI_OPERATE operate, int param1, int param2, int param3,
                                        int param4) {
  Send(CSJingmaiOperate{operate, param1, param2, param3, param4});
}

// Sent from the commit button, on receiving the main role's info and when the main role's carry
// status turns positive. It sets nothing but the operation type, so the three sends are alike.
void MeridianCtrl::LingshiHusongReq() {
  Send(CSReqCommonOpreate{.operate_type = COMMON_OPERATE_TYPE::COT_JINGHUA_HUSONG_COMMIT_OPE});
}

// Runs the rules directly on the model, without going through Remind.
int MeridianCtrl::CheckRemind(std::string_view remind_id) const {
  if (remind_id == RemindId::meridian_jingmai) return data_.RemindMeridianJingMai();
  if (remind_id == RemindId::meridian_gengu) return data_.RemindMeridianGenGu();
  if (remind_id == RemindId::meridian_jiezhen) return data_.RemindMeridianJieZhen();
  return 0;
}

REGISTER_CONTROLLER(MeridianCtrl);

}  // namespace corvanth
