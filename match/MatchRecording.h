#pragma once
// A recorded match: the lobby's description at the start of recording and the player number of
// the device that recorded it. The recorded actions join it with the recorder.

#include "match/MatchData.h"

class MatchRecording {
public:
    ::MatchData MatchData;
    int MyPlayerNum = 0;
};
