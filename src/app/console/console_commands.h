#pragma once

// The console's commands, by what they drive. Each function registers its group.

namespace corvanth {

class ClientCmdCtrl;

void AddChatCommands(ClientCmdCtrl& console);
void AddDailyCommands(ClientCmdCtrl& console);
void AddGuidanceCommands(ClientCmdCtrl& console);
void AddInspectionCommands(ClientCmdCtrl& console);
void AddMemoryCommands(ClientCmdCtrl& console);
void AddParticleCommands(ClientCmdCtrl& console);
void AddRidingCommands(ClientCmdCtrl& console);
void AddServerCommands(ClientCmdCtrl& console);
void AddWorldCommands(ClientCmdCtrl& console);

}  // namespace corvanth
