// The fonts the windows name resolve to installed faces of the right
// weight and size, whatever else the machine has.
#include "platform/desktop/Fonts.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Fonts, EveryDesignFontResolvesToItsFace) {
  struct Case {
    Font font;
    const char* family;
    int pixels;
    QFont::Weight atLeast;
  };
  const Case cases[] = {{{"Arial Narrow", 18, false}, "Liberation Sans Narrow", 24, QFont::Normal},
                        {{"Arial Narrow", 8.25, true}, "Liberation Sans Narrow", 11, QFont::Bold},
                        {{"Arial", 72, false}, "Liberation Sans", 96, QFont::Normal},
                        {{"arial black", 21.75, false}, "Liberation Sans", 29, QFont::Black},
                        {{"Impact", 20.25, false}, "Liberation Sans Narrow", 27, QFont::Bold}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font.name);
    const QFont q = GameFont(c.font);
    const QFontInfo resolved(q);
    EXPECT_EQ(resolved.family(), c.family);
    EXPECT_EQ(resolved.pixelSize(), c.pixels);
    EXPECT_GE(q.weight(), c.atLeast);
  }
  // Qt's own lookups of the names land on the same faces.
  EXPECT_EQ(QFontInfo(QFont("Impact")).family(), "Liberation Sans Narrow");
  EXPECT_EQ(QFontInfo(QFont("Arial Narrow")).family(), "Liberation Sans Narrow");
}

}  // namespace
}  // namespace platform
