/*
 * Checks how the default Font measures text, lays out a line, builds textures and draws, and in
 * which order TextureCache drops its entries. No renderer is needed, as the tests read pixels and
 * draw commands straight from memory. A line is split into text and emoji runs, which DrawLine
 * turns into commands of a DrawList with the colour in their vertices.
 */
#include "platform/render/font.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/app.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/render/texture_cache.h"

namespace {

Font& F() { return Font::Default(); }

TEST(FontTest, MeasuresWithoutARenderer) {
  ASSERT_TRUE(F().loaded());
  EXPECT_EQ(F().Measure("", 48), 0);
  EXPECT_GT(F().Measure("WORDS", 48), F().Measure("WORD", 48));
  EXPECT_GT(F().Measure("WORD", 48, true), F().Measure("WORD", 48));
  EXPECT_NEAR(F().Measure("WORD", 96), 2 * F().Measure("WORD", 48), 0.03 * F().Measure("WORD", 96));
  EXPECT_NEAR(F().Measure("WORD", 48.4f), F().Measure("WORD", 48) * 48.4f / 48, 0.5f);
  const float line = F().LineHeight(48);
  EXPECT_GT(line, 48);
  EXPECT_LT(line, 70);
  EXPECT_NEAR(F().Ascent(48) + F().Descent(48), line, 2);
  EXPECT_GT(F().Ascent(48), F().Descent(48));
}

TEST(FontTest, EveryAccentedCapitalOfTheFiveLanguagesIsInTheFont) {
  const char32_t capitals[] = {U'Á', U'É', U'Í', U'Ó', U'Ú', U'À', U'È', U'Ì', U'Ò', U'Ù',
                               U'Â', U'Ê', U'Î', U'Ô', U'Û', U'Ä', U'Ë', U'Ï', U'Ö', U'Ü',
                               U'Ã', U'Õ', U'Ñ', U'Ç', U'Ÿ', U'Œ', U'Æ', U'¡', U'¿'};
  for (bool bold : {false, true})
    for (char32_t c : capitals) EXPECT_TRUE(F().HasGlyph(c, bold)) << static_cast<uint32_t>(c);
  // They draw: a run with accents is as tall as any, and has ink above the plain capital.
  auto plain = F().RunTexture("E", 48);
  auto accented = F().RunTexture("É", 48);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(accented, nullptr);
  // Gives the first row with a pixel whose alpha, the last of its four bytes, is above 128.
  // Without such a pixel it gives the height, as if the ink lay below the picture.
  const auto inkTop = [](const Texture& t) {
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x)
        if (t.pixels()[(static_cast<size_t>(y) * static_cast<size_t>(t.width()) +
                        static_cast<size_t>(x)) *
                           4 +
                       3] > 128)
          return y;
    return t.height();
  };
  // Rows count from the top, so the accent has to put ink more than 4 rows above the top of the
  // plain E.
  EXPECT_LT(inkTop(*accented) + 4, inkTop(*plain));
}

TEST(FontTest, MixedLineLaysTextAndEmojiSideBySide) {
  const float size = 48;
  const auto runs = F().LayoutLine("Hi 😀 ok👍", size);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].span.text, "Hi ");
  EXPECT_TRUE(runs[1].span.emoji);
  EXPECT_EQ(runs[2].span.text, " ok");
  EXPECT_TRUE(runs[3].span.emoji);
  // Runs touch without gaps, which is why the end of the last one is also the width of the whole
  // line.
  for (size_t i = 1; i < runs.size(); ++i)
    EXPECT_FLOAT_EQ(runs[i].x, runs[i - 1].x + runs[i - 1].width);
  EXPECT_FLOAT_EQ(runs[1].width, F().EmojiAdvance(size));
  EXPECT_FLOAT_EQ(F().MeasureLine("Hi 😀 ok👍", size), runs[3].x + runs[3].width);
  EXPECT_FLOAT_EQ(F().MeasureLine("plain", size), F().Measure("plain", size));
  // An emoji is about as tall as the text around it.
  const Rect box = F().EmojiBox(size);
  EXPECT_NEAR(box.h, F().LineHeight(size), size * 0.2f);
  EXPECT_LT(box.y, 0);
}

