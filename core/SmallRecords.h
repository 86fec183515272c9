#pragma once
// Small value holders shared by the control-preference tables, the stored control preferences,
// the match camera and weighted random choices.

#include <vector>

// One boolean control preference in the stored record: key and value.
struct IntAndBool {
    int I = 0;
    bool B = false;
};

// One float control preference in the stored record: key and value.
struct IntAndFloat {
    int I = 0;
    float F = 0;
};

// The allowed values of a whole-number control preference.
struct IntOptions {
    std::vector<int> Options;
};

// A float control preference: its slider range, its value and its reset value.
struct MinMaxCurrentDefault {
    float Min = 0;
    float Max = 0;
    float Current = 0;
    float Default = 0;

    MinMaxCurrentDefault() = default;
    MinMaxCurrentDefault(float min, float max, float current, float defaultval)
        : Min(min), Max(max), Current(current), Default(defaultval) {}
};

// A boolean control preference: its value and its reset value.
struct CurrentDefaultBool {
    bool Current = false;
    bool Default = false;

    CurrentDefaultBool() = default;
    CurrentDefaultBool(bool current, bool defaultval) : Current(current), Default(defaultval) {}
};

struct MinAndMax {
    float Min = 0;
    float Max = 0;

    float Diff() const { return Max - Min; }
};

// One option of a weighted random choice (Chooser::Choose).
struct Choice {
    int EnumValue = 0;
    int Chances = 0;

    Choice() = default;
    Choice(int enumValue, int chances) : EnumValue(enumValue), Chances(chances) {}
};
