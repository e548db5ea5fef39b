/*
 * Writes the lesser fields of an entry as a JSON object without its default values, and reads that
 * object back in two ways. FieldsOf names each struct's keys and members once, and the writer and
 * both readers walk that list, so they agree on the keys. Pull reads the written form directly
 * from the bytes and gives up at anything else, while Decode works on a Qt document and puts up
 * with missing and unknown keys. A caller can try DecodeWrittenEntryFields first and turn to
 * DecodeEntryFields when it returns false.
 */
#include "engine/entry/EntryFieldsJson.h"

#include "engine/record/EntryRecord.h"
#include "os/JsonReader.h"
#include "os/JsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <bitset>

namespace {

// Ties a stored key to a pointer to member. Each member type makes a different Field type, which
// is why the lists are tuples and not arrays.
template <typename Owner, typename Member>
struct Field {
    const char* key;
    Member Owner::*member;
};
// Lets both types be deduced from the arguments, so that the lists can say Field{"city",
// &T::city}.
template <typename Owner, typename Member>
Field(const char*, Member Owner::*) -> Field<Owner, Member>;

// The keys of each struct. They are stored, so they never change.

auto FieldsOf(const KVPhoneField&)
{
    using T = KVPhoneField;
    // The argument serves only to choose the overload; its value is never read.
    return std::tuple{Field{"country", &T::countryCode}, Field{"area", &T::areaCode}, Field{"number", &T::localNumber},
                      Field{"extension", &T::extension}, Field{"label", &T::label},   Field{"dialCode", &T::dialCode},
                      Field{"card", &T::callingCard}};
}

auto FieldsOf(const PostalAddress&)
{
    using T = PostalAddress;
    return std::tuple{Field{"lines", &T::lines}, Field{"city", &T::city}, Field{"state", &T::state},
                      Field{"zip", &T::zip}, Field{"country", &T::country}};
}

auto FieldsOf(const EmailField&)
{
    return std::tuple{Field{"label", &EmailField::label}, Field{"address", &EmailField::address}};
}

auto FieldsOf(const AddressFields&)
{
    using T = AddressFields;
    return std::tuple{
        Field{"last", &T::lastName},         Field{"first", &T::firstName},   Field{"initial", &T::initial},
        Field{"salutation", &T::salutation}, Field{"nickname", &T::nickname}, Field{"jobTitle", &T::jobTitle},
        Field{"company", &T::company},       Field{"work", &T::work},         Field{"home", &T::home},
        Field{"phones", &T::phones},         Field{"emails", &T::emails},     Field{"format", &T::format}};
}

auto FieldsOf(const CallFields&)
{
    return std::tuple{Field{"name", &CallFields::name}, Field{"phone", &CallFields::phone}};
}

auto FieldsOf(const ExpenseFields&)
{
    using T = ExpenseFields;
    return std::tuple{Field{"location", &T::location}, Field{"with", &T::with}, Field{"purpose", &T::purpose},
                      Field{"mileage", &T::mileage}, Field{"rate", &T::rate}};
}

auto FieldsOf(const TaskTiming&)
{
    using T = TaskTiming;
    return std::tuple{Field{"startedOn", &T::startedOn}, Field{"base", &T::elapsedBase},
                      Field{"extra", &T::elapsedExtra}, Field{"off", &T::timerOff}};
}

auto FieldsOf(const NoteLayout&)
{
    using T = NoteLayout;
    return std::tuple{Field{"count", &T::count}, Field{"tab", &T::tabWidth}, Field{"wrap", &T::wrapWidth}};
}

auto FieldsOf(const OXAttachment&)
{
    using T = OXAttachment;
    return std::tuple{Field{"file", &T::file}, Field{"start", &T::start}, Field{"parameters", &T::parameters}};
}

auto FieldsOf(const EntryRecord&)
{
    using T = EntryRecord;
    // A field may be added under a new key: texts stored without that key leave the member at its
    // default.
    return std::tuple{Field{"layout", &T::layout},       Field{"title", &T::title},
                      Field{"address", &T::address},     Field{"call", &T::call},
                      Field{"expense", &T::expense},     Field{"timing", &T::timing},
                      Field{"custom", &T::customFields}, Field{"attachments", &T::attachments}};
}

// The visitor gets a pointer to member, not a value, so it can apply the same field to several
// objects, as Encode does to compare with an empty one. It must be generic, since the member types
// differ.
template <typename Struct, typename Visitor>
void ForEachField(const Struct& value, Visitor visit)
{
    std::apply([&](auto... fields) { (visit(QLatin1StringView(fields.key), fields.member), ...); }, FieldsOf(value));
}

// The order of the branches matters. QString is also a range and would be written as a list of
// characters, and bool is also arithmetic and would be written as a number.
template <typename Value>
void Encode(JsonWriter& json, const Value& value)
{
    if constexpr (std::is_same_v<Value, PackedDateTime>) {
        json.Value(qint64{value.Raw()});
    } else if constexpr (std::is_same_v<Value, QString>) {
        json.Value(QStringView(value));
    } else if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, double>) {
        json.Value(value);
    } else if constexpr (std::is_arithmetic_v<Value>) {
        json.Value(qint64{value});
    } else if constexpr (std::ranges::range<Value>) {
        json.BeginArray();
        // Empty elements are written too, as {} for a struct, so that those after them keep their
        // index.
        for (const auto& element : value)
            Encode(json, element);
        json.EndArray();
    } else {
        // A field equal to this default is left out: a record with nothing but the title "Lunch"
        // becomes {"title":"Lunch"}. Changing a default in a struct therefore changes what texts
        // already stored mean.
        static const Value empty{};
        json.BeginObject();
        ForEachField(value, [&](QLatin1StringView key, auto member) {
            if (value.*member != empty.*member) {
                json.Key(key);
                Encode(json, value.*member);
            }
        });
        json.EndObject();
    }
}

