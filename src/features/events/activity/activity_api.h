#pragma once

namespace corvanth {

class DailyActivityProtocols;
struct DailyActShowRow;

// What the activity controller shows other features: its requests, its entry windows and the
// daily activities' records. Requests and windows do nothing while no controller runs.
namespace activities {

// In the registry's room, whatever room is asked for.
void SendActivityEnterReq(int activity_type, int room_index = 0);
void SendActivityRoomStatusReq(int activity_type);
// The activity's entry point: the hall's card (`is_pop`) or the hall itself, its own window, or
// the router string of its row.
void OpenPopView(int activity_type, bool is_pop = false);
// The description of the beast plaza or the tower of demons, with this row.
void OpenActDescView(const DailyActShowRow& row);
// Whether the opening event runs, by the server's last word on it.
bool IsOpenServerOpen();
// The messages of the daily activities, their records and signals; null while no controller runs.
DailyActivityProtocols* Daily();

}  // namespace activities
}  // namespace corvanth
