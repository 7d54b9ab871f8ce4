/*
 * Joins the endless realm's entry window, layer panel and record to the network, the bag, the
 * routes and the exit doors. The constructor makes the links. A scene message goes into the record
 * first, and the panel is then redrawn from it. The exit door reads the same record to work out
 * which layer to ask for.
 */
#include "features/dungeons/infinite_hell/infinite_hell_ctrl.h"

#include "features/dungeons/infinite_hell/infinite_hell_task.h"
#include "features/dungeons/infinite_hell/infinite_hell_view.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/guide_module_name.h"
#include "player/items/item_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/scene/place_seams.h"
#include "world/scene/scene_doors.h"

namespace corvanth {

InfiniteHellCtrl::InfiniteHellCtrl()
    : view_(std::make_unique<InfiniteHellView>()),
      task_(std::make_unique<InfiniteHellTask>(data_)) {
  RegisterProtocol(&InfiniteHellCtrl::OnWuJinShenYuSceneInfo);
  RegisterProtocol<CSWuJinShenYuEnterReq>();
  // Ends with the controller, so no item change reaches a panel that is gone.
  scope_ += ItemData::Instance().NotifyDataChangeCallBack(
      [this](const ItemChange& change) { ItemChangeCallBack(change.item_id); });
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::InfiniteHell, [this] { Open(); });
  scope_ += FunOpen::Instance().RegisterRoute(ScenePanelName::kInfiniteHellTask,
                                              [this] { OpenInfiniteHellTask(); });
  scope_ += dungeon::Panels().Register(ScenePanelName::kInfiniteHellTask,
                                       {.open = [this] { OpenInfiniteHellTask(); },
                                        .close = [this] { CloseInfiniteHellTask(); },
                                        .flush = [this] { task_->Flush(); },
                                        .is_open = [this] { return task_->IsOpen(); }});
  // The number that the door action passes is ignored: the layer to ask for comes from the record.
  scope_ += PlaceSeams::Instance().door_actions.Register(DoorType::kEndlessRealmLevel,
                                                         [this](int) { OnExitDoor(); });
  scope_ += Tour::Add(*view_);
  scope_ += Tour::Add(*task_, [this] { OpenInfiniteHellTask(); });
}

// Defaulted here, not in the header, because the unique_ptr members need the full view and panel
// types to delete them.
InfiniteHellCtrl::~InfiniteHellCtrl() = default;

void InfiniteHellCtrl::Open() { view_->Open(); }

void InfiniteHellCtrl::OpenInfiniteHellTask() { task_->Open(); }

void InfiniteHellCtrl::CloseInfiniteHellTask() { task_->Close(); }

void InfiniteHellCtrl::OnWuJinShenYuSceneInfo(const SCWuJinShenYuSceneInfo& info) {
  // Stored before the flush, since the panel draws from data_ and would otherwise show the
  // previous layer.
  data_.SetWuJinShenYuSceneInfo(info);
  if (task_->IsOpen()) task_->Flush();
}

void InfiniteHellCtrl::ItemChangeCallBack(int item_id) {
  const WuJinShenYuOtherRow* other = data_.GetWuJinShenYuOtherCfg();
  // Only the ticket's count appears in the panel, so changes of other items cause no redraw.
  if (other != nullptr && item_id == other->ticket_id) task_->Flush();
}

void InfiniteHellCtrl::OnExitDoor() const {
  // Empty before the first scene message, and then the door sends nothing. From layer 4 the
  // request names layer 5.
  const std::optional<int> layer = data_.GetWuJinShenYuSceneInfo().cur_level;
  if (layer) SendWuJinShenYuEnterReq(*layer + 1);
}

REGISTER_CONTROLLER(InfiniteHellCtrl);

}  // namespace corvanth
