/*
 * Drives the full revive panel, in one form with buttons and one without. A flush fills the
 * killer's line, the price and the buttons, and may start up to three count-downs: one to the
 * revival at the revive point, and one lock for each button. The locks are not stored as flags: a
 * button is locked while the count-down of its name runs. The buttons, the time-out and a close
 * while dead all end in a request through FightCtrl.
 */
#include "features/hud/revive/fuhuo_view.h"

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "features/hud/revive/fuhuo_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/fight/fight_ctrl.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kCountDown = "fuhuo_daojishi";
constexpr std::string_view kGoldLock = "fuhuo_gold_daojishi";
constexpr std::string_view kFreeLock = "fuhuo_free_daojishi";
constexpr std::string_view kFlushPrice = "stuff";
constexpr double kTickSeconds = 0.5;
constexpr int kAdviceSlots = 3;

// `show` gets the whole seconds left, at once and at every tick.
Token CountSeconds(std::string_view key, double seconds, const std::function<void(int)>& show,
                   std::function<void()> done) {
  // Shown once before the count-down starts, so that the label does not keep its old words until
  // the first tick.
  show(FloorToInt(seconds));
  return CountDownManager::AddCountDown(
      key,
      {.total_time = seconds,
       .interval = kTickSeconds,
       .on_update = [show](double elapsed, double total) { show(FloorToInt(total - elapsed)); },
       .on_complete = std::move(done)});
}

// Says so, if it is.
bool IsLocked(std::string_view lock) {
  // The running count-down is itself the lock, so the click is refused with a message and works
  // again as soon as the count-down is gone.
  if (!CountDownManager::HasCountDown(lock)) return false;
  SysMsgCtrl::ErrorRemind(Lang("Fuhuo", "TimeEndOperate"));
  return true;
}

void CompleteCountDownTime() {
  FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::BACK_HOME, true);
  const Scene& scene = Scene::Instance();
  // In this scene type the automatic battle is set to fight monsters along with the request,
  // without waiting for the revival.
  if (scene.GetSceneType() == SceneType::ChaosWar) {
    scene.GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  }
}

}  // namespace

FuhuoView::FuhuoView()
    : FuhuoView(
          {{"btn_equip", GuideModuleName::Equipment, TabIndex::equipment_strength},
           {"btn_mount_show", GuideModuleName::MountLingChong, TabIndex::mount_lingchong_lingchong},
           {"btn_shopshouhu", GuideModuleName::Shop, TabIndex::shop_moyu}},
          true) {}

FuhuoNoBtnView::FuhuoNoBtnView()
    : FuhuoView({{"btn_role", GuideModuleName::RoleView, TabIndex::role_intro},
                 {"btn_equip", GuideModuleName::Equipment, TabIndex::equipment_strength}},
                false) {}

FuhuoView::FuhuoView(std::vector<Advice> advice, bool has_buttons)
    : ReviveWindow({.config_tab = {{"fuhuo_ui_cfg", 1}},
                    .texture_path_list = {"res/xui/fuhuo.png"},
                    .is_modal = true}),
      gongneng_sort_(std::move(advice)),
      has_buttons_(has_buttons) {}

void FuhuoView::LoadCallBack(int, int) {
  OnClick("btn_free_fuhuo", [this] { OnFuhuoDianHandler(); });
  OnClick("btn_gold_fuhuo", [this] { OnGoldFuHuoHandler(); });
  for (int slot = 0; slot < kAdviceSlots; ++slot) {
    // The panel without buttons has two pieces of advice for three slots, so its slot 2 gets null
    // and is hidden.
    const Advice* advice = At(gongneng_sort_, slot);
    const std::string name = Format("layout_advice_%d", slot);
    Show(name, advice);
    if (!advice) continue;
    Image(Format("img_advice_%d", slot)).SetPicture(ResPath::GetMainui(advice->img_name));
    Image(Format("img_advice_word_%d", slot))
        .SetPicture(ResPath::GetMainui("m_" + std::string(advice->img_name)));
    // The handler keeps a pointer into gongneng_sort_, so that vector must not be changed once the
    // panel is loaded.
    OnClick(name,
            [advice] { FunOpen::Instance().OpenViewByName(advice->view_name, advice->tab_index); });
  }
  Arrange("layout_bianqiang");
}

