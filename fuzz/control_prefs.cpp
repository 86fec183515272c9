// Stored control preferences, as a file or a peer gives them: the text is {"F":[...],"B":[...]};
// what applies is captured, applied again and captured to the same pairs.
#include "core/ControlPrefsStored.h"
#include "core/CoreJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Compares pair by pair with exact float equality: the same pairs in another order differ, and so
// does a NaN, even from itself.
bool SameFloats(const std::vector<IntAndFloat>& a, const std::vector<IntAndFloat>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].I != b[i].I || a[i].F != b[i].F) return false;
    return true;
}

// Order counts here too: (1,true),(2,false) does not equal (2,false),(1,true).
bool SameBools(const std::vector<IntAndBool>& a, const std::vector<IntAndBool>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].I != b[i].I || a[i].B != b[i].B) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::optional<engine::Json> json = engine::ParseJson(fuzz::Text(data, size), "control preferences");
    if (!json || !json->is_object()) return 0;
    // The result is ignored because the input may be refused; a missing key just leaves that kind
    // unapplied.
    if (auto floats = json->find("F"); floats != json->end()) StoredControlPrefs::ApplyFloats(*floats);
    if (auto bools = json->find("B"); bools != json->end()) StoredControlPrefs::ApplyBools(*bools);
    // The reference is what is held now, not the input, so refused input still gives something to
    // compare.
    const std::vector<IntAndFloat> floats = StoredControlPrefs::CaptureFloats();
    const std::vector<IntAndBool> bools = StoredControlPrefs::CaptureBools();
    // Captured values must be accepted: unlike with the input, a refusal here is a finding.
    fuzz::Check(StoredControlPrefs::ApplyFloats(engine::ToJsonValue(floats)), "captured floats apply");
    fuzz::Check(StoredControlPrefs::ApplyBools(engine::ToJsonValue(bools)), "captured bools apply");
    // Captured again only after both applies, so bools that disturbed the floats would show too.
    fuzz::Check(SameFloats(StoredControlPrefs::CaptureFloats(), floats), "float preferences round trip");
    fuzz::Check(SameBools(StoredControlPrefs::CaptureBools(), bools), "bool preferences round trip");
    return 0;
}
