/*
 * Runs the city siege on the client: it builds the siege's windows over one shared GongChengData,
 * sends the siege requests and takes in the server's scene and end records. A record is stored in
 * the data first, and what shows it is flushed or opened afterwards. A change of city lord
 * refreshes the open windows and drives UpdateModel, which shows or hides the lord's figure and
 * pedestal in one scene. Figure, pedestal and button row hang under parents outside this class, so
 * the controller keeps handles to them and takes them down itself.
 */
#include "features/social/siege/gong_cheng_ctrl.h"

#include "base/log.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/game_scene.h"
#include "features/common/roles/role_display.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_multi_layout.h"
#include "features/social/browse/browse_ctrl.h"
#include "features/social/guild/guild_api.h"
#include "features/social/siege/gong_cheng_follow_panel.h"
#include "features/social/siege/gong_cheng_npc_shop_view.h"
#include "features/social/siege/gong_cheng_scene_logic.h"
#include "features/social/siege/gong_cheng_skill_bar.h"
#include "features/social/siege/gong_cheng_view.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/game_net.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/scene_events.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/config.h"
#include "protocol/scene_type.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/windows/tour.h"
#include "world/logic/scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kTipFontSize = 24;
constexpr std::string_view kEndTitle = "word_gcjs";

// The tips of the result window are markup, so a number goes in as a coloured HTML piece joined to
// the plain words before it.
std::string GreenNumber(int value) {
  return HtmlTool::GetHtml(std::to_string(value), COLOR3B::GREEN, kTipFontSize);
}

}  // namespace

// The windows take a reference to data_, which is declared before them in the class and therefore
// exists first and is destroyed last.
GongChengCtrl::GongChengCtrl()
    : view_(std::make_unique<GongChengView>(data_)),
      npc_shop_view_(std::make_unique<GongChengNpcShopView>(data_)),
      reward_view_(std::make_unique<GongChengRewardView>(data_)),
      skill_bar_(std::make_unique<GongChengSkillBar>(data_)),
      gcz_follow_view_(std::make_unique<GongChengFollowPanel>(data_)) {
  GameNet& net = GameNet::Instance();
  net.Pool().Register(kMessageInfo<CSGCZBuyWeaponReq>);
  net.Pool().Register(kMessageInfo<CSGCZFetchDailyRewardReq>);
  RegisterProtocol(&GongChengCtrl::OnGongchengzhanSceneInfo);
  RegisterProtocol(&GongChengCtrl::OnGongchengzhanEndInfo);
  RegisterMirror(data_.shop);
  RegisterMirror(data_.role_skills);
  scope_ +=
      Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](SceneType, SceneType) { UpdateModel(); });
  // UpdateModel refuses to show the lord until this flag is set, so the call right after it
  // catches up on a scene change that came before the HUD was ready.
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [this] {
    is_mainui_crate_ = true;
    UpdateModel();
  });
  // The guild keeps the lord; the siege keeps who holds the city for its daily reward.
  scope_ += guild::OnCityLordChanged([this](int64_t) { OnCityLordChanged(); });
  // The daily feature asks for the siege's state through this hook and needs no knowledge of the
  // siege's own request.
  scope_ += DailyCtrl::Instance().send_siege_info.Provide(
      [] { SendGongchengzhanOperate(SIEGE_OPERA_TYPE::REQ_INFO); });
  scope_ += SceneLogic::Register<SiegeBattleSceneLogic>(SceneType::GongChengZhan);
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(GuideModuleName::GongCheng,
                                 [this](std::optional<int>, const RouteParams&) { Open(); });
  scope_ +=
      router.RegisterRoute(GuideModuleName::GongChengShop,
                           [this](std::optional<int>, const RouteParams&) { OpenNpcShopView(); });
  scope_ += router.RegisterRoute("GongChengRewardView", [this] { OpenRewardView(); });
  scope_ += router.RegisterRoute("GongChengSkillBar", [this] { ShowSkillBar(true); });
  scope_ += router.RegisterRoute("GongChengFollowPanel", [this] { OpenGCZFollowView(); });
  scope_ +=
      router.RegisterRoute("GongChengFollowBtnRender", [this] { OpenGCZBtnRenderInMainuiChat(); });
  RegisterTour();
}

