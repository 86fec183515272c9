#pragma once
// The record a host keeps on the backend for its pending match: whether its game is in progress
// and which built-in map it plays, read by the custom-match browser.

#include <functional>
#include <string>

#include "online/BackendTypes.h"

using MyPendingMatchInfoDel = std::function<void(bool inprogress, int mapnum, const PendingMatch& match)>;

struct PendingMatchDataRedis {
    PendingMatchDataRedis() = delete;

    static void SetPendingMatchData(const std::string& mypendingmatchID, bool matchinprogress, int mapnum);
    // del hears nothing when the record cannot be read.
    static void GetPendingMatchData(const std::string& mypendingmatchID, MyPendingMatchInfoDel del,
                                    const PendingMatch& match);
};
