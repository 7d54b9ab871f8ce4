/*
 * Steers the marriage feature between the server, the shared record data_ and the windows that
 * draw from it. The constructor builds windows around data_ and then registers messages, routes,
 * reminders and upgrade results, which call back into this object. A handler that stores a record
 * does so before it flushes a window, because the window reads the record back while drawing.
 * Requests go out through the small Send methods, and their answers come later as separate
 * messages, many of them through OnQingYuanAllInfo. The bow question and the invite tip are held
 * as members, so that repeated messages do not stack them.
 */
#include "features/social/marriage/marry_ctrl.h"

#include "base/log.h"
#include "base/random.h"
#include "base/timers.h"
#include "features/hud/hud.h"
#include "features/social/marriage/baby_rename_view.h"
#include "features/social/marriage/couple_halo.h"
#include "features/social/marriage/love_card.h"
#include "features/social/marriage/love_stamp.h"
#include "features/social/marriage/marry_banquet_views.h"
#include "features/social/marriage/marry_couple_pages.h"
#include "features/social/marriage/marry_games.h"
#include "features/social/marriage/marry_intimacy_view.h"
#include "features/social/marriage/marry_nearby_view.h"
#include "features/social/marriage/marry_propose_views.h"
#include "features/social/marriage/marry_title_view.h"
#include "features/social/marriage/marry_view.h"
#include "features/social/marriage/marry_wedding_views.h"
#include "features/social/marriage/total_attr_tip_view.h"
#include "features/social/marriage/wedding_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/shop/operate_results.h"
#include "player/society/society_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/marry_love_box.h"
#include "protocol/marry_ring.h"
#include "protocol/wedding.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/effects/particle_effect_sys.h"
#include "world/effects/particle_effects.h"
#include "world/logic/scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
// Among the menu's society icons, after the rankings'.
constexpr int kHudIconOrder = 36;
constexpr std::string_view kHudIcon = "btn_marry";

namespace Info = QINGYUAN_INFO_TYPE;

// A blessing at the banquet: the sparkler has a picture of its own, every other item another.
constexpr int kBlessingSparkler = 22100;
constexpr int kSparklerEffect = 4507;
constexpr int kOtherBlessingEffect = 4508;
constexpr double kBlessingRise = 50;  // Above the screen's centre.
// Seconds; the range from which OnGetBlessing draws the wait before an effect.
constexpr double kBlessingDelayLow = 0.1;
constexpr double kBlessingDelayHigh = 0.3;

}  // namespace

// The windows take data_ by reference, and MarryCouplePages reaches into its parts while being
// built, so data_ must be initialised ahead of them. The Register calls stay in the body because
// the callbacks they install use windows made in the list above.
MarryCtrl::MarryCtrl()
    : view_(std::make_unique<MarryView>(data_)),
      explain_view_(std::make_unique<MarryExplainView>(data_)),
      tiqin_view_(std::make_unique<MarryTiQinView>(data_)),
      select_lover_view_(std::make_unique<MarrySelectLoverView>(data_)),
      propose_view_(std::make_unique<MarryProposeView>(data_)),
      propose_back_view_(std::make_unique<MarryProposeBackView>(data_)),
      yuyue_view_(std::make_unique<MarryYuYueView>(data_)),
      invite_view_(std::make_unique<MarryInviteView>(data_)),
      hunyan_task_(std::make_unique<MarryHunYanTask>(data_)),
      baitang_view_(std::make_unique<MarryBaiTangView>()),
      couple_pages_(std::make_unique<MarryCouplePages>(data_)),
      nearby_view_(std::make_unique<NearbySingleView>()),
      intimacy_view_(std::make_unique<MarryIntimacyView>(data_)) {
  RegisterMessages();
  RegisterAnswers();
  RegisterUpgradeResults();
  RegisterKeepsakes();
  RegisterCoupleExtras();
  RegisterCoupleGames();
  RegisterBabies();
}

// Defined here, where the window headers are included, since a unique_ptr needs the complete type
// to delete what it owns.
MarryCtrl::~MarryCtrl() = default;

