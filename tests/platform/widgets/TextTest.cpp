/*
 * Checks text from markup to layout to label: what RichText::Parse makes of tags and broken input,
 * how TextLayout::Arrange fits the result into a box, and how labels find links and follow the
 * language. Shown and Arranged shorten the first two steps; both stages can be tested without a
 * label.
 */
#include "platform/services/Localization.h"
#include "tests/support/CanvasTest.h"

namespace Nimbo {
namespace {

using TextTest = CanvasTest;

std::u32string Shown(const RichText& text)
{
    std::u32string shown;
    // A character with a sprite index of 0 or more is an icon and stands as '@', so a case can
    // tell icons from letters.
    for (const RichText::Character& character : text.characters)
        shown += character.sprite >= 0 ? U'@' : character.code;
    return shown;
}

TextLayout Arranged(std::string_view text, const TextFormat& format, Vec2 box)
{
    return TextLayout::Arrange(RichText::Parse(text, {}), format, box);
}

TEST_F(TextTest, MarkupIsReadAndAnythingElseShown)
{
    // A known tag takes effect or vanishes, even with an unknown style name, while a malformed,
    // unopened or unclosed one stays as text. The plane is two code points but one icon. In the
    // last case 0xC5 lacks its second byte and 0x80 its first, so each becomes U+FFFD and the b
    // survives. That literal is split because \xc5b would be read as one escape.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a<br>b", U"a\nb"},
        {"<sprite name=\"coin\">x 5", U"@x 5"},
        {"<style=\"unknown\">Żółć</style>", U"Żółć"},
        {"Go ✈️ 😀", U"Go @ @"},
        {"1 < 2 <b>and</b> 3 > 2", U"1 < 2 and 3 > 2"},
        {"</b><color=#12>x<size=big><br", U"</b><color=#12>x<size=big><br"},
        {"a\xc5"
         "b\x80",
         U"a\ufffdb\ufffd"},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_TRUE(Shown(RichText::Parse(markup, {})) == expected) << markup;
}

// Scales multiply: c has 0.5 * 0.5 = 0.25. The style ends before the size opened inside it, and
// with both closed e is back to no colour and a scale of 1.
TEST_F(TextTest, NestedStylesEndWhereTheirTagsDo)
{
    TextStyles styles;
    styles.Define("gain", {.color = Color::Hex(0x00ff00), .scale = 0.5f});
    const RichText text =
        RichText::Parse("a<style=\"gain\">b<color=#ff0000><size=50%>c</color>d</style></size>e", styles);
    std::vector<std::pair<std::optional<Color>, float>> found;
    for (const RichText::Character& character : text.characters)
        found.emplace_back(character.style.color, character.style.scale);
    const Color green = Color::Hex(0x00ff00);
    EXPECT_EQ(found, (decltype(found){{{}, 1}, {green, 0.5f}, {Color::Hex(0xff0000), 0.25f}, {green, 0.25f}, {{}, 1}}));
}

TEST_F(TextTest, TextWrapsThenShrinksAndOnlyThenSplitsWords)
{
    const TextLayout wrapped = Arranged("Baggage claim", {}, {200, 100});
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_EQ(wrapped.scale, 1);
    // Glyph 7 is the space after "Baggage" and glyph 8 the c of "claim". The y axis points up, so
    // a smaller y is a lower line.
    EXPECT_LT(wrapped.glyphs[8].pen.y, wrapped.glyphs[7].pen.y);

    const TextLayout shrunk = Arranged("Intercontinental", {}, {200, 100});
    EXPECT_EQ(shrunk.lineCount, 1);
    // Shrinks no more than it must: at least 98% of the 200 units stay in use.
    EXPECT_THAT(shrunk.extent.x, testing::AllOf(testing::Gt(196), testing::Le(200.1f)));

    // A minimum scale of 1 forbids shrinking, which leaves splitting the word as the only way to
    // fit.
    const TextLayout split = Arranged("Intercontinental", {.minScale = 1}, {200, 100});
    EXPECT_EQ(split.lineCount, 2);
    EXPECT_LE(split.extent.x, 200);

    // A box without any room still yields a glyph for each of the 7 characters, the space
    // included.
    EXPECT_EQ(Arranged("No room", {}, {0, 0}).glyphs.size(), 7U);
}

TEST_F(TextTest, CountersKeepTheirWidth)
{
    const auto width = [](const char* text, bool fixed) {
        return Arranged(text, {.fixedDigits = fixed}, {500, 100}).extent.x;
    };
    EXPECT_LT(width("111", false), width("808", false));
    // With fixed digits a running counter does not jitter as its digits change.
    EXPECT_EQ(width("111", true), width("808", true));
}

TEST_F(TextTest, AnInlineIconKeepsClearOfTheLettersBesideIt)
{
    const TextLayout layout = Arranged("a<sprite name=\"coin\">x", {.size = 100}, {1000, 200});
    const TextLayout::Glyph& before = layout.glyphs.at(0);
    const TextLayout::Glyph& icon = layout.glyphs.at(1);
    const TextLayout::Glyph& after = layout.glyphs.at(2);
    // At a size of 100 this asks for a gap of a tenth of the size on either side.
    EXPECT_GE(icon.pen.x - (before.pen.x + before.advance), 10);
    EXPECT_GE(after.pen.x - (icon.pen.x + TextLayout::kSpriteSize * icon.size), 10);
}

TEST_F(TextTest, LinksAreFoundWhereTheyAreShown)
{
    // 360 units are 180 pixels, from y 960 down to 780. The probes at 930, 870 and 810 are the
    // middles of three equal lines; x 20 is on the last line but left of its centred word.
    Label& label = AddLabel(root, "<link=\"0\">Privacy</link><br>and<br><link=\"1\">terms</link>", Anchoring::Top(360),
                            {.size = 100});
    EXPECT_EQ(label.FindLink({270, 930}), "0");
    EXPECT_EQ(label.FindLink({270, 870}), std::nullopt);
    EXPECT_EQ(label.FindLink({270, 810}), "1");
    EXPECT_EQ(label.FindLink({20, 810}), std::nullopt);
}

TEST_F(TextTest, LocalizedTextFollowsTheLanguageAlsoWhileHidden)
{
    auto& localization = Runtime::Service<Localization>();
    LocalizedText& text = AddLocalizedLabel(root, "Button.Free", {}, {});
    text.onLocalize.Add(*this, [](std::string& translation) { translation += "!"; });
    localization.SetLanguageCode("pl");
    EXPECT_EQ(text.label().text(), "Za darmo!");

    // While hidden, the label misses both calls below and must catch up when it is shown again.
    // The first code is accepted and respelt as "en-US"; the second names no language and leaves
    // that one in place.
    text.object().SetActive(false);
    localization.SetLanguageCode("en_US");
    localization.SetLanguageCode("../pl");
    text.object().SetActive(true);
    EXPECT_EQ(localization.languageCode(), "en-US");
    EXPECT_EQ(text.label().text(), "Free!");

    text.SetTerm("No.Such.Term");
    EXPECT_THAT(log.Take(LogLevel::Warning), testing::Contains("No localization for term: No.Such.Term"));
}

} // namespace
} // namespace Nimbo
