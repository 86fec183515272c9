#pragma once
// The lobby's three kinds of map choice, one tab each.

enum class MapTabs : int { Default = 0, Procedural = 1, Custom = 2 };
