#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_follow.h"

#include <cmath>
#include <string>

#include "engine/nodes/sprite.h"
#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_ctrl.h"
#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_data.h"
#include "features/common/arenas/rank_medal.h"
#include "framework/constants/colors.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "kuafu_yezhanwangcheng_ui_cfg";
constexpr std::string_view kFollowRecord = "layout_follow";
constexpr int kStripZOrder = 999;

Color SideColor(int obj_id) {
  const KuafuYeZhanWangChengCtrl* ctrl = KuafuYeZhanWangChengCtrl::TryInstance();
  const bool red = ctrl != nullptr && ctrl->Data().GetIsRedByObjId(obj_id);
  return red ? COLOR3B::RED : COLOR3B::BLUE;
}

}  // namespace

// ---- A rank row -------------------------------------------------------------------------------

void YeZhanWangChengRankItemRender::OnFlush() {
  if (!HasData()) return;
  const NightFightRankEntry& entry = GetData();
  const Color color = SideColor(entry.obj_id);
  Text("lbl_rank").Set(std::to_string(entry.rank_value), color);
  Text("lbl_name").Set(RoleData::ParseCrossServerUserName(entry.user_name), color);
  Text("lbl_time").Set(std::to_string(entry.score), color);
  ShowMedal(entry.rank_value);
}

// A row makes its medal once. The list reuses its rows for other places as the ranking moves, so
// a medal drawn once for good would show a first place's medal on a row now holding the fifth:
// the one medal takes the picture of the row's place, and hides past the third.
void YeZhanWangChengRankItemRender::ShowMedal(int rank_value) {
  const bool medalled = rank_value >= 1 && rank_value <= kMedals;
  if (!medalled) {
    if (Sprite* medal = medal_.Get()) medal->SetVisible(false);
    return;
  }
  if (Sprite* medal = medal_.Get()) {
    medal->SetPicture(ResPath::GetMainui("img_rank" + std::to_string(rank_value)));
    medal->SetVisible(true);
    return;
  }
  medal_ = AddRankMedal(*this, GetNode("lbl_rank"), rank_value, kMedalScale, kMedalOffset);
}

// ---- The panel --------------------------------------------------------------------------------

KuafuYeZhanWangChengFollow::~KuafuYeZhanWangChengFollow() { DestroyTaskView(); }

void KuafuYeZhanWangChengFollow::Init() {
  if (IsBuilt()) return;
  MainuiMultiLayout* built = slide_.Build("KuafuYeZhanWangChengFollow", {Width, Height}, kFromTop);
  if (built == nullptr) return;
  MainuiMultiLayout& panel = *built;
  slide_.AddShowButton({0, HandleRenderUnit().GetHeight() - kShowButtonFromTop},
                       {.name = "btn_yzwc_show",
                        .picture = ResPath::GetMainui("kf_btn_right"),
                        .size = kFollowShowButtonSize});
  BuildPage(panel);
  BuildStrip(panel);
  FlushKuafuYeZhanWangChengFollowView();
}

// A thin strip along the top, above everything, holds the hide button beyond the right edge.
void KuafuYeZhanWangChengFollow::BuildStrip(MainuiMultiLayout& panel) {
  Node& strip = panel.TextureLayout().Add<Node>();
  strip.SetName("layout_yzwc_strip");
  strip.SetContentSize({Width, kStripHeight});
  strip.SetAnchor({0, 1});
  strip.SetPosition({0, Height});
  strip.SetZOrder(kStripZOrder);
  PushButton& hide = strip.Add<PushButton>();
  hide.SetName("btn_yzwc_hide");
  hide.SetPicture(ResPath::GetMainui("kf_btn_left"));
  hide.SetContentSize(kFollowShowButtonSize);
  hide.SetAnchor({0.5F, 1});
  hide.SetPosition({kHideButtonX, kStripHeight});
  hide.SetOnClick([this] { OnClickHide(); });
}

void KuafuYeZhanWangChengFollow::BuildPage(MainuiMultiLayout& panel) {
  LayoutPanel& page = panel.TextureLayout().Add<LayoutPanel>(kLayouts, kFollowRecord);
  page.SetAnchor({0, 0});
  page.SetPosition({0, 0});
  page_ = page;
  rank_list_ = page.Place<ListView<YeZhanWangChengRankItemRender>>("ph_list");
  page.OnClick("btn_gift_see", [] {
    if (KuafuYeZhanWangChengCtrl* ctrl = KuafuYeZhanWangChengCtrl::TryInstance()) {
      ctrl->OpenSeeGiftView();
    }
  });
}

void KuafuYeZhanWangChengFollow::DestroyTaskView() {
  rank_list_ = {};
  page_ = {};
  slide_.Release();
}

// The layers slide away; the panel hides and its button shows once they are gone.
void KuafuYeZhanWangChengFollow::OnClickHide() { slide_.SlideOut(); }

void KuafuYeZhanWangChengFollow::OnClickShow() { slide_.SlideIn(); }

bool KuafuYeZhanWangChengFollow::GetVisible() const { return slide_.GetVisible(); }

// Only the server's messages redraw the panel; its seconds do not tick by themselves.
void KuafuYeZhanWangChengFollow::FlushKuafuYeZhanWangChengFollowView() {
  LayoutPanel* page = page_.Get();
  if (page == nullptr) return;
  const NightFightRoleInfo& info = data_.GetNightFightRoleInfo();
  page->Image("img_turn").SetPicture(ResPath::GetScene("img_" + std::to_string(info.turn)));
  page->Text("label_jifen").Set(std::to_string(info.score));
  page->Text("label_rank_value").Set(std::to_string(int64_t{info.rank} + 1));
  FlushCountDown(*page, info);
  if (ListView<YeZhanWangChengRankItemRender>* list = rank_list_.Get()) {
    list->SetDataList(data_.GetNightFightRankInfo().rank_info_list);
  }
}

// The seconds left are the dealing time less the server's time. Once that time has passed they
// would be negative: a count-down of no seconds, or a label reading below zero, tells the player
// nothing true, so a dealing time already past reads 0 and starts no count-down.
void KuafuYeZhanWangChengFollow::FlushCountDown(LayoutPanel& page, const NightFightRoleInfo& info) {
  const double left =
      std::max(0.0, static_cast<double>(info.next_redistribute_time) - TimeCtrl::GetServerTime());
  if (left > 0 && left <= kCountDownSeconds && info.turn < kLastTurn) {
    UiInstanceMgr::Instance().ShowSceneNormalCountDown(left, SCENE_NOR_CD_TYPE::YEZHANWANGCHENG);
  }
  page.Text("label_next_time").Set(std::to_string(static_cast<int64_t>(std::floor(left))));
}

}  // namespace corvanth
