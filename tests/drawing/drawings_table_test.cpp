/*
 * Pins down the word-keyed drawings table: appends gather under the first-seen key, inserting an
 * existing key is refused, and lookup matches case and spaces exactly.
 */
#include "drawing/drawings_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

DrawData Tagged(const char* id) {
  DrawData d;
  d.key_id = id;
  return d;
}

TEST(DrawingsTableTest, KeepsFirstAddedOrderAndLooksUpExactly) {
  DrawingsTable table;
  table.Append("CAT", Tagged("1"));
  table.Append("ICE CREAM", Tagged("2"));
  table.Append("CAT", Tagged("3"));
  // A refused insert must not touch the existing list: CAT still holds just "1" and "3" below.
  EXPECT_FALSE(table.Insert("CAT", {Tagged("4")}));
  EXPECT_TRUE(table.Insert("AXE", {Tagged("5")}));

  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"CAT", "ICE CREAM", "AXE"}));
  ASSERT_EQ(table.Find("CAT")->size(), 2u);
  EXPECT_EQ((*table.Find("CAT"))[1].key_id, "3");
  for (const char* miss : {"cat", "CAT ", " CAT", "ICE", ""}) {
    EXPECT_FALSE(table.Contains(miss)) << '"' << miss << '"';
  }
  table.clear();
  EXPECT_TRUE(table.empty());
  EXPECT_FALSE(table.Contains("CAT"));
}

}  // namespace