// Three forms appear here: a bare message type for what the client sends, a method for a message
// that needs handling, and a mirror that ties a message to its field in data_. A new request needs
// its type added here as well as its Send method.
void MarryCtrl::RegisterMessages() {
  RegisterProtocol<CSMarryReq>();
  RegisterProtocol<CSMarryRet>();
  RegisterProtocol<CSQingyuanReqEquipInfo>();
  RegisterProtocol<CSQingyuanReqInfo>();
  RegisterProtocol<CSQingyuanDivorceReqCS>();
  RegisterProtocol<CSMarrySeekingReq>();
  RegisterProtocol<CSQingYuanOperaReq>();
  RegisterProtocol<CSQingyuanUpLevel>();
  RegisterProtocol<CSLoveboxBuyReq>();
  RegisterProtocol<CSLoveboxFetchReward>();
  // The ids after a mirrored field name the reminders that depend on it. Both halves of the love
  // box state bear on the same reminder, so both list it.
  RegisterMirror(data_.love_box.buy_info, {RemindId::marry_baoxia});
  RegisterMirror(data_.love_box.fetch_info, {RemindId::marry_baoxia});
  RegisterProtocol(&MarryCtrl::OnMarryReqRoute);
  RegisterProtocol(&MarryCtrl::OnMarrySpecialEffect);
  RegisterProtocol(&MarryCtrl::OnRoleMarryInfoChange);
  RegisterProtocol(&MarryCtrl::OnQingYuanAllInfo);
  RegisterProtocol(&MarryCtrl::OnWeddingApplicantInfo);
  RegisterProtocol(&MarryCtrl::OnWeddingRoleInfo);
  // The worn rings bear on two reminders, the wedding tab's and the ring tab's.
  RegisterMirror(data_.rings, {RemindId::marry_wedding, RemindId::marry_hunjie});
  RegisterMirror(data_.seeking);
  RegisterProtocol<CSMarriageSeekingInfo>();
  RegisterProtocol<CSQingyuanTakeOffEquip>();
  RegisterProtocol<CSQingyuanBuyJoinTimes>();
  RegisterProtocol<CSQingyuanMateValueQuery>();
  RegisterMirror(data_.seeking_board);
  RegisterMirror(data_.mate_value);
  // Besides being mirrored, this message is passed to SetMateQyValue, so that data_ can do its own
  // work on the new value.
  scope_ += data_.mate_value.Connect(
      [this](const SCQingyuanMateValueSend& message) { data_.SetMateQyValue(message); });
  RegisterMirror(data_.fb_info, {RemindId::marry_yonghengzhilu});
  RegisterMirror(data_.invite_guests);
  RegisterMirror(data_.wedding_info);
}

// Upgrade outcomes arrive as general operate results, told apart by module type. These two
// listeners pick out the ring's and the baby's and pass on just the result number.
void MarryCtrl::RegisterUpgradeResults() {
  scope_ += OperateResults::Listen(
      MODULE_OPERATE_TYPE::OP_MARRY_JINJIE,
      [this](const SCOperateResult& result) { OnRingResult(result.result); });
  scope_ += OperateResults::Listen(
      MODULE_OPERATE_TYPE::OP_BABY_JIE_UPGRADE,
      [this](const SCOperateResult& result) { OnBabyUpgradeResult(result.result); });
}