// The lord's nodes sit in the scene's render group and the row under a HUD layer, so destroying
// the handles alone would leave them standing. The pending look-up is dropped first because its
// callback captures this controller.
GongChengCtrl::~GongChengCtrl() {
  lord_query_ = {};
  if (RoleDisplay* model = cz_model_.Get()) model->RemoveFromParent();
  if (Sprite* pedestal = cz_tai_.Get()) pedestal->RemoveFromParent();
  CloseGCZFollowBtnRender();
}

// The tour shows the siege under way when no scene record has come yet.
void GongChengCtrl::RegisterTour() {
  // A real record is never overwritten. The sample puts the defending camp at the role's guild id
  // plus one, so the role appears as an attacker, ranked second with 1210 points, and the flag
  // reads 61500 of 100000, shown as 61 percent.
  const auto sample = [this] {
    if (data_.GetGCZGlobalInfo()) return;
    data_.OnGCZGlobalInfo({.self_score = 320,
                           .self_kill_num = 6,
                           .self_assist_num = 11,
                           .shoufang_camp = RoleData::Vo().guild_id + 1,
                           .flag_curhp = 61500,
                           .flag_maxhp = 100000,
                           .self_guild_name = RoleData::Vo().guild_name,
                           .rank_list = {{RoleData::Vo().guild_id + 1, "Iron Wardens", 1840},
                                         {RoleData::Vo().guild_id, RoleData::Vo().guild_name, 1210},
                                         {RoleData::Vo().guild_id + 2, "Crimson Lotus", 655}}});
  };
  scope_ += Tour::Add(*view_, [this] { Open(); });
  scope_ += Tour::Add(*reward_view_, [this] { OpenRewardView(); });
  scope_ += Tour::Add(*npc_shop_view_, [this] { OpenNpcShopView(); });
  scope_ += Tour::Add(*skill_bar_, [this] { ShowSkillBar(true); });
  // The sample goes in before the panel opens, because the panel's flush skips rewards and kill
  // counts while there is no scene record.
  scope_ += Tour::Add(*gcz_follow_view_, [this, sample] {
    sample();
    OpenGCZFollowView();
  });
  // The button row is a plain node and not a window, so the tour is given its own way to close it.
  scope_ += Tour::Add(
      "GongChengFollowBtnRender",
      [this, sample] {
        sample();
        OpenGCZBtnRenderInMainuiChat();
      },
      0, [this] { CloseGCZFollowBtnRender(); });
}

// ---- Requests ----

void GongChengCtrl::SendGongchengzhanOperate(int operate, int param1) {
  GameNet::Send(CSGongchengzhanOperate{.operate = operate, .param1 = param1});
}

// The reward is fetched with the general operate message; param1 stays at its default of 0.
void GongChengCtrl::SendGCZFetchDailyRewardReq() {
  SendGongchengzhanOperate(SIEGE_OPERA_TYPE::FETCH_DAY_REWARD);
}

void GongChengCtrl::SendGCZBuyWeaponReq(int item_seq, int num) {
  DebugLog("GongChengCtrl:SendGCZBuyWeaponReq %d %d", item_seq, num);
  GameNet::Send(CSGCZBuyWeaponReq{.item_seq = item_seq, .num = num});
}

// ---- Messages ----

void GongChengCtrl::OnGongchengzhanSceneInfo(const SCGongchengzhanSceneInfo& info) {
  // The panel and the row read the record back from data_, so it has to be stored before either is
  // flushed. A closed panel is left alone, and the row may not exist at all.
  data_.OnGCZGlobalInfo(info);
  if (gcz_follow_view_->IsOpen()) gcz_follow_view_->Flush();
  if (GongChengFollowBtnRender* row = gcz_follow_btn_render_.Get()) row->Flush();
}

