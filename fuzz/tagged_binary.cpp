// The tagged binary container of legacy maps and previews: what decodes encodes to the same bytes.
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "maps/TaggedBinary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const ByteArray bytes = fuzz::Bytes(data, size);
    for (std::string_view magic : {TaggedBinary::MapMagic, TaggedBinary::PreviewMagic}) {
        if (std::optional<TaggedValue> root = TaggedBinary::Decode(bytes, magic)) {
            const ByteArray written = TaggedBinary::Encode(magic, *root);
            const std::optional<TaggedValue> back = TaggedBinary::Decode(written, magic);
            fuzz::Check(back && TaggedBinary::Encode(magic, *back) == written, "tagged binary round trip");
        }
    }
    return 0;
}
