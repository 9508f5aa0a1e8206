/*
 * Checks the JSON helpers by feeding them literal texts and comparing what comes back. Text goes
 * through the plain and the order-keeping parser, which must agree on what they accept, and parsed
 * values then go to the dump function or to the typed getters. The getter tests share one record
 * through a fixture and show that a value of the wrong kind gives the caller's fallback. Most
 * tests walk a table of cases and print the failing case's text or label.
 */
#include <gtest/gtest.h>

#include "engine/store/Json.h"

#include <string>
#include <vector>

TEST(Json, ParseAcceptsOnlyOneCompleteValue) {
    struct Case {
        const char* text;
        bool parses;
    };
    const Case cases[] = {
        {R"({"a":1,"b":[1,2]})", true},
        {"[]", true},
        {"42", true},
        {R"("text")", true},
        {"", false},
        {"{", false},
        {R"({"a":})", false},
        {"{} {}", false},
        {"not json", false},
        {"\x01\xff\xfe", false},
        {"\"\xc3\x28\"", false},  // invalid UTF-8
    };
    for (const Case& c : cases) {
        // Both parsers report failure through an empty optional, so has_value() alone tells
        // acceptance. Two complete values in a row, as in "{} {}", count as a failure, not as a
        // parse of the first.
        EXPECT_EQ(ParseJson(c.text).has_value(), c.parses) << c.text;
        EXPECT_EQ(ParseOrderedJson(c.text).has_value(), c.parses) << c.text;
    }
}

// Nesting up to 64 arrays or objects parses; the 65th is refused before the parse, whichever
// kind of bracket opens it, and brackets inside strings do not count.
TEST(Json, NestingIsAllowedTo64LevelsAndRefusedAt65) {
    const auto arrays = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto objects = [](int depth) {
        std::string text;
        // Each level adds exactly five characters, {"a": with its colon, so the innermost value 1
        // stands at index depth * 5. The mixed cases rely on this: with 63 objects, replace(315,
        // 1, "[1]") swaps that 1 for an array and makes the 64th level.
        for (int i = 0; i < depth; ++i) text += R"({"a":)";
        text += "1";
        for (int i = 0; i < depth; ++i) text += "}";
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        bool parses;
    };
    const Case cases[] = {
        {"64 arrays", arrays(64), true},
        {"65 arrays", arrays(65), false},
        {"64 objects", objects(64), true},
        {"65 objects", objects(65), false},
        {"63 objects around one array", objects(63).replace(63 * 5, 1, "[1]"), true},
        {"64 objects around one array", objects(64).replace(64 * 5, 1, "[1]"), false},
        {"brackets in a string", R"({"a":")" + std::string(100, '[') + R"("})", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseJson(c.text).has_value(), c.parses) << c.what;
        EXPECT_EQ(ParseOrderedJson(c.text).has_value(), c.parses) << c.what;
        // Comparing with !parses works because every refused text in this table is well formed and
        // fails for its depth alone. A malformed case added here would break this line even if the
        // parsers were right.
        EXPECT_EQ(JsonNestsDeeperThan(c.text, 64), !c.parses) << c.what;
    }
}

// In {"b":1,"a":2,"a":3,"b":4,"a":5} the name a repeats first, at the third member, and b at the
// fourth, so the answer is a, b although b was seen first. The third a adds nothing.
TEST(Json, RepeatedMembersAreNamedOnceInTheOrderTheyRepeat) {
    struct Case {
        const char* text;
        std::vector<std::string> repeated;
    };
    const Case cases[] = {
        {R"({"a":1,"b":2})", {}},
        {R"({"b":1,"a":2,"a":3,"b":4,"a":5})", {"a", "b"}},
        {R"({"a":{"x":1,"x":2},"b":[{"a":1}]})", {}},  // only the object's own members count
        {R"( {"a":1,"a":2})", {"a"}},
        {R"([{"a":1,"a":2}])", {}},  // not an object
        {R"({"a":1,"a":)", {}},      // not JSON
    };
    for (const Case& c : cases) EXPECT_EQ(JsonRepeatedMembers(c.text), c.repeated) << c.text;
}

