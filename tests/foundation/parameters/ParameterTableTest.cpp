/*
 * Checks tables that declare each field of a record once and use that declaration both to store
 * the field and to edit it. One path runs from a table through a RecordCoder to JSON and back; the
 * other turns declarations into rows whose controls read and write a record. Sample covers the
 * kinds of field and option, and its two Waves share one table under different suffixes. Rows find
 * their record's type at run time, so a record of another type is refused.
 */
#include "Penloom/foundation/parameters/ParameterTable.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

namespace penloom {

enum class Finish { matte, gloss };
constexpr auto caseNames(Finish) {
    return platform::nameTable("matte", "gloss");
}
// Gives the labels of the menu options, while `caseNames` gives the text that is stored.
std::string displayName(Finish finish) {
    return finish == Finish::matte ? "Matte" : "Gloss";
}

namespace {

using platform::JsonReader;
using platform::JsonValue;
using Row = ParameterDescriptor;
using testing::ElementsAre;

struct Wave {
    double amplitude = 1;
    int count = 2;
    bool operator==(const Wave&) const = default;
};

struct Base {
    double width = 0.5;
    bool operator==(const Base&) const = default;
};

struct Sample : Base {
    int count = 3;
    // Has one decimal more than the table keeps, so a stored and reread angle shows its rounding
    // to 12.35.
    double angle = 12.345;
    double knob = 0;
    bool closed = false;
    Finish finish = Finish::matte;
    double spin = 0;
    std::optional<std::int64_t> seed;
    Wave first;
    Wave second;
    bool operator==(const Sample&) const = default;
};

// The member belongs to Base but the declaration is for Sample. It must stay above `kTable`, which
// copies it during initialization.
const Parameter<Sample> kWidth =
    parameter("width", &Base::width, Decimals{1}, "Inspector.Pattern.countLabel", Range{0.1, 5});

// A label gives a field a row, and a ParameterSet moves that row out of the default list. "spin"
// and "seed" have no label and are only stored; "knob" is the reverse, with a row but no key in
// the JSON.
const ParameterTable<Sample> kTable{
    kWidth,
    parameter("count", &Sample::count, "no.such.Label", Range{1, 9}, ParameterSet::design,
              DisplayValue{[](const Sample& sample) { return std::to_string(sample.count * 2); }}),
    parameter("angle", &Sample::angle, Decimals{2}, Fallback{90.0}, "Inspector.Pattern.countLabel", Range{0, 360},
              ParameterSet::formula),
    parameter("knob", &Sample::knob, NotStored{}, "Inspector.Pattern.countLabel", Range{0, 1}, NumberFormat{3, "°"},
              ParameterSet::design, VisibleWhen{[](const Sample& sample) { return sample.closed; }}),
    parameter("closed", &Sample::closed, "Inspector.Pattern.countLabel"),
    parameter("finish", &Sample::finish, Menu{}, "Inspector.Pattern.countLabel"),
    parameter("spin", &Sample::spin, OmittedAt{0.0}),
    parameter("seed", &Sample::seed),
};

const ParameterTable<Wave> kWaveTable{
    parameter("amplitude", &Wave::amplitude, Decimals{0}, "Inspector.Pattern.countLabel", Range{0, 10}),
    parameter("count", &Wave::count),
};

// Copies the members except `key`; a name that is not there gives an equal copy.
JsonValue without(const JsonValue& json, std::string_view key) {
    JsonValue result = JsonValue::object();
    for (const auto& [name, value] : JsonReader(json).members())
        if (name != key)
            result.set(name, value.as<JsonValue>());
    return result;
}

// Takes a copy because coding needs a record it can change, even when it writes. The suffixes turn
// "amplitude" into "amplitude1" and "amplitude2", so both waves fit into one flat object.
JsonValue encodedSample(Sample sample) {
    JsonValue json = JsonValue::object();
    RecordCoder coder(&json);
    kTable.code(coder, sample);
    kWaveTable.code(coder, sample.first, "1");
    kWaveTable.code(coder, sample.second, "2");
    return json;
}

Sample decodedSample(const JsonValue& json) {
    Sample sample;
    // Going through text and back makes the numbers pass through their written form, as they would
    // in a file.
    const JsonValue stored = JsonValue::parse(json.dump());
    const JsonReader reader(stored);
    RecordCoder coder(reader);
    kTable.code(coder, sample);
    kWaveTable.code(coder, sample.first, "1");
    // Only the second wave is read leniently: its missing keys keep the value in `sample`, while a
    // key missing from the first wave is an error.
    RecordCoder lenient = coder.keepingMissingFields();
    kWaveTable.code(lenient, sample.second, "2");
    return sample;
}

TEST(ParameterTableTest, CodesEachDeclaredKeyInBothDirections) {
    Sample sample;
    sample.first.amplitude = 2.6;
    sample.seed = 7;
    const JsonValue json = encodedSample(sample);
    // 2.6 at no decimals becomes 3.0. "knob" is not stored, and "spin" is left out because it is
    // 0.
    EXPECT_EQ(json.dump(), JsonValue::parse(R"({"amplitude1": 3.0, "amplitude2": 1.0, "angle": 12.35, "closed": false,
        "count": 3, "count1": 2, "count2": 2, "finish": "matte", "seed": 7, "width": 0.5})")
                               .dump());

