#include <gtest/gtest.h>

#include "progression/JsonObjectSalvage.h"

#include <string>

namespace {
// A member nested `depth` levels deep in all (the record itself is the first), inside a record
// whose text is then cut short.
std::string CutRecord(int depth, bool arrays) {
    std::string open;
    std::string close;
    for (int i = 1; i < depth; ++i) {
        open += arrays ? "[" : R"({"a":)";
        close += arrays ? "]" : "}";
    }
    return R"({"Coins":250,"Skins":)" + open + "1" + close + R"(,"Tra)";
}
}  // namespace

// What is left of a damaged record keeps members nested as deep as any JSON the game reads (64
// levels, the record included) and drops one nested deeper, with the members before it.
TEST(JsonObjectSalvage, KeepsMembersNestedTo64LevelsAndDropsDeeperOnes) {
    for (const bool arrays : {true, false}) {
        for (const int depth : {64, 65}) {
            SCOPED_TRACE(std::string(arrays ? "[" : "{\"a\":") + " to depth " + std::to_string(depth));
            const JsonObjectSalvage::Result salvage = JsonObjectSalvage::Read(CutRecord(depth, arrays));
            EXPECT_TRUE(salvage.isObject);
            EXPECT_FALSE(salvage.complete);
            EXPECT_EQ(salvage.members.value("Coins", 0), 250);
            EXPECT_EQ(salvage.members.contains("Skins"), depth == 64);
        }
    }
}
