/*
 * Lists the account's roles in a scrolling column and leads on to the game or to role creation.
 * ShowIndexCallBack rebuilds the slots from the account data, RoleListScrollHandler bends them
 * into a curve at each scroll, and OnClickItem keeps select_role_vo_ in step with the marked slot.
 * ClickEnter reads only that copy, so a change of selection has to go through OnClickItem. A slot
 * draws itself from the role it was given, or stays bare without one.
 */
#include "features/login/windows/combine_select_role_view.h"

#include "base/maths.h"
#include "features/login/login_controller.h"
#include "features/login/login_record.h"
#include "features/login/windows/login_view.h"
#include "features/login/windows/profession_panel.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/values/vo_store.h"
#include "player/role/role_data.h"
#include "ui/lists/base_render.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr int kLeastSlots = 3;
constexpr float kHeadRadius = 42;
constexpr float kSlotHeight = 150;
constexpr float kColumnMargin = 10;
// The slot this far above the column's bottom stands furthest right; the others fall back.
constexpr float kCurvePeakY = 190;
constexpr float kCurvePeakX = 130;
constexpr float kCurveSpread = 25;
// The chosen entry's ring, turning about its head.
constexpr int kSelectEffect = 18;
constexpr double kSelectEffectFrame = 0.15;
constexpr float kSelectEffectScale = 0.85F;

int BaseProfession(const RoleListEntry& role) { return RoleData::GetRoleBaseProf(role.prof).base; }

}  // namespace

// A role, or without data an empty slot.
class CSRoleSelectItemRender : public UnmarkedRender<RoleListEntry> {
 private:
  void CreateChild() override {
    // Beside the head, not in it: the head's own picture takes its children's place.
    select_effect_ =
        &RenderUnit::CreateEffect(kSelectEffect, GetNode("layout_role"),
                                  {.position = GetNode("img_head").BoundsInParent().Center(),
                                   .frame_interval = kSelectEffectFrame});
    select_effect_->SetName("effect_select");
    select_effect_->SetScale(kSelectEffectScale);
    // The slot may be selected before its children exist, so the ring takes the present state here
    // and OnSelectChange tests the pointer for null.
    select_effect_->SetVisible(IsSelect());
  }

  // The entry draws its own selection.

  void OnFlush() override {
    // An empty slot shows only the ring of the head: no name plate, no head and no words.
    Show("img_name_bg", HasData());
    Show("layout_role", HasData());
    if (!HasData()) return;
    const RoleListEntry& role = GetData();
    const PeakLevel peak = RoleData::GetDianFengLevel(role.level);
    Text("lbl_role_name").Set(role.role_name);
    Text("lbl_server_name").Set(Lang("Login", peak.is_peak ? "DFLevel" : "Level", peak.level));
    // This label holds the level in spite of its name, and a level of 0 hides it.
    Show("lbl_server_name", role.level > 0);
    Show("img_dianfeng", peak.is_peak);
    // A profession outside the known range falls back to the nearest end, so the portrait's number
    // stays between 1 and kProfessionCount.
    const int prof = std::clamp(BaseProfession(role), 1, kProfessionCount);
    Image("img_head").SetPicture(ResPath::GetRoleCreate(Format("head%d_1", prof)));
    ShowOwnPicture(role);
  }

  // A picture that the player uploaded lies over the profession's portrait.
  void ShowOwnPicture(const RoleListEntry& role) {
    AvatarManager& avatars = AvatarManager::Instance();
    avatars.SetAvatarKey(role.role_id, role.avatar_timestamp, 0);
    Node& frame = GetNode("img_head");
    // A slot can be flushed again, so an earlier picture is taken away first, even when the role
    // now has none of its own.
    frame.RemoveAllChildren();
    if (role.avatar_timestamp == 0) return;
    auto picture = std::make_unique<Sprite>("", Size{2 * kHeadRadius, 2 * kHeadRadius});
    avatars.UpdateAvatarImg(*picture, role.role_id, role.prof, true);
    frame.AddChild(AvatarManager::AvatarClippingNode(std::move(picture), kHeadRadius))
        .SetPosition(frame.ContentSize().Center());
  }

  void OnSelectChange(bool selected) override {
    Image("img_name_bg")
        .SetPicture(ResPath::GetRoleCreate(selected ? "img_name_bg_select" : "img_name_bg"));
    if (select_effect_) select_effect_->SetVisible(selected);
  }

