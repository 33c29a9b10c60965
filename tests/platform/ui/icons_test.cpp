#include "platform/ui/icons.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/icon_painter.h"

namespace {

// Coverage of one icon: how much is ink, how much of it is edge (partly covered).
struct Ink {
  int solid = 0, edge = 0;
  std::vector<uint8_t> alpha;
};

Ink Measure(const Texture& t) {
  Ink ink;
  for (size_t i = 3; i < t.pixels().size(); i += 4) {
    const uint8_t a = t.pixels()[i];
    ink.alpha.push_back(a);
    ink.solid += a == 255;
    ink.edge += a > 0 && a < 255;
  }
  return ink;
}

TEST(IconsTest, EveryIconIsABoldAntialiasedShapeOfItsOwn) {
  std::set<std::vector<uint8_t>> seen;
  for (int i = 0; i < Icons::kCount; ++i) {
    const Icon icon = static_cast<Icon>(i);
    SCOPED_TRACE(Icons::Name(icon));
    const std::shared_ptr<Texture> t = Icons::Make(icon);
    ASSERT_EQ(t->width(), Icons::kSize);
    const Ink ink = Measure(*t);
    const int area = Icons::kSize * Icons::kSize;
    EXPECT_GT(ink.solid, area / 12);             // bold enough to read at a glance
    EXPECT_LT(ink.solid, area * 3 / 4);          // and still a shape, not a block
    EXPECT_GT(ink.edge, 0);                      // soft edges
    EXPECT_LT(ink.edge, ink.solid);              // ... that stay thin
    EXPECT_TRUE(seen.insert(ink.alpha).second);  // no two icons alike
    // White, so an Image tints it.
    EXPECT_EQ(t->pixels()[0], 255);
  }
  EXPECT_EQ(Icons::Get(Icon::Tick).get(), Icons::Get(Icon::Tick).get());  // made once, shared
}

TEST(IconPainterTest, CutsMakeHolesAndShapesJoinWithoutSeams) {
  IconPainter p(100);
  p.Disc({50, 50}, 40);
  p.Disc({60, 50}, 40);  // overlapping: coverage stays at most 1
  p.SetMode(IconPainter::Mode::Cut);
  p.Disc({55, 50}, 10);
  EXPECT_FLOAT_EQ(p.coverage(55, 49), 0);  // the hole (y down in pixels)
  EXPECT_FLOAT_EQ(p.coverage(30, 50), 1);
  EXPECT_FLOAT_EQ(p.coverage(2, 2), 0);
  // Only the outline is partly covered: about one pixel around the union and the hole.
  int partial = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) partial += p.coverage(x, y) > 0.02f && p.coverage(x, y) < 0.98f;
  EXPECT_GT(partial, 60);
  EXPECT_LT(partial, 500);
}

}  // namespace