// Builds the result window from the end record. The record is stored first because
// GetGongChengEndReward reads it from data_ and would otherwise give nothing, or the rewards of
// the previous siege. Only first place counts as a pass: rank 1 sets is_pass to 1, rank 2 sets it
// to 0.
void GongChengCtrl::OnGongchengzhanEndInfo(const SCGongchengzhanEndInfo& info) {
  data_.OnGCZEndInfo(info);
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  pass.scene_type = static_cast<int>(SceneType::GongChengZhan);
  pass.is_pass = info.self_rank == 1 ? 1 : 0;
  pass.reward_list = data_.GetGongChengEndReward().value_or(RewardList{});
  pass.tip1 = Lang("FuBen", "GongChengdRank") + GreenNumber(info.self_rank);
  pass.tip2 = Lang("FuBen", "GongChengdScore") + GreenNumber(info.self_score);
  pass.tip3 = Lang("FuBen", "GongChengReward");
  pass.title_img = kEndTitle;
  dungeon::OpenFuBenStarView(pass);
}

// The guild keeps who holds the city; the siege window also wants the lord's look, wherever the
// role is, and fetches it into the guild's record when nobody has yet.
void GongChengCtrl::OnCityLordChanged() {
  const int64_t lord = guild::CityLordId();
  // The query for the previous lord is dropped before anything else, even when the city now has no
  // lord and no new query follows.
  owner_query_ = {};
  if (lord != 0 && data_.GetGongChengZhanOwnerVo() == nullptr) {
    owner_query_ = BrowseCtrl::Instance().BrowRoelInfo(lord, [this](const RoleVo& vo) {
      guild::KeepCityLordRecord(vo);
      if (view_->IsOpen()) view_->Flush(kEveryTab, GongChengView::kChengZhuVo);
    });
  }
  UpdateModel();
  if (view_->IsOpen()) view_->Flush();
  if (reward_view_->IsOpen()) reward_view_->Flush();
}

// ---- The in-scene panel and buttons ----

void GongChengCtrl::Open() { view_->Open(); }

void GongChengCtrl::OpenNpcShopView() { npc_shop_view_->Open(); }

void GongChengCtrl::CloseNpcShopView() { npc_shop_view_->Close(); }

void GongChengCtrl::OpenRewardView() { reward_view_->Open(); }

void GongChengCtrl::ShowSkillBar(bool show) {
  if (show) return skill_bar_->Open();
  skill_bar_->Close();
}

void GongChengCtrl::OpenGCZFollowView() { gcz_follow_view_->Open(); }

void GongChengCtrl::CloseGCZFollowView() { gcz_follow_view_->Close(); }

// Leaves one row at most: the old one is removed before the new one is built. A null parent
// returns before that, so an existing row then stays.
void GongChengCtrl::OpenGCZFollowBtnRender(Node* parent, float x, float y) {
  if (parent == nullptr) return;
  CloseGCZFollowBtnRender();
  auto& row = parent->Add<GongChengFollowBtnRender>(data_);
  row.SetPosition({x, y});
  row.SetZOrder(kBtnRowZ);
  row.Flush();
  gcz_follow_btn_render_ = row;
}

void GongChengCtrl::OpenGCZBtnRenderInMainuiChat() {
  if (!hud::IsOpen()) return;
  HudPanel layer = Hud::AddPanel({.anchor = {0, 0}, .z_order = kBtnRowZ});
  if (layer.layout == nullptr) return;
  // With a render width of 1280, for example, the row's x is 640 - 150 = 490, and its y is 200.
  const float width = HandleRenderUnit().GetWidth();
  OpenGCZFollowBtnRender(&layer.layout->TextureLayout(), width / 2 - kBtnRowLeftOfMiddle,
                         kBtnRowFromBottom);
  // The token is stored only after the row is built. OpenGCZFollowBtnRender starts by closing the
  // old row, which resets row_layer_, so a token stored earlier would be released at once along
  // with the new layer.
  row_layer_ = std::move(layer.token);
}