void MarryCtrl::RegisterAnswers() {
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Marry,
      [this](std::optional<int> tab, const RouteParams& params) { Open(tab, params); });
  // This route ignores the tab it is given and goes to the FB tab, while the Marry route above
  // honours the caller's choice.
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::MarryFB,
      [this](std::optional<int>, const RouteParams& params) { Open(MARRY_TAB_TYPE::FB, params); });
  scope_ +=
      Hud::AddIcon({.name = kHudIcon, .order = kHudIconOrder, .route = GuideModuleName::Marry});
  // The friend list is fetched each time the reminder is asked, so the answer follows friends
  // gained or lost since registration.
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::marry_wedding, [this] {
    return data_.GetMarryTitleRemind(SocietyData::Instance().GetFriendList());
  });
  scope_ += Tour::Add(*view_, [this] { Open(MARRY_TAB_TYPE::JH); });
  scope_ += Tour::Add(*explain_view_, [this] { OpenExplainView(); });
  scope_ += Tour::Add(*tiqin_view_, [this] { OpenTiQinView(); });
  scope_ += Tour::Add(*select_lover_view_, [this] { OpenSelectLoverView(); });
  // With no friends the tour makes up a lover with uid 1. A uid of 0 would not do: OpenProposeView
  // refuses it with a notice and the window would never be filled.
  scope_ += Tour::Add(*propose_view_, [this] {
    const std::vector<FriendInfo>& friends = SocietyData::Instance().GetFriendList();
    const std::string name = friends.empty() ? "Linnet" : friends.front().gamename;
    OpenProposeView(friends.empty() ? 1 : friends.front().user_id, name, ChosenMarryType());
  });
  // The slot flags are requested along with the opening; the window is flushed when they arrive as
  // WEDDING_YUYUE_FLAG.
  scope_ += Tour::Add(*yuyue_view_, [this] {
    SendQingYuanOperaReq(QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE_FLAG);
    OpenYuYueView();
  });
  scope_ += Tour::Add(*invite_view_, [this] { OpenInviteView(); });
  scope_ += Tour::Add(*hunyan_task_, [this] { OpenHunYanTask(); });
  scope_ += Tour::Add(*baitang_view_, [this] { baitang_view_->Open(); });
  scope_ += Tour::Add(*nearby_view_, [this] { OpenNearbySingleView(); });
  scope_ += Tour::Add(*intimacy_view_, [this] {
    const std::vector<FriendInfo>& friends = SocietyData::Instance().GetFriendList();
    SetIntimacyData(friends.empty() ? 0 : friends.front().intimacy);
  });
  // Shows a sample proposal directly instead of going through OpenProposeBackView, so the proposal
  // stored in data_ is neither needed nor overwritten.
  scope_ += Tour::Add(*propose_back_view_, [this] {
    propose_back_view_->Show({.GameName = "Corin", .marry_type = 1, .req_uid = 1});
  });
}

// The main window opens first so that a sub-window named in params comes after it. An unknown or
// empty sub-window name opens just the main window. The two requests at the end go out in every
// case, so what is shown is refreshed by their replies.
void MarryCtrl::Open(std::optional<int> tab, const RouteParams& params) {
  view_->Open(tab);
  if (params.sub_view_name == SubViewName::Qiuhun) OpenSelectLoverView();
  if (params.sub_view_name == SubViewName::Explain) OpenExplainView();
  if (params.sub_view_name == SubViewName::TiQin) {
    // The reply comes back as LOVER_INFO, which stores the lover and flushes this window; until
    // then it shows what data_ already held.
    SendQingYuanOperaReq(QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_LOVER_INFO_REQ);
    OpenTiQinView();
  }
  SendQingyuanReqEquipInfo();
  SendQingyuanReqInfo();
}

// A uid of 0 stands for no lover chosen and ends in a notice. A missing marry_type falls back to
// ChosenMarryType.
void MarryCtrl::OpenProposeView(int64_t lover_uid, const std::string& name,
                                std::optional<int> marry_type) {
  if (lover_uid == 0) return SysMsgCtrl::ErrorRemind(Lang(kModule, "MarryNoLoverTips"));
  propose_view_->SetData(lover_uid, name, marry_type.value_or(ChosenMarryType()));
}

void MarryCtrl::OpenProposeBackView() { propose_back_view_->Show(data_.GetProposeInfo()); }
void MarryCtrl::OpenSelectLoverView() { select_lover_view_->Open(); }
void MarryCtrl::OpenExplainView() { explain_view_->Open(); }
void MarryCtrl::OpenNearbySingleView() { nearby_view_->Open(); }
void MarryCtrl::SetIntimacyData(int intimacy) { intimacy_view_->SetIntimacyView(intimacy); }

void MarryCtrl::OpenTiQinView(int64_t role_id, const std::string& name) {
  // The chosen role is set before opening, so the window has it from the start.
  tiqin_view_->SetSelectRoleId(role_id, name);
  tiqin_view_->Open();
}

// The player's choice wins; without one the first row of the table decides. If that row has
// marry_type 1 the answer is 1, and an empty table gives 0 rather than reading a row that is not
// there.
int MarryCtrl::ChosenMarryType() const {
  if (chosen_marry_type_) return *chosen_marry_type_;
  const std::vector<MarryTypeRow>& kinds = data_.GetMarryCfg();
  return kinds.empty() ? 0 : kinds.front().marry_type;
}

void MarryCtrl::SendMarryReq(int marry_type, int64_t target_uid) {
  Send(CSMarryReq{marry_type, target_uid});
}

// Sends back the kind and uid of the proposal being answered, so the server can match the reply to
// it.
void MarryCtrl::SendMarryRet(const ProposeInfo& proposal, int is_accept) {
  Send(CSMarryRet{proposal.marry_type, proposal.req_uid, is_accept});
}

