// Texts written into the SVG pictures as XML.
#include "text/xml.h"

#include <gtest/gtest.h>

namespace {

TEST(XmlEscaped, MarkupCharactersBecomeEntitiesAndControlsXmlCannotHoldBecomeMarks) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"R1 <10> & \"x\" 'y'", "R1 &lt;10&gt; &amp; &quot;x&quot; &apos;y&apos;"},
        {"Контакт", "Контакт"},
        {"a\tb\nc\rd", "a\tb\nc\rd"},
        {std::string("a\0b\x01\x1f", 5), "a?b??"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::text::xmlEscaped(c.in), c.out) << c.in;
}

}  // namespace
