/*
 * Lets the player choose coin or gold for an inspiration, shows its price and bonus, and sends the
 * purchase. The current scene decides the seller, both when the text is drawn and when the request
 * goes out. The prices here serve only the wording: the request carries just a flag for gold.
 */
#include "features/dungeons/results/fu_ben_cheer_view.h"

#include <string_view>

#include "base/format.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/audio/audio_manager.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "ui/widgets/button.h"
#include "world/logic/logic_consts.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// What one inspiration costs and gives.
struct CheerPrice {
  int64_t cost = 0;
  int bonus_percent = 0;
};

// One place that sells inspirations, with its price in either currency.
struct CheerSeller {
  std::string_view module;  // Of the wording.
  CheerPrice coin;
  CheerPrice gold;
};

// Each pair is cost, then bonus: here 500,000 coin for 25 percent, or 20 gold for 50.
constexpr CheerSeller kNeutralZone{"JingYan", {500'000, 25}, {20, 50}};
constexpr CheerSeller kDungeon{"FuBen", {200'000, 50}, {10, 50}};
// How many inspirations one fight takes.
constexpr int kCheerTimes = 2;

bool InNeutralZone() {
  const Scene* scene = Scene::TryInstance();
  // With no scene yet, the answer is no and the dungeon's prices apply.
  return scene != nullptr && scene->GetSceneId() == COMMON_CONSTS::NEUTRAL_SCENE_ID;
}

const CheerSeller& Seller() { return InNeutralZone() ? kNeutralZone : kDungeon; }

}  // namespace

FuBenCheerView::FuBenCheerView()
    : XuiBaseView({.name = "FuBenCheerView",
                   .title = Lang("FuBen", "CheerTitle"),
                   .config_tab = {{"fuben_ui_cfg", "layout_fuben_cheer"}},
                   .texture_path_list = {"res/xui/fuben.png"}}) {}

void FuBenCheerView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (const Option option : {kCoin, kGold}) {
    // The option's number is part of the node names: kCoin is layout_option1 and toggle_cheer_1,
    // kGold ends in 2.
    OnClick(Format("layout_option%d", static_cast<int>(option)),
            [this, option] { Choose(option); });
    // The toggles only show the choice: their rows take the taps.
    Toggle(Format("toggle_cheer_%d", static_cast<int>(option))).SetTouchEnabled(false);
  }
  OnClick("btn_cheer_me_up", [this] { Inspire(); });
}

void FuBenCheerView::ShowIndexCallBack(int) {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // Every opening starts from coin, whatever was chosen last; this call also fills in the
  // description.
  Choose(kCoin);
}

void FuBenCheerView::Choose(Option option) {
  option_ = option;
  // Sets both toggles each time, so exactly one is on.
  for (const Option each : {kCoin, kGold}) {
    Toggle(Format("toggle_cheer_%d", static_cast<int>(each))).SetOn(each == option);
  }
  const CheerSeller& seller = Seller();
  const bool gold = option == kGold;
  const CheerPrice& price = gold ? seller.gold : seller.coin;
  // The cost is worded first and then placed inside the description as its first argument.
  const std::string cost = Lang(seller.module, gold ? "CostGold" : "CostCoin",
                                CommonDataManager::ConverMoney(price.cost));
  Rich("rich_cheer_desc")
      .Set(Lang(seller.module, "CheerDescription", cost, price.bonus_percent, kCheerTimes));
}

void FuBenCheerView::Inspire() {
  const int is_gold = option_ == kGold ? 1 : 0;
  // Asked again at the tap, so the request follows the scene the player is in now.
  if (InNeutralZone()) {
    dungeon::SendZoneGuwu(is_gold);
  } else {
    dungeon::SendFbGuwu(is_gold);
  }
  // Closes at once, without waiting for an answer.
  Close();
}

}  // namespace corvanth