void MarryCtrl::SendQingyuanReqEquipInfo() { Send(CSQingyuanReqEquipInfo{}); }
void MarryCtrl::SendQingyuanReqInfo() { Send(CSQingyuanReqInfo{}); }
void MarryCtrl::SendCSQingyuanDivorceReqCS() { Send(CSQingyuanDivorceReqCS{}); }
void MarryCtrl::SendMarrySeekingReq() { Send(CSMarrySeekingReq{}); }
void MarryCtrl::SendTakeOffEquip(int slot) { Send(CSQingyuanTakeOffEquip{slot}); }
void MarryCtrl::SendQingyuanBuyJoinTimes() { Send(CSQingyuanBuyJoinTimes{}); }
void MarryCtrl::SendQingyuanMateValueQuery() { Send(CSQingyuanMateValueQuery{}); }

void MarryCtrl::SendMarriageSeekingInfo(int type, const std::string& notice) {
  Log("SendMarriageSeekingInfo-->>%s", notice);
  Send(CSMarriageSeekingInfo{type, notice});
}

void MarryCtrl::SendQingYuanOperaReq(int opera_type, int64_t param1, int64_t param2) {
  Send(CSQingYuanOperaReq{opera_type, param1, param2});
}

// The banquet's messages belong to WeddingCtrl; this passes the call on so that callers here need
// not know that.
void MarryCtrl::SendCSMarryHunyanOpera(int opera_type, int64_t param1, int64_t param2) {
  WeddingCtrl::SendCSMarryHunyanOpera(opera_type, param1, param2);
}

// The banquet record asked for on entry redraws it when it comes.
void MarryCtrl::OpenHunYanTask() { hunyan_task_->Open(); }

// Leaving the banquet drops an unanswered bow question.
void MarryCtrl::CloseHunYanTask() {
  if (hunyan_task_->IsOpen()) hunyan_task_->Close();
  baitang_alert_.Reset();
  // Dropping the question may leave its callbacks uncalled, so the flag is raised here by hand.
  // Left down, it would make OnBaiTangRet ignore the bow requests of the next banquet.
  marry_flag_ = true;
}

void MarryCtrl::OpenYuYueView() { yuyue_view_->Open(); }

// A new day brings new booking slots to a booking window that stands open.
void MarryCtrl::DayChange() {
  if (yuyue_view_->IsOpen()) {
    SendQingYuanOperaReq(QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE_FLAG);
  }
}
void MarryCtrl::OpenInviteView() { invite_view_->Open(); }

void MarryCtrl::JoinWedding() { WeddingCtrl::SendJoinHunyan(WeddingData::kBanquetSceneId); }

// The key tells the FB tab which part changed: a lover joining and a team left are flushed under
// different words.
void MarryCtrl::LoverJoinTeam() { view_->Flush(MARRY_TAB_TYPE::FB, "team_change"); }
void MarryCtrl::LeaveTeam() { view_->Flush(MARRY_TAB_TYPE::FB, "team_out"); }

// The proposal is stored first because OpenProposeBackView takes it from data_, not from the
// message.
void MarryCtrl::OnMarryReqRoute(const SCMarryReqRoute& route) {
  data_.SetProposeInfo(
      {.GameName = route.GameName, .marry_type = route.marry_type, .req_uid = route.req_uid});
  OpenProposeBackView();
}

// Kinds 0 and 1 share the red flowers and 2 has the blue; any other kind plays nothing.
void MarryCtrl::OnMarrySpecialEffect(const SCMarrySpecialEffect& effect) {
  ParticleEffectSys& effects = ParticleEffectSys::Instance();
  if (effect.marry_type == 0 || effect.marry_type == 1) effects.ReplayEffect(Effect_Red_Flower);
  if (effect.marry_type == 2) effects.ReplayEffect(Effect_Blue_Flower);
}