TEST(Json, OrderedJsonKeepsMemberOrder) {
    const auto parsed = ParseOrderedJson(R"({"zeta":1,"alpha":2,"mid":3})");
    ASSERT_TRUE(parsed);
    // A plain nlohmann::json object sorts its keys and would give alpha, mid, zeta here, so this
    // holds only while the ordered type is used from parse to dump.
    EXPECT_EQ(DumpJson(*parsed), R"({"zeta":1,"alpha":2,"mid":3})");
}

TEST(Json, DumpReplacesInvalidUtf8InsteadOfAborting) {
    // Building the value does not check the bytes; nlohmann's own dump throws on invalid UTF-8 by
    // default, which is why the replacement has to happen when dumping.
    const nlohmann::json value = std::string("ok\xff");
    // The bytes EF BF BD are U+FFFD, the replacement character, standing in for the single byte
    // FF.
    EXPECT_EQ(DumpJson(value), "\"ok\xEF\xBF\xBD\"");
}

class JsonGetters : public ::testing::Test {
protected:
    // The optional is dereferenced unchecked, so this literal must stay valid JSON. Each test gets
    // its own copy of the record, since gtest builds a new fixture per test.
    const nlohmann::json record = *ParseJson(R"({
        "int": -12, "big": 3000000000, "huge": 18446744073709551615, "whole": 3.0, "float": 0.25,
        "tooBig": 1e300, "text": "hi", "flag": true, "list": [0, 1, 2], "mixed": [1, "2"], "empty": []
    })");
};

TEST_F(JsonGetters, IntsOnlyFromIntegersThatFit) {
    EXPECT_EQ(JsonGetInt(record, "int", 7), -12);
    // The value 3000000000 is an integer but above the 32-bit int maximum of 2147483647, and 3.0
    // is refused although it is whole, because it is stored as a floating-point number.
    for (const char* key : {"big", "huge", "whole", "float", "text", "flag", "list", "missing"})
        EXPECT_EQ(JsonGetInt(record, key, 7), 7) << key;
    EXPECT_EQ(JsonGetInt(nlohmann::json::array({1}), "int", 7), 7);
}

TEST_F(JsonGetters, FloatsFromAnyNumberThatFits) {
    EXPECT_EQ(JsonGetFloat(record, "float", 9.0f), 0.25f);
    EXPECT_EQ(JsonGetFloat(record, "int", 9.0f), -12.0f);
    EXPECT_EQ(JsonGetFloat(record, "whole", 9.0f), 3.0f);
    // 1e300 is a valid double but far above the largest float, about 3.4e38, so it gives the
    // fallback instead of infinity.
    for (const char* key : {"tooBig", "text", "flag", "missing"}) EXPECT_EQ(JsonGetFloat(record, key, 9.0f), 9.0f) << key;
}

TEST_F(JsonGetters, StringsBoolsAndIntArrays) {
    EXPECT_EQ(JsonGetString(record, "text", "none"), "hi");
    EXPECT_EQ(JsonGetString(record, "int", "none"), "none");
    EXPECT_TRUE(JsonGetBool(record, "flag", false));
    EXPECT_FALSE(JsonGetBool(record, "int", false));

    const std::vector<int> fallback = {9};
    EXPECT_EQ(JsonGetIntArray(record, "list", fallback), (std::vector<int>{0, 1, 2}));
    // An empty array is a real answer and must not be mistaken for a missing one, so the fallback
    // {9} is not used.
    EXPECT_EQ(JsonGetIntArray(record, "empty", fallback), std::vector<int>{});
    // One bad element spoils the list: dropping it would shift every index after it.
    EXPECT_EQ(JsonGetIntArray(record, "mixed", fallback), fallback);
    EXPECT_EQ(JsonGetIntArray(record, "int", fallback), fallback);
    EXPECT_EQ(JsonGetIntArray(record, "missing", fallback), fallback);
}

// The getters must accept the ordered type too, which is a different C++ type from plain
// nlohmann::json.
TEST(Json, GettersWorkOnOrderedJson) {
    const auto record = ParseOrderedJson(R"({"coins":600,"Skins":[1,0]})");
    ASSERT_TRUE(record);
    EXPECT_EQ(JsonGetInt(*record, "coins"), 600);
    EXPECT_EQ(JsonGetIntArray(*record, "Skins"), (std::vector<int>{1, 0}));
}
