/*
 * Measures the screen's height in inches once at start and keeps the resulting ratio in a static
 * that other touch code reads.
 */
#include "input/touch/DPIManager.h"

#include "core/services/FrontEndServices.h"
#include "engine/Input.h"
#include "engine/Screen.h"

namespace {
#if defined(__ANDROID__)
constexpr bool kOnPhone = true;
#else
constexpr bool kOnPhone = false;
#endif
}  // namespace

void DPIManager::Start() {
    TouchDistanceRatio = 1;
    if (kOnPhone) MeasureScreen(engine::Input::dpi(), engine::Screen::height());
}

void DPIManager::MeasureScreen(float dotsPerInch, int heightPixels) {
    TouchDistanceRatio = 1;
    // Written as a negated range so that NaN is refused as well.
    if (!(dotsPerInch > 0 && dotsPerInch <= 2000)) return;
    ThisPhonesHeightInInches = static_cast<float>(heightPixels) / dotsPerInch;
    if (ThisPhonesHeightInInches <= 0) return;
    // A height of 1440 pixels at 400 dots per inch is 3.6 inches, giving about 0.69.
    TouchDistanceRatio = MyScreensHeightInInches / ThisPhonesHeightInInches;
    FrontEnd().SetDebugText("height inches: " + std::to_string(ThisPhonesHeightInInches));
    FrontEnd().AppendDebugText("Touch Ratio: " + std::to_string(TouchDistanceRatio));
}