  AnimateSprite* select_effect_ = nullptr;
};

CombineSelectRoleView::CombineSelectRoleView()
    : LoginScreenView("role_create_ui_cfg", "layout_combine_role",
                      {"res/xui/role_create.png", "res/xui/mainui.png"},
                      COMMON_CONSTS::ZORDER_LOGIN + 1) {}

void CombineSelectRoleView::LoadCallBack(int, int) {
  UseChannelBackdrop("agentres/login_bg_2.jpg");
  ScrollView& column = Scroll("scroll_roles");
  column.SetShowsScrollBar(false);
  UntilRelease() += column.Scrolled().Connect([this] { RoleListScrollHandler(); });
  OnClick("btn_return", [] { LoginController::Instance().CreateRoleViewReturnLogin(); });
  OnClick("btn_enter", [this] { ClickEnter(); });
}

void CombineSelectRoleView::OpenRoleSelect() {
  LoginController::Instance().GetLoginView().MakeWayForRoleWindow();
  SetRealRootNodeVisible(true);
}

void CombineSelectRoleView::ShowIndexCallBack(int) {
  const AccountVo& account = VoStore::Account();
  const int slots = std::max(kLeastSlots, account.RoleCount());
  ScrollView& column = Scroll("scroll_roles");
  // The handles go before the nodes they point to.
  role_item_list_.clear();
  column.Inner().RemoveAllChildren();
  column.SetInnerLength(static_cast<float>(slots) * kSlotHeight + 2 * kColumnMargin);

  for (int slot = 1; slot <= slots; ++slot) {
    auto& item = column.Inner().Add<CSRoleSelectItemRender>();
    item.SetUiConfig(FindLayout("role_create_ui_cfg", "ph_role_select_item"));
    item.SetName(Format("role_slot_%d", slot));
    item.SetAnchor(kAnchorBottomLeft);
    // Positions count from the bottom: three slots make a length of 470, and their y values are
    // 310, 160 and 10, with the first role on top.
    item.SetPosition(
        {0, column.InnerLength() - static_cast<float>(slot) * kSlotHeight - kColumnMargin});
    item.SetOnClick([this, &item] { OnClickItem(item); });
    // Slots past the last role get no data, which makes them the empty ones that open role
    // creation.
    const RoleListEntry* role = At(account.role_list, slot - 1);
    role ? item.SetData(*role) : item.ClearData();
    role_item_list_.emplace_back(item);
  }
  column.JumpToTop();
  // The slots were placed at x 0, so the curve is applied once by hand, after the jump has set the
  // offset.
  RoleListScrollHandler();
  // Clicking an empty slot would hide this window and open role creation, so an account without
  // roles gets no automatic click.
  if (account.RoleCount() > 0) OnClickItem(*role_item_list_.front());
}

void CombineSelectRoleView::RoleListScrollHandler() {
  const ScrollView& column = Scroll("scroll_roles");
  const float below_view = column.MaxOffset() - column.Offset();
  for (const auto& item : role_item_list_) {
    if (!item) continue;
    const float y = item->Position().y;
    // below_view is the part of the column beneath the visible window, so the curve stays fixed to
    // the screen while the slots move through it. A slot 190 above the view's bottom stands at x
    // 130; one at 340 has a fall of 6 and stands at 94.
    const float fall = (y - below_view - kCurvePeakY) / kCurveSpread;
    item->SetPosition({kCurvePeakX - fall * fall, y});
  }
}

void CombineSelectRoleView::OnClickItem(const CSRoleSelectItemRender& clicked) {
  for (const auto& item : role_item_list_) item->SetSelect(item.Get() == &clicked);
  if (clicked.HasData()) {
    select_role_vo_ = clicked.GetData();
    return ShowProfession(*this, BaseProfession(*select_role_vo_));
  }
  // The old role is dropped first, so ClickEnter asks for a selection until a role is clicked
  // again.
  select_role_vo_.reset();
  ShowProfession(*this, std::nullopt);
  SetRealRootNodeVisible(false);
  LoginController::Instance().DoOpenCreateRoleView();
}

void CombineSelectRoleView::ClickEnter() {
  if (!select_role_vo_) return SysMsgCtrl::ErrorRemind(Lang("Login", "SelectRole"));
  LoginRecord::Write(LoginRecord::LAST_SELECT_ROLE, select_role_vo_->role_id);
  LoginController::Instance().TryEnterGameServer(*select_role_vo_);
}

}  // namespace corvanth