template <typename Value>
void Decode(const QJsonValue& json, Value& value)
{
    // A key that was left out arrives as undefined and leaves the member alone, which gives the
    // default only if the record was empty to begin with.
    if (json.isUndefined())
        return;
    if constexpr (std::is_same_v<Value, PackedDateTime>) {
        value = PackedDateTime::FromRaw(static_cast<std::uint32_t>(json.toInteger()));
    } else if constexpr (std::is_same_v<Value, QString>) {
        value = json.toString();
    } else if constexpr (std::is_same_v<Value, bool>) {
        value = json.toBool();
    } else if constexpr (std::is_same_v<Value, int>) {
        value = json.toInt();
    } else if constexpr (std::ranges::range<Value>) {
        const QJsonArray array = json.toArray();
        // A list that can grow takes the length of the array; one of fixed size keeps its own.
        if constexpr (requires { value.resize(0); })
            value.resize(array.size());
        // The list's size sets the bound. Reading past the end of a shorter array gives undefined,
        // which leaves the element as it is, and surplus elements of a longer one are dropped.
        for (qsizetype index = 0; index < std::ssize(value); ++index)
            Decode(array.at(index), value[index]);
    } else {
        const QJsonObject object = json.toObject();
        // Only known keys are looked up, so unknown ones are passed over without an error.
        ForEachField(value, [&](QLatin1StringView key, auto member) { Decode(object.value(key), value.*member); });
    }
}

/// The counterpart of Decode over the text itself, for the forms that JsonReader takes. Each struct's keys may come
/// in any order, each at most once; an unknown key, or a list longer than its fixed size, is left to the other decoder.
template <typename List>
bool PullList(JsonReader& json, List& list);
template <typename Struct>
bool PullStruct(JsonReader& json, Struct& value);