// Hiding the row and forgetting it would leave one hidden row on the HUD for every siege entered,
// since the next entry builds a new one; the row is removed and freed instead.
void GongChengCtrl::CloseGCZFollowBtnRender() {
  // The pointer is read before the handle is cleared, and the row is removed before its layer's
  // token is released, so the pointer is not used after the layer that holds the row has gone.
  GongChengFollowBtnRender* row = gcz_follow_btn_render_.Get();
  gcz_follow_btn_render_ = {};
  if (row != nullptr) row->RemoveFromParent();
  row_layer_.Reset();
}

// ---- The lord in the capital ----

void GongChengCtrl::UpdateModel() {
  // The lord is shown only when there is one, the role is in kLordScene and the HUD has opened; if
  // one of these fails, he is hidden. It runs again on scene changes, on the HUD's opening and on
  // a change of lord, so it must bear repeated calls.
  const int64_t lord = guild::CityLordId();
  if (lord == 0 || Scene::Instance().GetSceneId() != kLordScene || !is_mainui_crate_) {
    RemoveModel();
    return;
  }
  // The figure has to exist before the look-up starts, since RequestRoleInfoCallback drops a reply
  // that finds no model.
  AddModel();
  if (RoleDisplay* model = cz_model_.Get()) model->SetVisible(true);
  if (Sprite* pedestal = cz_tai_.Get()) pedestal->SetVisible(true);
  lord_query_ = BrowseCtrl::Instance().BrowRoelInfo(
      lord, [this](const RoleVo& vo) { RequestRoleInfoCallback(vo); });
}

// A reply for a lord who has since lost the city is dropped.
void GongChengCtrl::RequestRoleInfoCallback(const RoleVo& vo) {
  RoleDisplay* model = cz_model_.Get();
  if (model == nullptr) return;
  if (vo.role_id != guild::CityLordId()) return;
  // The siege window gets the lord's look through the guild's record, so the record is kept before
  // the window is flushed.
  guild::KeepCityLordRecord(vo);
  model->SetRoleVo(vo);
  const int titles[] = {kLordTitle};
  model->SetTitleList(titles);
  if (view_->IsOpen()) view_->Flush(kEveryTab, GongChengView::kChengZhuVo);
}

// The corner of the tile, with no half tile added: the pedestal's art is drawn from there.
void GongChengCtrl::AddModel() {
  const Vec2 base{static_cast<float>(kLordTile.x * Config::SCENE_TILE_WIDTH),
                  static_cast<float>(kLordTile.y * Config::SCENE_TILE_HEIGHT)};
  Node& group = HandleRenderUnit().GetCoreScene().RenderGroup(GRQ_SCENE_OBJ);
  // Figure and pedestal are checked apart, so a repeated call builds nothing twice and a single
  // missing node is replaced without touching the other.
  if (!cz_model_) {
    auto& model = group.Add<RoleDisplay>();
    model.SetName("gcz_lord_model");
    model.SetStandsInScene(true);
    model.SetPosition({base.x, base.y + kLordAbovePedestal});
    model.SetScale(kLordScale);
    cz_model_ = model;
  }
  if (!cz_tai_) {
    auto& pedestal = group.Add<Sprite>(ResPath::GetBit8("cz_tai"));
    pedestal.SetName("gcz_lord_pedestal");
    pedestal.SetPosition(base);
    pedestal.SetZOrder(kPedestalZ);
    pedestal.SetScale(kLordScale);
    cz_tai_ = pedestal;
  }
}

// Hides the two nodes and keeps them for the next UpdateModel; the destructor is what takes them
// out of the scene. The pending look-up is dropped too, as nobody is left to dress.
void GongChengCtrl::RemoveModel() {
  lord_query_ = {};
  if (RoleDisplay* model = cz_model_.Get()) model->SetVisible(false);
  if (Sprite* pedestal = cz_tai_.Get()) pedestal->SetVisible(false);
}

REGISTER_CONTROLLER(GongChengCtrl);

}  // namespace corvanth