    Sample expected = sample;
    expected.first.amplitude = 3;
    expected.angle = 12.35;
    EXPECT_EQ(decodedSample(json), expected);
}

TEST(ParameterTableTest, MissingKeysFollowTheirDeclaration) {
    // A missing angle becomes its fallback 90, not the 12.345 that a new Sample has, and
    // "amplitude2" keeps its 1.
    const Sample reread = decodedSample(without(without(encodedSample(Sample{}), "angle"), "amplitude2"));
    EXPECT_EQ(reread.angle, 90);
    EXPECT_EQ(reread.second.amplitude, 1);
    EXPECT_FALSE(reread.seed);

    Sample spinning;
    spinning.spin = 0.25;
    EXPECT_EQ(decodedSample(encodedSample(spinning)).spin, 0.25);

    for (const char* required : {"width", "count", "closed", "finish", "amplitude1"}) {
        EXPECT_THROW(decodedSample(without(encodedSample(Sample{}), required)), platform::JsonError) << required;
    }
}

TEST(ParameterTableTest, RowsFollowTheFieldsTypesAndTheirSets) {
    const auto ids = [](const ParameterDescriptors& rows) {
        std::vector<std::string> list;
        for (const Row& row : rows)
            list.push_back(row.id);
        return list;
    };
    // Without an argument, only rows declared without a set are listed, in the order of the table.
    EXPECT_THAT(ids(kTable.rows()), ElementsAre("width", "closed", "finish"));
    EXPECT_THAT(ids(kTable.rows(ParameterSet::design)), ElementsAre("count", "knob"));
    EXPECT_THAT(ids(kTable.rows(ParameterSet::formula)), ElementsAre("angle"));

    Sample sample;
    const auto width = std::get<Row::DoubleSlider>(kTable.row("width").control);
    // The label key is looked up among the shipped texts; one without a text, as for "count"
    // below, is shown as it is.
    EXPECT_EQ(width.label, "Count");
    EXPECT_EQ(width.range, (platform::ClosedRange<double>{0.1, 5}));
    EXPECT_EQ(width.format, NumberFormat{1});
    width.field.set(sample, 2.5);
    EXPECT_EQ(sample.width, 2.5);

    const auto count = std::get<Row::IntSlider>(kTable.row("count").control);
    EXPECT_EQ(count.label, "no.such.Label");
    // A slider gives fractions, but the field is an integer: 4.5 goes to 5, which the display
    // function doubles to "10".
    count.setNearest(sample, 4.5);
    EXPECT_EQ(sample.count, 5);
    EXPECT_EQ(count.displayValue(sample), "10");

    const Row knob = kTable.row("knob");
    EXPECT_EQ(std::get<Row::DoubleSlider>(knob.control).format, (NumberFormat{3, "°"}));
    // Visibility is worked out from the record on each call, so the same row appears once "closed"
    // is switched on.
    EXPECT_FALSE(knob.isVisible(sample));
    std::get<Row::Toggle>(kTable.row("closed").control).field.set(sample, true);
    EXPECT_TRUE(knob.isVisible(sample));

    const auto finish = std::get<Row::MenuPicker>(kTable.row("finish").control);
    EXPECT_THAT(finish.optionLabels, ElementsAre("Matte", "Gloss"));
    finish.selectedIndex.set(sample, 1);
    EXPECT_EQ(sample.finish, Finish::gloss);

    // A field that exists but has no control is told apart from an unknown id by the type of the
    // exception.
    EXPECT_THROW((void)kTable.row("spin"), std::logic_error);
    EXPECT_THROW((void)kTable.row("none"), std::out_of_range);
}

TEST(ParameterTableTest, RowsReachPartsOfTheEditedRecordAndRefuseOthers) {
    Sample sample;
    // The function must return a reference: with a plain auto return it would give a copy, and the
    // row would edit that instead of the sample. The suffix becomes part of the row's id.
    const ParameterDescriptors waves = kWaveTable.rowsOf<Sample>(
        [](auto& outer) -> auto& { return outer.second; }, "2");
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0].id, "amplitude2");
    std::get<Row::DoubleSlider>(waves[0].control).field.set(sample, 8);
    EXPECT_EQ(sample.second.amplitude, 8);
    EXPECT_EQ(sample.first.amplitude, 1);

    // A row of a base record, edited through the record that holds it.
    const Row width = Parameter<Sample>(kWidth).row<Sample>();
    EXPECT_EQ(std::get<Row::DoubleSlider>(width.control).field.get(sample), 0.5);

    Base base;
    Wave wave;
    // `width` lives in Base, but this row was made for Sample, so even a plain Base is refused.
    EXPECT_THROW(std::get<Row::DoubleSlider>(width.control).field.set(base, 1), std::bad_cast);
    EXPECT_THROW((void)std::get<Row::DoubleSlider>(waves[0].control).field.get(wave), std::bad_cast);
}

