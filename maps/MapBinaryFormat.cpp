/*
 * Turns a map record into a tree of tagged values and back, with VisitFields naming the fields for
 * both directions. FieldWriter and FieldReader offer the same set of methods, so one field list
 * serves writing and reading and the two cannot drift apart. Nested records and lists start a new
 * visitor on the inner value and call VisitFields again. While reading, all visitors share one
 * error text; once it is filled, later fields are left alone and Read gives null instead of a
 * partly filled map.
 */
#include "maps/MapBinaryFormat.h"

#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "maps/MapRecordFields.h"
#include "maps/MapSerializer.h"

namespace {

// The write side of VisitFields. Its methods must keep the names and parameter order of
// FieldReader, since the same field list calls both.
class FieldWriter {
public:
    explicit FieldWriter(TaggedValue& object) : object_(object) {}

    // The unnamed limits are accepted only to match the reader's signature; the writer does not
    // check them.
    void Int(const char* key, int value, int = INT_MIN, int = INT_MAX) {
        object_.Add(key, TaggedValue::OfInt(value));
    }
    void Bool(const char* key, bool value) { object_.Add(key, TaggedValue::OfBool(value)); }
    void Float(const char* key, float value) { object_.Add(key, TaggedValue::OfFloat(value)); }
    void String(const char* key, const std::string& value) { object_.Add(key, TaggedValue::OfString(value)); }
    template <class E>
    void Enum(const char* key, E value, E) {
        Int(key, static_cast<int>(value));
    }
    // An empty optional writes no key at all, so that reading it back leaves it empty instead of
    // giving 0.
    void Legacy(const char* key, const std::optional<int>& value, int = INT_MIN, int = INT_MAX) {
        if (value) Int(key, *value);
    }
    template <class R>
    void Object(const char* key, const R& record) {
        object_.Add(key, Encode(record));
    }
    template <class R>
    void List(const char* key, const std::vector<R>& records) {
        TaggedValue list = TaggedValue::OfList(TagType::Object);
        for (const R& record : records) list.Items.push_back(Encode(record));
        object_.Add(key, std::move(list));
    }

    template <class R>
    static TaggedValue Encode(const R& record) {
        TaggedValue object = TaggedValue::OfObject();
        // The writer holds a reference to this object, so the fields land in the value that is
        // returned.
        FieldWriter w(object);
        VisitFields(w, record);
        return object;
    }

private:
    TaggedValue& object_;
};

// Keeps the first fault, with the path of the field, in the shared error text.
class FieldReader {
public:
    FieldReader(const TaggedValue& object, std::string& error, std::string path)
        : object_(object), error_(error), path_(std::move(path)) {}

    // An absent key leaves the value as it was, which is how a new record's defaults survive. The
    // limits are inclusive, and a number outside them is not stored.
    void Int(const char* key, int& value, int lo = INT_MIN, int hi = INT_MAX) {
        if (const TaggedValue* v = Find(key, TagType::Int)) {
            if (v->Int < lo || v->Int > hi) return Fail(key, std::to_string(v->Int) + " out of range");
            value = v->Int;
        }
    }
    void Bool(const char* key, bool& value) {
        if (const TaggedValue* v = Find(key, TagType::Bool)) value = v->Bool;
    }
    void Float(const char* key, float& value) {
        if (const TaggedValue* v = Find(key, TagType::Float)) {
            // A NaN or infinity has the right type but would spoil later arithmetic, so it refuses
            // the file.
            if (!std::isfinite(v->Float)) return Fail(key, "not a finite number");
            value = v->Float;
        }
    }
    void String(const char* key, std::string& value) {
        if (const TaggedValue* v = Find(key, TagType::String)) value = v->Text;
    }
    template <class E>
    void Enum(const char* key, E& value, E largest) {
        // Starts from the present value so that an absent or refused field casts back to it. The
        // range is checked on the integer, before the cast: with a largest value of 3, a stored 4
        // is a fault.
        int n = static_cast<int>(value);
        Int(key, n, 0, static_cast<int>(largest));
        value = static_cast<E>(n);
    }
    void Legacy(const char* key, std::optional<int>& value, int lo = INT_MIN, int hi = INT_MAX) {
        // Looks for the key first, because Int cannot tell an absent field from a stored 0.
        if (!Find(key, TagType::Int)) return;
        int n = 0;
        Int(key, n, lo, hi);
        // After a range fault n is still 0, which must not pass for a value from the file.
        if (error_.empty()) value = n;
    }
    template <class R>
    void Object(const char* key, R& record) {
        if (const TaggedValue* v = Find(key, TagType::Object)) {
            FieldReader sub(*v, error_, path_ + key + ".");
            VisitFields(sub, record);
        }
    }
    template <class R>
    void List(const char* key, std::vector<R>& records) {
        const TaggedValue* v = Find(key, TagType::List);
        if (!v) return;
        if (v->ItemType != TagType::Object) return Fail(key, "not a list of records");
        // The count is checked before any record is built, so an oversized list costs no further
        // work. Exactly MaxMapListRecords is still accepted.
        if (v->Items.size() > MaxMapListRecords)
            return Fail(key, "more than " + std::to_string(MaxMapListRecords) + " records");
        // Records gather in a separate list that replaces the target only when all were read, so a
        // fault leaves the target unchanged.
        std::vector<R> read;
        for (std::size_t i = 0; i < v->Items.size() && error_.empty(); ++i) {
            R record{};
            // The path grows with each level: the fourth record under the key "Pipes" reports its
            // faults as "Pipes[3]." and the field name.
            FieldReader sub(v->Items[i], error_, path_ + key + "[" + std::to_string(i) + "].");
            VisitFields(sub, record);
            read.push_back(std::move(record));
        }
        if (error_.empty()) records = std::move(read);
    }

private:
    // The field when present with the expected type; a present field of another type is a fault.
    const TaggedValue* Find(const char* key, TagType expected) {
        // After the first fault each lookup gives null, so the remaining visits change nothing and
        // the first reason is kept.
        if (!error_.empty()) return nullptr;
        const TaggedValue* v = object_.Find(key);
        if (v && v->Type != expected) {
            Fail(key, "wrong type");
            return nullptr;
        }
        return v;
    }
    void Fail(const char* key, const std::string& why) {
        if (error_.empty()) error_ = path_ + key + ": " + why;
    }

    const TaggedValue& object_;
    std::string& error_;
    std::string path_;
};

}  // namespace

ByteArray MapBinaryFormat::Write(const MapData& map) {
    return TaggedBinary::Encode(TaggedBinary::MapMagic, FieldWriter::Encode(map));
}

std::shared_ptr<MapData> MapBinaryFormat::Read(const ByteArray& bytes, std::string_view source) {
    const std::string what = MapSerializer::FailureText + " " + std::string(source);
    std::optional<TaggedValue> root = TaggedBinary::Decode(bytes, TaggedBinary::MapMagic);
    if (!root) {
        engine::Log::Error(what + ": not a readable map file");
        return nullptr;
    }
    auto map = std::make_shared<MapData>();
    std::string error;
    FieldReader reader(*root, error, "");
    VisitFields(reader, *map);
    // Checks on the record as a whole run only after every field was read without a fault.
    if (error.empty()) error = MapSerializer::FindFault(*map);
    if (!error.empty()) {
        engine::Log::Error(what + ": " + error);
        return nullptr;
    }
    return map;
}
