#include "features/social/marriage/baby_bless_page.h"

#include "engine/actions/actions.h"
#include "features/social/chat/chat_api.h"
#include "features/social/marriage/marry_baby_data.h"
#include "features/social/marriage/marry_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
// The answer the player may ask not to be asked again, for the kind last pressed.
constexpr std::string_view kRememberedBless = "marry_baby_bless";
constexpr int kBabyPictures = 3;
constexpr double kJumpSeconds = 0.8;
constexpr float kJumpHeight = 6;
constexpr size_t kFullTeam = 2;
constexpr float kBlessFont = 20;

// The blessing offers and the description read grey-brown at one size.
void SetBlessText(RichText& node, std::string_view markup) {
  RichTextUtil::ParseRichText(node, markup, kBlessFont, COLOR3B::GREY_BROWN);
}

void Notice(std::string_view key) { SysMsgCtrl::ErrorRemind(Lang(kModule, key)); }

void ForgetRememberedBless() {
  SilencedAlerts::Instance().names.erase(std::string(kRememberedBless));
}

}  // namespace

void BabyBlessPage::LoadCallBack() {
  for (int place = 0; place < kBabyPictures; ++place) {
    Sprite& picture = Image(Format("ph_baby_%d", place));
    picture.SetPicture(ResPath::GetMarryResPath(Format("baby_%d", place)));
    picture.RunAction(actions::RepeatForever(actions::JumpBy(kJumpSeconds, {0, 0}, kJumpHeight)));
  }
  const std::vector<BabyQiFuRow>& rows = babies_.GetBabyQiFuTreeCfg();
  if (rows.size() >= 3) {
    SetBlessText(Rich("rich_normal_bless"),
                 Lang(kModule, "CommonBless", rows[0].qifu_consume_gold_bind));
    SetBlessText(Rich("rich_advanced_bless"),
                 Lang(kModule, "AdvancedBless", rows[1].qifu_consume_gold));
    SetBlessText(Rich("rich_extreme_bless"),
                 Lang(kModule, "ExtremeBless", rows[2].qifu_consume_gold));
  }
  SetBlessText(Rich("scroll_desc_1/rich_desc"), Lang(kModule, "BabyTips"));
  OnClick("btn_normal_bless", [this] { OnClickBtnBless(1); });
  OnClick("btn_advanced_bless", [this] { OnClickBtnBless(2); });
  OnClick("btn_extreme_bless", [this] { OnClickBtnBless(3); });
  OnClick("layout_btn_born_again", [this] { OnClickBtnBornAgain(); });
  OnClick("layout_baby_team", [this] { OnClickCallTeam(); });
  FlushBabyChaoShengBtn();
}

// A new showing asks again for every kind. The marriage window has no bottom area of its own
// for this page to hide: its tabs stand beside the page.
void BabyBlessPage::ShowIndexCallBack() { ForgetRememberedBless(); }

std::string BabyBlessPage::BlessText(int kind) const {
  const std::vector<BabyQiFuRow>& rows = babies_.GetBabyQiFuTreeCfg();
  if (rows.size() < 3) return {};
  if (kind == 1) return Lang(kModule, "CommonBabyTips", rows[0].qifu_consume_gold_bind);
  if (kind == 2) return Lang(kModule, "SilverBabyTips", rows[1].qifu_consume_gold);
  return Lang(kModule, "GoldBabyTips", rows[2].qifu_consume_gold);
}

// The choice not to be asked again holds only while the same kind is pressed again.
void BabyBlessPage::OnClickBtnBless(int kind) {
  bless_type_ = kind;
  if (kind != last_bless_type_) {
    ForgetRememberedBless();
    last_bless_type_ = kind;
  }
  alert_ =
      Alert::Ask({.text = BlessText(kind),
                  .on_ok =
                      [this] {
                        if (bless_type_ == 0) return;
                        MarryCtrl::SendBabyOperaReq(BABY_REQ_TYPE::BABY_REQ_TYPE_QIFU, bless_type_);
                      },
                  .remember_as = std::string(kRememberedBless)});
}

void BabyBlessPage::OnClickBtnBornAgain() {
  if (RoleData::Vo().lover_uid == 0) return Notice("NoLover");
  if (babies_.GetListBabyData().empty()) return Notice("NoBornAgain");
  const std::optional<int> gold = babies_.GetBabyChaoShengGold();
  born_alert_ = Alert::Ask(
      {.text = gold ? Lang(kModule, "BornAgainConSume", *gold) : std::string(),
       .on_ok = [] { MarryCtrl::SendBabyOperaReq(BABY_REQ_TYPE::BABY_REQ_TYPE_CHAOSHENG); }});
}

void BabyBlessPage::FlushBabyChaoShengBtn() {
  const auto rows = static_cast<int>(babies_.GetBabyChaoShengCfg().size());
  if (babies_.GetBabyChaoShengCount() == rows) Show("layout_btn_born_again", false);
}

void BabyBlessPage::OnClickCallTeam() {
  const int64_t lover = RoleData::Vo().lover_uid;
  if (lover == 0) return Notice("FbCallPartner");
  const SocietyData& society = SocietyData::Instance();
  const FriendInfo* partner = society.FindFriend(lover);
  if (!partner) return Notice("FbNotFriends");
  if (partner->is_online == 0) return Notice("FbFriendsOnline");
  if (society.GetTeamMemberList().size() >= kFullTeam) return Notice("FbCallBeyond");
  // The chat's own checks stand: a refused message says why, and the call is not reported as
  // sent. Kept out of the player's own log, and sent as written.
  if (!chat::SendPrivateChatMsg(lover, Lang(kModule, "FbTeam"), CHAT_CONTENT_TYPE::TEXT,
                                /*keep_copy=*/false, /*convert=*/false)) {
    return;
  }
  Notice("FbRequestedCall");
}

}  // namespace corvanth