// The virtual destructor makes the type polymorphic, which lets typeid find the Circle behind a
// Shape reference.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle final : Shape {
    double radius = 1;
};

TEST(ParameterTableTest, APolymorphicRecordIsSeenAsItsConcreteType) {
    Circle circle;
    Shape& shape = circle;
    const FieldBinding<double> radius(&Circle::radius);
    radius.set(shape, 4);
    EXPECT_EQ(circle.radius, 4);
    EXPECT_EQ(RecordView(shape).type(), typeid(Circle));
}

TEST(ParameterTableTest, ASnappedRowSetsItsNumberOnTheStepThatADocumentKeeps) {
    // Snapped rounds as writing does, with halves away from zero: -2.25 becomes -2.3 and 20.5
    // becomes 21, so saving does not shift the value again. Without it, -2.25 stays in the record
    // although Decimals{1} is declared.
    const std::tuple<Parameter<Sample>, double, double> cases[] = {
        {parameter("angle", &Sample::angle, Decimals{1}, Snapped{}, "Inspector.Pattern.countLabel"), -2.25, -2.3},
        {parameter("angle", &Sample::angle, Decimals{0}, Snapped{}, "Inspector.Pattern.countLabel"), 20.5, 21},
        {parameter("angle", &Sample::angle, Decimals{1}, "Inspector.Pattern.countLabel"), -2.25, -2.25},
    };
    for (const auto& [declaration, value, stored] : cases) {
        Sample sample;
        std::get<Row::DoubleSlider>(declaration.row().control).field.set(sample, value);
        EXPECT_EQ(sample.angle, stored) << value;
    }
}

TEST(ParameterTableTest, NumbersAreShownWithTheirDigitsAndUnit) {
    EXPECT_EQ((NumberFormat{1, "°"}.text(12.34)), "12.3°");
    // -0.2 rounds to zero and is shown without its minus sign.
    EXPECT_EQ((NumberFormat{0}.text(-0.2)), "0");
    EXPECT_EQ((NumberFormat{3}.text(2)), "2.000");
}

}  // namespace
}  // namespace penloom
