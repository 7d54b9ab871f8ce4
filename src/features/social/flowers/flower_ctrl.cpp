/*
 * Sends flower gifts and handles the server's news of gifts given. A gift is stored in data_
 * first, then the pop-up opens if this role received it, and the rain for its kind plays last. The
 * pop-up reads the gift back through Data(), so data_ must be set before it is flushed. The send
 * window is opened either without a receiver or aimed at one role.
 */
#include "features/social/flowers/flower_ctrl.h"

#include "base/text.h"
#include "features/social/flowers/flower_views.h"
#include "framework/constants/guide_module_name.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/effects/particle_effect_sys.h"
#include "world/effects/particle_effects.h"

namespace corvanth {
namespace {

constexpr int kOwnRain = FLOWER::FLOWER_START_ID + 1;
constexpr int kRedRain = FLOWER::FLOWER_START_ID + 2;
constexpr int kBlueRain = FLOWER::FLOWER_START_ID + 3;

}  // namespace

FlowerCtrl::FlowerCtrl()
    : view_(std::make_unique<FlowerView>()), back_view_(std::make_unique<FlowerBackView>()) {
  RegisterProtocol<CSGiveFlower>();
  RegisterProtocol(&FlowerCtrl::OnGiveFlowerHandler);
  // A route that names a role in its parameter aims the window at that role.
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Flower, [this](std::optional<int>, const RouteParams& params) {
        const std::optional<int64_t> role_id = ParseInt64(params.open_param);
        // A parameter that is no number, or not above zero, names no role, and the route falls
        // through to the plain window with its item.
        if (role_id && *role_id > 0) return OpenSendFlowerView(*role_id, params.to_ui_param);
        Open(params.item_id);
      });
  scope_ += Tour::Add(*view_, [this] { Open(); });
  scope_ += Tour::Add(*back_view_, [this] {
    data_ = {.from_name = "Linnet", .from_uid = 1, .item_id = kRedRain};
    back_view_->Onopen();
    back_view_->Flush();
  });
}

// Defined here, where the two window types are complete, because the header only declares them and
// unique_ptr needs the full type to delete.
FlowerCtrl::~FlowerCtrl() = default;

void FlowerCtrl::Open(std::optional<int> item_id) {
  if (!view_->IsOpen()) view_->Open();
  // Clears the receiver left from an earlier opening, so a gift cannot go to the previous choice
  // by mistake.
  view_->SetAccepter(std::nullopt);
  if (item_id) view_->SelectFlowerItemByItemId(*item_id);
}

void FlowerCtrl::OpenSendFlowerView(int64_t role_id, std::string role_name) {
  if (!view_->IsOpen()) view_->Open();
  view_->SetAccepter(FlowerReceiver{role_id, std::move(role_name)});
}

void FlowerCtrl::SendGiveFlower(int grid_index, int item_id, int64_t target_uid) {
  Send(CSGiveFlower{.grid_index = grid_index, .item_id = item_id, .target_uid = target_uid});
}

void FlowerCtrl::OnGiveFlowerHandler(const SCGiveFlower& gift) {
  data_ = gift;
  const int64_t me = RoleData::Vo().role_id;
  if (gift.target_uid == me) {
    back_view_->Onopen();
    back_view_->Flush();
  }
  ParticleEffectSys& effects = ParticleEffectSys::Instance();
  const bool is_party = gift.target_uid == me || gift.from_uid == me;
  // This kind rains only for giver and receiver, while the two below rain on every client that
  // gets the message. It shares the red effect with kRedRain.
  if (gift.item_id == kOwnRain && is_party) effects.ReplayEffect(Effect_Red_Flower);
  if (gift.item_id == kRedRain) effects.ReplayEffect(Effect_Red_Flower);
  if (gift.item_id == kBlueRain) effects.ReplayEffect(Effect_Blue_Flower);
}

REGISTER_CONTROLLER(FlowerCtrl);

}  // namespace corvanth