TEST(FontTest, EmojiRenderInColourOnceAtTheBitmapSize) {
  auto heart = F().EmojiTexture("❤️");
  ASSERT_NE(heart, nullptr);
  EXPECT_EQ(heart->width(), 136);
  EXPECT_EQ(heart->height(), 128);
  // Row 64, column 68 is the middle of the 136 by 128 picture. At four bytes a pixel its offset is
  // (8704 + 68) * 4 = 35088.
  const uint8_t* mid = &heart->pixels()[(64 * 136 + 68) * 4];
  EXPECT_GT(mid[0], 200);  // red, not white text
  EXPECT_LT(mid[1], 100);
  EXPECT_EQ(F().EmojiTexture("❤️"), heart) << "cached";
  auto family = F().EmojiTexture("👩‍❤️‍👨");
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->width(), 136) << "a joined sequence is one picture";
}

TEST(FontTest, RunTexturesAreWhiteCachedAndRasterisedAtThePixelScale) {
  auto a = F().RunTexture("Crème", 40);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(F().RunTexture("Crème", 40), a);
  auto bold = F().RunTexture("Crème", 40, true);
  EXPECT_NE(bold, a);
  // At pixel scale 2 the texture is about twice as wide, and RunBox, given the same scale, takes
  // the factor out again.
  auto sharp = F().RunTexture("Crème", 40, false, 2);
  ASSERT_NE(sharp, nullptr);
  EXPECT_NEAR(sharp->width(), 2 * a->width(), 4);
  // Drawn at the same canvas size either way.
  EXPECT_NEAR(F().RunBox(*sharp, 40, false, 2).w, F().RunBox(*a, 40).w, 2);
  EXPECT_NEAR(F().RunBox(*a, 40).w, F().Measure("Crème", 40), 3);
  // The step of 4 reads the red byte of each pixel. White ink lets the vertex colour alone decide
  // the colour of the text.
  for (size_t i = 0; i < a->pixels().size(); i += 4) ASSERT_EQ(a->pixels()[i], 255);  // white ink
  DrawList list;
  const float advance = F().DrawLine(list, "Oui 🎉", {10, 100}, 40, Color(0, 0, 1, 0.5f));
  EXPECT_FLOAT_EQ(advance, F().MeasureLine("Oui 🎉", 40));
  // Text and emoji get a command each. The text takes the whole colour, the emoji only its alpha
  // of 0.5 over white, since a blue tint would change the picture.
  ASSERT_EQ(list.commands().size(), 2u);
  EXPECT_EQ(list.commands()[0].vertices[0].color, Color(0, 0, 1, 0.5f));
  EXPECT_EQ(list.commands()[1].vertices[0].color, Color(1, 1, 1, 0.5f))
      << "emoji keep their colours";
}

TEST(TextureCacheTest, EvictsTheLeastRecentlyUsedButNothingOfThisFrame) {
  App app;
  // Room for two, but entries of the current frame stay even when they take the cache past that.
  TextureCache cache(2);
  const auto tex = [] { return std::make_shared<Texture>(1, 1, std::vector<uint8_t>{}); };
  cache.Put("a", tex());
  cache.Put("b", tex());
  cache.Put("c", tex());  // same frame: nothing goes
  EXPECT_EQ(cache.size(), 3u);
  app.Step(1.0 / 60);
  // Find counts as a use and moves a into this frame, so the next Put drops b and c although a was
  // stored first.
  EXPECT_NE(cache.Find("a"), nullptr);  // a is now the most recent
  cache.Put("d", tex());
  EXPECT_EQ(cache.size(), 2u) << "b and c, from an older frame, go";
  EXPECT_NE(cache.Find("a"), nullptr);
  EXPECT_EQ(cache.Find("b"), nullptr);
  EXPECT_EQ(cache.Find("c"), nullptr);
  app.Step(1.0 / 60);
  // Only d is used in this frame, so e pushes out a, last used one frame earlier.
  EXPECT_NE(cache.Find("d"), nullptr);
  cache.Put("e", tex());
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.Find("a"), nullptr) << "the least recently used";
  EXPECT_NE(cache.Find("d"), nullptr);
}

}  // namespace
