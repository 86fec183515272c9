/*
 * Tests the binary form of a tree of tagged values. SampleTree supplies a tree that is encoded,
 * decoded and compared, and the same bytes are then cut, altered or lengthened to see the decoder
 * refuse them. A refusal shows as an empty result, in several cases with a logged reason that a
 * LogCapture picks up, so the capture must exist before the decode it watches.
 */
#include "maps/TaggedBinary.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

// Mixes text, flag, number, float and bytes with a list holding one filled and one empty object,
// so nesting and empty content are covered as well.
TaggedValue SampleTree() {
    TaggedValue root = TaggedValue::OfObject();
    root.Add("Name", TaggedValue::OfString("Twin"));
    root.Add("Mir", TaggedValue::OfBool(true));
    root.Add("NE", TaggedValue::OfInt(-7));
    root.Add("GT", TaggedValue::OfFloat(0.1f));
    root.Add("Pixels", TaggedValue::OfBytes({0, 255, 9}));
    TaggedValue list = TaggedValue::OfList(TagType::Object);
    TaggedValue item = TaggedValue::OfObject();
    item.Add("x", TaggedValue::OfInt(3));
    list.Items.push_back(item);
    list.Items.push_back(TaggedValue::OfObject());
    root.Add("Cells", list);
    return root;
}

// Fields must come back in the order they were added, since the check below reads the first by
// index.
TEST(TaggedBinary, RoundTripKeepsEveryTypeAndOrder) {
    ByteArray bytes = TaggedBinary::Encode(TaggedBinary::MapMagic, SampleTree());
    std::optional<TaggedValue> back = TaggedBinary::Decode(bytes, TaggedBinary::MapMagic);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Fields.size(), 6u);
    EXPECT_EQ(back->Fields[0].Name, "Name");
    EXPECT_EQ(back->Find("Name")->Text, "Twin");
    EXPECT_TRUE(back->Find("Mir")->Bool);
    EXPECT_EQ(back->Find("NE")->Int, -7);
    // Compared exactly: 0.1f must keep its bits, not just come close.
    EXPECT_EQ(back->Find("GT")->Float, 0.1f);
    EXPECT_EQ(back->Find("Pixels")->Bytes, (ByteArray{0, 255, 9}));
    const TaggedValue* cells = back->Find("Cells");
    ASSERT_EQ(cells->Type, TagType::List);
    ASSERT_EQ(cells->Items.size(), 2u);
    EXPECT_EQ(cells->Items[0].Find("x")->Int, 3);
    EXPECT_EQ(cells->Items[1].Find("x"), nullptr);
    // Encoding the decoded tree again must give identical bytes, which also covers what the checks
    // above do not look at.
    EXPECT_EQ(TaggedBinary::Encode(TaggedBinary::MapMagic, *back), bytes);
}

TEST(TaggedBinary, RefusesWrongMagicAndVersion) {
    ByteArray bytes = TaggedBinary::Encode(TaggedBinary::MapMagic, SampleTree());
    engine::LogCapture log;
    EXPECT_FALSE(TaggedBinary::Decode(bytes, TaggedBinary::PreviewMagic));
    // The version follows the four bytes of the magic, so byte 4 is changed to make it 2.
    bytes[4] = 2;
    EXPECT_FALSE(TaggedBinary::Decode(bytes, TaggedBinary::MapMagic));
    EXPECT_TRUE(log.Contains("unsupported version 2", engine::LogLevel::Error));
}

// Every cut of a valid file, and every single-byte change of it, must decode or fail cleanly.
TEST(TaggedBinary, DamagedFilesFailCleanly) {
    ByteArray bytes = TaggedBinary::Encode(TaggedBinary::MapMagic, SampleTree());
    engine::LogCapture log;
    // Runs from the empty file to one byte short of the whole, and each of these must be refused.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        ByteArray shorter(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(TaggedBinary::Decode(shorter, TaggedBinary::MapMagic)) << "cut at " << cut;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The result is ignored because some changes still give a valid file, for instance 0xFF
        // written over a pixel that is already 255. What counts is that the decoder returns.
        for (std::uint8_t value : {std::uint8_t{0}, std::uint8_t{0x7F}, std::uint8_t{0xFF}}) {
            ByteArray changed = bytes;
            changed[i] = value;
            (void)TaggedBinary::Decode(changed, TaggedBinary::MapMagic);
        }
    }
    // A complete tree followed by one extra byte is refused too.
    ByteArray longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(TaggedBinary::Decode(longer, TaggedBinary::MapMagic));
    EXPECT_TRUE(log.Contains("trailing data"));
}

// The encoder writes both fields named X, and it is the decoder that refuses them.
TEST(TaggedBinary, RefusesRepeatedNamesAndBadValues) {
    engine::LogCapture log;
    TaggedValue twice = TaggedValue::OfObject();
    twice.Add("X", TaggedValue::OfInt(1));
    twice.Add("X", TaggedValue::OfInt(2));
    EXPECT_FALSE(
        TaggedBinary::Decode(TaggedBinary::Encode(TaggedBinary::MapMagic, twice), TaggedBinary::MapMagic));
    EXPECT_TRUE(log.Contains("repeated field \"X\""));

    TaggedValue flag = TaggedValue::OfObject();
    flag.Add("B", TaggedValue::OfBool(true));
    ByteArray bytes = TaggedBinary::Encode(TaggedBinary::MapMagic, flag);
    // The flag is the only field, so its value is the last byte and its type the byte before.
    bytes.back() = 2;  // a bool is 0 or 1
    EXPECT_FALSE(TaggedBinary::Decode(bytes, TaggedBinary::MapMagic));
    // Restored first, so that the next refusal can come only from the type.
    bytes.back() = 1;
    bytes[bytes.size() - 2] = 9;  // no such type
    EXPECT_FALSE(TaggedBinary::Decode(bytes, TaggedBinary::MapMagic));
    EXPECT_TRUE(log.Contains("unknown field type 9"));
}

TEST(TaggedBinary, HugeCountsAreRefusedBeforeAnyAllocation) {
    TaggedValue root = TaggedValue::OfObject();
    root.Add("Pixels", TaggedValue::OfBytes({1, 2}));
    ByteArray bytes = TaggedBinary::Encode(TaggedBinary::PreviewMagic, root);
    // The byte array's length sits just before its two payload bytes.
    std::size_t lengthAt = bytes.size() - 6;
    // Four length bytes and two payload bytes make six from the end. Raising the highest length
    // byte claims 0x7F000002 bytes, over two billion, where two follow.
    bytes[lengthAt + 3] = 0x7F;
    engine::LogCapture log;
    EXPECT_FALSE(TaggedBinary::Decode(bytes, TaggedBinary::PreviewMagic));
}

}  // namespace