void FuhuoView::OnFlush(const FlushRequests& requests, int) {
  if (requests.All()) ShowTip();
  // A flush of the price key alone redraws the price and buttons, without touching the killer's
  // line or any count-down.
  if (requests.All() || requests.Has(kFlushPrice)) ShowButtons();
  const ReviveCountDown* count_down = requests.Get(kReviveCountDown);
  if (!count_down) return;
  DaoJiShi(count_down->time.value_or(COMMON_CONSTS::REALIVE_TIME));
  // The locks belong to the buttons, so the panel without them ignores both times and runs the
  // main count-down only.
  if (!has_buttons_) return;
  if (count_down->gold_time) GoldDaoJiShi(*count_down->gold_time);
  if (count_down->free_time) FreeDaoJiShi(*count_down->free_time);
}

void FuhuoView::CloseCallBack(CloseReason) {
  // The name is cleared so that the next death does not show the killer of this one.
  SetKillerName({});
  // Closing would send the time-out request every time, but a role revived on the spot that
  // asks again is carried off to the revive point it paid to avoid. Only a role still lying
  // dead asks, so that nobody is left dead without a panel.
  if (RoleData::Vo().hp <= 0) CompleteCountDownTime();
}

void FuhuoView::ShowTip() {
  const std::string& killer = KillerName();
  // Without a killer the slain-by sentence would name nobody; the panel says so in words.
  Rich("rich_tips")
      .Set(killer.empty() ? Lang("Fuhuo", "NoKillerTips") : Lang("Fuhuo", "FuHuoTips", killer));
}

void FuhuoView::ShowButtons() {
  const int64_t price = FuhuoCtrl::Instance().GetFuhuoGold();
  Text("lbl_fuhuo_money")
      .Set(Format("%d%s", price, Lang("Fuhuo", "FuHuoXiaoHaoPrompt")),
           RoleData::GetIsEnoughAllGold(price) ? COLOR3B::WHITE : COLOR3B::RED);
  // Clears the seconds that a count-down cut short by closing may have left; a running one keeps
  // its words.
  if (!CountDownManager::HasCountDown(kGoldLock)) Text("text_gold_coutdown").Set("");
  // A free lock that ended left the button without words; a later showing gives them back, so that
  // no blank button is offered.
  if (!CountDownManager::HasCountDown(kFreeLock)) {
    Button("btn_free_fuhuo").SetCaption(Lang("Fuhuo", "BackHome"));
  }
  const bool sells_revival = Scene::Instance().GetSceneType() != SceneType::Kf_Honorhalls;
  // The panel without buttons still tells what a revival costs.
  Show("layout_free", has_buttons_);
  // In Kf_Honorhalls the whole gold part is hidden, price included, whichever form the panel has.
  Show("layout_gold", sells_revival);
  Show("btn_gold_fuhuo", has_buttons_);
  Show("lbl_wait", !has_buttons_);
  Arrange("layout_choices");
}

void FuhuoView::DaoJiShi(double seconds) {
  const auto show = [this](int left) { Text("lbl_tips2").Set(Lang("Role", "XXMiao", left)); };
  // The end sends the request but does not close the panel; that is left to the revival. Closing
  // earlier drops the count-down, and CloseCallBack then asks if the role is still dead.
  UntilClose() += CountSeconds(kCountDown, seconds, show, CompleteCountDownTime);
}

void FuhuoView::GoldDaoJiShi(double seconds) {
  UntilClose() += CountSeconds(
      kGoldLock, seconds,
      [this](int left) { Text("text_gold_coutdown").Set(Lang("Fuhuo", "SecondToOperate", left)); },
      [this] { Text("text_gold_coutdown").Set(""); });
}

void FuhuoView::FreeDaoJiShi(double seconds) {
  UntilClose() += CountSeconds(
      kFreeLock, seconds,
      [this](int left) {
        Button("btn_free_fuhuo").SetCaption(Lang("Fuhuo", "SecondToOperate", left));
      },
      [this] {
        Button("btn_free_fuhuo").SetCaption("");
        // Unlike the gold lock, this one acts at its end: it asks for the revival at the revive
        // point without a click.
        FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::BACK_HOME, true);
      });
}

void FuhuoView::OnFuhuoDianHandler() const {
  if (IsLocked(kFreeLock)) return;
  // The hooks run before the request because a scene may have to act first, as the funny farm does
  // by connecting back to the role's own server. The time-outs send their requests without these
  // hooks.
  FuhuoCtrl::Instance().before_going_home.CallAll();
  FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::BACK_HOME);
}

void FuhuoView::OnGoldFuHuoHandler() const {
  // IsLocked also tells the player why nothing happens, so no other message is needed here.
  if (!IsLocked(kGoldLock)) FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::HERE_ICON);
}

}  // namespace corvanth
