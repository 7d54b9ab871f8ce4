/*
 * Shows the player beside the lover and offers what their state allows: a single player may seek a
 * spouse, a married one may divorce, through the same button. Loading places the controls and
 * subscribes to the rings, the seeking and the love box data; each flush then redraws the cells
 * and marks first and the lover's side second. The lover's model comes later than the rest,
 * because it needs a role lookup whose answer arrives in JieHunVoAck.
 */
#include "features/social/marriage/jie_hun_page.h"

#include <string>

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/common/roles/role_display.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_data.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/english_sizes.h"
#include "player/role/role_data.h"
#include "player/society/lookup_seams.h"
#include "player/society/society_data.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr int kHeartEffect = 512;
constexpr int64_t kTenThousand = 10000;
constexpr float kCellScale = 0.9F;

bool IsMarried() { return RoleData::Vo().lover_uid > 0; }

std::string BoxMark(bool bought) {
  return ResPath::GetMarryResPath(bought ? "have_bx_tips" : "no_bx_tips");
}

// Up to ten thousand as it stands, above it in whole ten-thousands.
std::string CoinText(int64_t coin) {
  // Whole division drops the remainder: 10000 stays "10000", while 25000 becomes 2 and the unit
  // word.
  if (coin <= kTenThousand) return Format("%d", coin);
  return InEnglishSizes(Format("%d", coin / kTenThousand), "wan") + Lang("Common", "Wan");
}

}  // namespace

void JieHunPage::LoadCallBack() {
  Place<RoleDisplay>("ph_role_model").FollowMainRole();
  Text("label_role_name").Set(RoleData::Vo().name);
  for (int slot = 0; slot < kRings; ++slot) {
    BaseCell& cell = Place<BaseCell>(Format("ph_jiehun_cell_%d", slot));
    cell.SetScale(kCellScale);
    // A tap that the cell does not take falls through to its place.
    OnClick(Format("ph_jiehun_cell_%d", slot), [this, slot] { ClickCellCallBack(slot); });
    cells_[static_cast<size_t>(slot)] = &cell;
  }
  RenderUnit::CreateEffect(kHeartEffect, GetNode("ph_effect"));
  OnClick("layout_qiuhun", [] {
    // The request goes out first and the view opens without waiting for the answer.
    MarryCtrl::SendQingYuanOperaReq(QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_WEDDING_GET_ROLE_INFO);
    MarryCtrl::Instance().OpenExplainView();
  });
  OnClick("layout_lihun", [this] { OpenClickDivorceView(); });
  OnClick("layout_marry_title", [] {
    MarryCtrl::SendQingYuanOperaReq(QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_LOVER_TITLE_INFO);
    MarryCtrl::Instance().OpenMarryTitleView();
  });
  OnClick("btn_open_nearby_single", [] { MarryCtrl::Instance().OpenNearbySingleView(); });
  OnClick("layout_marryhelp", [] {
    // The help text is chosen at the tap, so it follows a marriage made while the page is open.
    DescTip::SetContent(Lang(kModule, IsMarried() ? "MarryAfterTips" : "MarryTips"),
                        Lang(kModule, "MarryTipsTitle"));
  });
  UntilRelease() += data_.rings.Follow(*this);
  UntilRelease() += data_.seeking.Follow(*this);
  UntilRelease() += data_.love_box.buy_info.Follow(*this);
}

void JieHunPage::OnFlush(const FlushRequests&) {
  FlushJieHunView();
  SetJieHunPanel();
}

