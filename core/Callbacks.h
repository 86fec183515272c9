#pragma once
// The callback types the game passes around: no argument, an int, a string, a bool or a direction.

#include <functional>
#include <string>

#include "core/Direction.h"

using EmptyCallback = std::function<void()>;
using EmptyDelegate = std::function<void()>;
using MyDel = std::function<void()>;
using IntDel = std::function<void(int)>;
using IntDelegate = std::function<void(int)>;
using StringDel = std::function<void(const std::string&)>;
using BoolDelegate = std::function<void(bool)>;
using DirectionDel = std::function<void(Direction)>;
