#pragma once

namespace corvanth {

// What opens a function, starts a tutorial or plays a cut-scene. Tables hold the numbers.
enum class GuideTriggerType {
  None = 0,
  AcceptTask = 1,
  CommitTask = 2,
  LevelUp = 3,
  ClickUi = 4,
  CanCommintTask = 5,
  OutFb = 6,
  OpenSeverDay = 7,
  Opening = 8,
  Born = 9,
  Field1v1 = 10,
  FuBenPanelResult = 11,
  TianMing = 12,
};

}  // namespace corvanth