void JieHunPage::FlushJieHunView() {
  const RoleVo& me = RoleData::Vo();
  for (int slot = 0; slot < kRings; ++slot) {
    BaseCell& cell = *cells_[static_cast<size_t>(slot)];
    const ItemDataWrapper& ring = data_.GetRingInfo(slot);
    ring.item_id > 0 ? cell.SetData(ring) : cell.ClearData();
    cell.SetOpen(ring.item_id > 0);
    // A single player's rings are locked, worn or not: the tap goes to the notice, not the tip.
    cell.SetIsShowTips(IsMarried());
  }
  // Each side's mark says whether that partner holds a love box.
  Show("btn_open_nearby_single", !IsMarried());
  // The right mark needs a lover as well as the box record; the left one depends on the player's
  // own box alone.
  Image("img_bxright_tips").SetPicture(BoxMark(IsMarried() && data_.love_box.Gave()));
  Image("img_bxleft_tips").SetPicture(BoxMark(data_.love_box.Owns()));
  Image("img_sex_0").SetPicture(ResPath::GetCommon(Format("sex_%d", me.sex)));
  // The second mark is derived from the player's sex, not from the lover's record: 0 gives 1, and
  // anything else gives 0. It can therefore be drawn before the lookup answers.
  Image("img_sex_1").SetPicture(ResPath::GetCommon(Format("sex_%d", me.sex == 0 ? 1 : 0)));
  const int titles = data_.GetMarryTitleRemind(SocietyData::Instance().GetFriendList());
  Show("img_remind", titles == 1);
}

void JieHunPage::SetJieHunPanel() {
  const RoleVo& me = RoleData::Vo();
  if (IsMarried()) {
    Text("label_lover_name").Set(me.lover_name);
    // Asked again at each flush while married. The token is kept so that the single branch can
    // drop a lookup still under way.
    lover_lookup_ = LookupSeams::Instance().brow_role_info(
        me.lover_uid, [this](const RoleVo& vo) { JieHunVoAck(vo); });
    Image("img_marry_lihun").SetPicture(ResPath::GetMarryResPath("img_divorce"));
    Image("img_lihun").SetPicture(ResPath::GetMarryResPath("t_lihun"));
  } else {
    lover_lookup_.Reset();
    // The model is hidden, not removed, and JieHunVoAck shows the same one again.
    if (RoleDisplay* model = lover_model_.Get()) model->SetVisible(false);
    Text("label_lover_name").Set(Lang(kModule, "NoLover"));
    Image("img_marry_lihun").SetPicture(ResPath::GetMarryResPath("img_zhenghun"));
    Image("img_lihun").SetPicture(ResPath::GetMarryResPath("t_zhenghun"));
  }
  // Runs after either branch, once both pictures of the button have been exchanged.
  Arrange("layout_lihun");
}

void JieHunPage::JieHunVoAck(const RoleVo& vo) {
  // An answer may come after a divorce or for an earlier lover; only the present lover's record
  // may dress the model.
  if (!IsMarried() || vo.role_id != RoleData::Vo().lover_uid) return;
  // Placed at the first valid answer, so a player who stays single never gets a second model.
  if (!lover_model_.Get()) lover_model_ = Place<RoleDisplay>("ph_lover_model");
  lover_model_->SetVisible(true);
  lover_model_->SetRoleVo(vo);
}

// The words are made at each tap, so that they name the lover and the costs of now.
void JieHunPage::OpenClickDivorceView() {
  if (IsMarried()) {
    // The question names costs from this config, so without it no divorce is offered.
    if (!data_.HasMarryOtherCfg()) return;
    const MarryOtherRow& other = data_.GetMarryOtherCfg();
    // The lover's name is text chosen by a player and is escaped, so that markup characters in it
    // show as written. The request is sent only on confirmation.
    divorce_alert_ =
        Alert::Ask({.text = Lang(kModule, "DivorceConfirm", CoinText(other.divorce_coin_cost),
                                 EscapeMarkup(RoleData::Vo().lover_name),
                                 other.divorce_qingyuan_dec, other.divorce_intimacy_dec),
                    .on_ok = [] { MarryCtrl::SendCSQingyuanDivorceReqCS(); }});
    return;
  }
  if (!data_.GetIsCanSeeking()) return SysMsgCtrl::ErrorRemind(Lang(kModule, "MarryZhengHun"));
  MarryCtrl::SendMarrySeekingReq();
}

void JieHunPage::ClickCellCallBack(int) {
  // A married player's tap needs nothing here, since FlushJieHunView lets the cell show its own
  // tip.
  if (!IsMarried()) SysMsgCtrl::ErrorRemind(Lang(kModule, "LockRing"));
}

}  // namespace corvanth
