#pragma once

#include "features/growth/riding/mount_data.h"
#include "framework/base_controller.h"
#include "protocol/mount.h"

namespace corvanth {

// Riding: when to ask the server to put the main role on or off its mounts and into or out of the
// air. The server decides; the mount lines' info messages tell the outcome, and UpdateMountFlag
// derives the riding flag from them. Also the requests of the older mount growth.
class MountCtrl : public BaseController, public Singleton<MountCtrl> {
 public:
  MountCtrl();
  ~MountCtrl() override;

  MountData& Data() { return data_; }

  // A swipe across the world, with its direction number.
  void OnLineGesture(int direction);
  // Guarded: nothing during a mount change, nor for the flag that holds already unless the role
  // shares a two-rider mount, nor a mount during a cut-scene.
  void SendMountGoonReq(int flag);
  // A skill was cast: the riding mount gives way to the fight mount.
  void MainRoleStartAtk();
  // Struck in the hot spring's water.
  void MainRoleWaterAtk();
  // Off every mount and out of the air.
  void AllDownMount();
  // 1 flies, 0 lands.
  void SendFlyModelReq(int mode);
  bool IsActive() const;
  bool IfCanFly() const { return IsActive(); }
  void OnLoadingComplete() { UpdateMountFlag(); }
  // From the last riding-mount and fight-mount infos; the riding mount wins.
  void UpdateMountFlag();

  void SendUppGradeReq(int auto_buy, bool repeat);
  void SendMountAddFlyUpLevel(int auto_buy, bool repeat);
  void SendQiBingUppReq(int auto_buy, bool repeat);
  static void SendUppLevelReq() { Send(CSMountUplevel{}); }
  static void SendUseMountImageReq(int image_id) { Send(CSUseMountImage{image_id}); }
  static void SendClearCDReq() { Send(CSMountClearUplevelCD{}); }
  static void SendChangeMountFlyUpImage(int image_id) { Send(CSMountUseFlyUpImage{image_id}); }
  static void SendMountUplevelEquip(int equip_index, int auto_buy) {
    Send(CSMountUplevelEquip{equip_index, auto_buy});
  }

  // The server's word on the older growth changes nothing here.
  void OnUppGradeOptResult(int) {}
  void OnUppFlyupResult(int) {}
  void OnUppQiBingOptResult(int) {}

 private:
  void PlugIntoScene();
  void PlugIntoGuidance();
  void OnSceneEntered(int scene_id);
  void SendFightGoonMount(bool on);
  bool CanLandHere() const;

  MountData data_;
};

}  // namespace corvanth