void MarryCtrl::OnRoleMarryInfoChange(const SCRoleMarryInfoChange& change) {
  Scene& scene = Scene::Instance();
  // HasMainRole is tested first, since a change can arrive while the scene has no main role; it is
  // then treated as another role's.
  const bool is_mine = scene.HasMainRole() && scene.GetMainRole().GetVo().obj_id == change.obj_id;
  // The player's own change goes to RoleData, which other code here reads for the lover's name,
  // and includes the marriage time. Another role gets just the lover's name and uid, and one that
  // is not in the scene is skipped. The tabs are flushed in all these cases.
  if (is_mine) {
    RoleData& role = RoleData::Instance();
    role.SetMainRoleVoValue(&RoleVo::lover_name, change.lover_name);
    role.SetMainRoleVoValue(&RoleVo::last_marry_time, change.last_marry_time);
    role.SetMainRoleVoValue(&RoleVo::lover_uid, change.lover_uid);
  } else if (Role* role = scene.GetRoleByObjId(change.obj_id)) {
    role->SetRoleVoValue(&RoleVo::lover_name, change.lover_name);
    role->SetRoleVoValue(&RoleVo::lover_uid, change.lover_uid);
  }
  FlushMarriageTabs();
}

void MarryCtrl::FlushMarriageTabs() {
  view_->Flush(TabList{MARRY_TAB_TYPE::JH, MARRY_TAB_TYPE::HJ});
}

// One message carries many kinds of news, and info_type decides what its parameters mean: param2
// holds slot flags in one case, an item id in another and title flags in a third. A kind not
// listed is ignored.
void MarryCtrl::OnQingYuanAllInfo(const SCQingYuanAllInfo& info) {
  switch (info.info_type) {
    case Info::QINGYUAN_INFO_TYPE_ROLE_INFO:
      data_.SetYuYueRoleInfo(info);
      // A couple with a wedding left is asked to book it, over the road map.
      if (info.param_ch1 > 0 && info.param_ch2 > 0) yuyue_view_->Open();
      // The booking window also follows the invitation stage, so it is redrawn when the couple
      // reaches it.
      if (info.param_ch3 == MARRY_STATE::INVITE) yuyue_view_->Flush();
      invite_view_->Flush();
      explain_view_->Flush();
      return;
    case Info::QINGYUAN_INFO_TYPE_WEDDING_YUYUE_FLAG:
      data_.SetYuYueListInfo(info.param2);
      yuyue_view_->Flush();
      return;
    case Info::QINGYUAN_INFO_TYPE_YUYUE_SUCC:
      // Once booked, the couple goes straight on to inviting guests, and the booking window gives
      // way to the invitations.
      invite_view_->Open();
      if (yuyue_view_->IsOpen()) yuyue_view_->Close();
      return;
    case Info::QINGYUAN_INFO_TYPE_BAITANG_RET:
      return OnBaiTangRet(info);
    case Info::QINGYUAN_INFO_TYPE_GET_BLESSING:
      return OnGetBlessing(info);
    case Info::QINGYUAN_INFO_TYPE_WEDDING_BEGIN_NOTICE:
      return WeddingCtrl::Instance().WeddingDeMandViewOpen();
    case Info::QINGYUAN_INFO_TYPE_YUYUE_RET:
      return view_->OpenYuYueTips(info.param_ch1);
    case Info::QINGYUAN_INFO_TYPE_YUYUE_POPUP:
      // Asks for fresh slots; the answer returns through the WEDDING_YUYUE_FLAG case above, which
      // stores them and redraws the booking window.
      SendQingYuanOperaReq(QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE_FLAG);
      if (tiqin_view_->IsOpen()) tiqin_view_->Close();
      return;
    case Info::QINGYUAN_INFO_TYPE_LOVER_INFO:
      data_.SetLoverInfo(info);
      tiqin_view_->Flush();
      return;
    case Info::QINGYUAN_INFO_TYPE_REQ_LOVER_BUY_LOVE_BOX:
      return couple_pages_->OnLoverAsksForBox();
    case Info::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB_RET:
      return couple_games_->OnLoverAsksForEntry(info.param2);
    case Info::QINGYUAN_INFO_TYPE_LOVER_TITLE_INFO:
      // The titles are stored first, as the title window, the reminder and the JH tab all follow
      // from them.
      data_.SetMarryTitleInfo(info.param2);
      title_view_->Flush();
      Remind::Instance().DoRemind(RemindId::marry_wedding);
      view_->Flush(MARRY_TAB_TYPE::JH);
      return;
    default:
      return;
  }
}