// The branches follow those of Decode, so that both give the same value for a text that both
// accept. On false the value may be half filled, and DecodeWrittenEntryFields clears it.
template <typename Value>
bool Pull(JsonReader& json, Value& value)
{
    if constexpr (std::is_same_v<Value, PackedDateTime>) {
        qint64 raw = 0;
        if (!json.ReadInteger(raw))
            return false;
        value = PackedDateTime::FromRaw(static_cast<std::uint32_t>(raw));
        return true;
    } else if constexpr (std::is_same_v<Value, QString>) {
        return json.ReadString(value);
    } else if constexpr (std::is_same_v<Value, bool>) {
        return json.ReadBool(value);
    } else if constexpr (std::is_same_v<Value, int>) {
        qint64 number = 0;
        // The cast finds numbers that do not fit an int: 3000000000 would turn into -1294967296,
        // so it is refused.
        if (!json.ReadInteger(number) || number != static_cast<int>(number))
            return json.Fail();
        value = static_cast<int>(number);
        return true;
    } else if constexpr (std::ranges::range<Value>) {
        return PullList(json, value);
    } else {
        return PullStruct(json, value);
    }
}

template <typename List>
bool PullList(JsonReader& json, List& list)
{
    constexpr bool resizable = requires
    {
        list.resize(0);
    };
    if (!json.Expect('['))
        return false;
    if (json.Take(']'))
        return true;
    // Elements are appended but addressed from index 0, so a list that can grow has to be empty at
    // the start.
    qsizetype index = 0;
    do {
        if constexpr (resizable) {
            list.emplace_back();
        } else if (index >= std::ssize(list)) {
            // Decode would drop the surplus element; here the whole text is refused and left to
            // it.
            return json.Fail();
        }
        if (!Pull(json, list[index++]))
            return false;
    } while (json.Take(','));
    return json.Expect(']');
}

template <typename Struct>
bool PullStruct(JsonReader& json, Struct& value)
{
    if (!json.Expect('{'))
        return false;
    if (json.Take('}'))
        return true;
    // One bit for each field, by its position in the list. The call inside decltype is not
    // evaluated.
    std::bitset<std::tuple_size_v<decltype(FieldsOf(value))>> seen;
    do {
        QByteArrayView key;
        if (!json.ReadKey(key))
            return false;
        int index = 0;
        bool known = false;
        // The walk cannot be cut short, so known keeps the remaining fields from being compared
        // once the key has been found and its value read.
        ForEachField(value, [&](QLatin1StringView name, auto member) {
            if (!known && key == QByteArrayView(name.data(), name.size())) {
                // A repeated key is refused before its value is read. known also stays false when
                // the value itself cannot be read, so the test after the walk covers unknown keys,
                // repeated keys and bad values alike.
                known = !seen.test(index) && Pull(json, value.*member);
                seen.set(index);
            }
            ++index;
        });
        if (!known)
            return json.Fail();
    } while (json.Take(','));
    return json.Expect('}');
}

} // namespace

QByteArray EncodeEntryFields(const EntryRecord& record)
{
    JsonWriter json;
    Encode(json, record);
    return json.Take();
}

bool DecodeEntryFields(QByteArrayView json, EntryRecord& record)
{
    // Most schedule items and tasks have none of these fields.
    if (json == QByteArrayView("{}"))
        return true;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray());
    DecodeEntryFields(document.object(), record);
    // Text that is not an object yields an empty one above, so the record is unchanged when this
    // returns false.
    return document.isObject();
}

bool DecodeWrittenEntryFields(QByteArrayView json, EntryRecord& record)
{
    JsonReader reader(json);
    // Without the check for the end, text following a complete object would go unnoticed.
    if (Pull(reader, record) && reader.AtEnd())
        return true;
    // A failed read may have filled some fields already. They must be emptied, or the other
    // decoder would keep them wherever its text lacks the key. The header and the note are not in
    // the list and stay as they are.
    static const EntryRecord empty;
    ForEachField(record, [&](QLatin1StringView, auto member) { record.*member = empty.*member; });
    return false;
}

void DecodeEntryFields(const QJsonObject& json, EntryRecord& record)
{
    Decode(QJsonValue(json), record);
}
