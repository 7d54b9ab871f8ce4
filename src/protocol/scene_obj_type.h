#pragma once

namespace corvanth {

enum class SceneObjType {
  Unknown,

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