// Keeps one invite tip on the main screen while applicants wait. Lists of 2, 3 and then 0
// applicants add the tip, leave it as it is, and remove it.
void MarryCtrl::OnWeddingApplicantInfo(const SCWeddingApplicantInfo& info) {
  data_.SetWeddingApplicantInfo(info);
  invite_view_->Flush();
  WeddingCtrl::Instance().FlushBanquetViews();
  if (info.applicant_list.empty()) return invite_tip_.Reset();
  if (invite_tip_.Active()) return;
  // A press takes the tip away before opening the invitations. If applicants are still waiting
  // when the next record comes, the tip is put up again.
  invite_tip_ = Hud::AddTip({.type = MAINUI_TIP_TYPE::INVITE, .on_click = [this] {
                               invite_tip_.Reset();
                               OpenInviteView();
                             }});
}

void MarryCtrl::OnBaiTangRet(const SCQingYuanAllInfo& info) {
  // A lowered flag means a question is still unanswered, and further requests are dropped rather
  // than queued.
  if (!marry_flag_) return;
  const std::string lover = EscapeMarkup(RoleData::Vo().lover_name);
  // This value brings a notice with the lover's name and no question, so the flag stays up and a
  // later request can still be asked.
  if (info.param_ch1 == 1) return SysMsgCtrl::ErrorRemind(Lang(kModule, "BaiTangTips5", lover));
  // One question at a time. Once it is answered, or the banquet left, the next request is asked
  // again: a flag that only a refusal cleared would, after one accepted bow, drop the bow requests
  // of every later wedding held while the client runs.
  marry_flag_ = false;
  // Shared by both buttons: 1 accepts and 0 refuses. The flag goes up before the reply is sent, so
  // the next request can be asked.
  const auto answer = [this](int agreed) {
    marry_flag_ = true;
    SendCSMarryHunyanOpera(HUNYAN_OPERA_TYPE::HUNUAN_OPERA_TYPE_BAITANG_RET, agreed);
  };
  // Closing the question raises the flag but sends no answer from here; only the two buttons reply
  // to the server.
  baitang_alert_ = Alert::Ask({.text = Lang(kModule, "BaiTangTips4", lover),
                               .on_ok = [answer] { answer(1); },
                               .on_cancel = [answer] { answer(0); },
                               .on_close = [this] { marry_flag_ = true; },
                               .ok_text = Lang("Guild", "TONGYI"),
                               .cancel_text = Lang("Guild", "JUJUE")});
}

// The record is stored first because the banquet panel reads it back from data_ when flushed. The
// panel is flushed only while open.
void MarryCtrl::OnWeddingRoleInfo(const SCWeddingRoleInfo& info) {
  data_.SetWeddingRoleInFo(info);
  // The open check makes the ceremony start once however often the record repeats. With is_baitang
  // going 1, 1, 2, the first record opens the window and plays the story, the second changes
  // nothing, and the third closes it.
  if (info.is_baitang == 1 && !baitang_view_->IsOpen()) {
    baitang_view_->Open();
    PlayBowStory();
  }
  if (info.is_baitang != 1 && baitang_view_->IsOpen()) baitang_view_->Close();
  if (hunyan_task_->IsOpen()) hunyan_task_->Flush();
  WeddingCtrl::Instance().FlushBanquetViews();
}

// ---- The banquet's blessings ----

// Only a blessing that the server marks for the screen shows; it comes a little after the word.
void MarryCtrl::OnGetBlessing(const SCQingYuanAllInfo& info) {
  if (info.param_ch1 != 1) return;
  // For this kind param2 is the item used: 22100 gives effect 4507, and any other item gives 4508.
  const int effect = info.param2 == kBlessingSparkler ? kSparklerEffect : kOtherBlessingEffect;
  // A random wait of 0.1 to 0.3 seconds keeps blessings that arrive together from all bursting at
  // the same instant.
  const double delay = SharedRandom::Instance().Real(kBlessingDelayLow, kBlessingDelayHigh);
  // Timers are added to the collection instead of replacing one another, so a second blessing does
  // not cancel one still waiting.
  blessing_timers_ += GlobalTimerQuest::AddDelayTimer(
      [effect] {
        // The screen is measured when the effect plays, not when the message came, so a resize in
        // between is respected. On a 1280 by 720 screen the effect lands at 640, 410.
        const RenderUnit& unit = HandleRenderUnit();
        WeddingCtrl::CreateEffect(effect, unit.GetWidth() / 2,
                                  unit.GetHeight() / 2 + kBlessingRise);
      },
      delay);
}

REGISTER_CONTROLLER(MarryCtrl);

}  // namespace corvanth
