#pragma once

namespace corvanth {

enum class SceneObjType {
  Unknown,
  // A plain spot on the map, with no object to meet there.
  Common = Unknown,

  // Announced by the server.
  Role,
  MainRole,
  Monster,
  FallItem,
  GatherObj,
  ServerEffectObj,
  EventObj,
  DefenseObj,
  BossStoneObj,

  // Made by the client.
  Npc,
  Door,
  Decoration,
  EffectObj,
  Robert,

  // Followers.
  TruckObj,
  PetObj,
  SmallPetObj,
  ShenJiangObj,
  SoulBoyObj,
  JingLingObj,
  MultiMountObj,
  XiaoGuiObj,
};

}  // namespace corvanth
