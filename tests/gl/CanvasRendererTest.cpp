/*
 * Draws canvases without a window and reads the pixels back, to check shapes, clipping, text,
 * sprites, a full atlas and what an opaque card leaves out. The tests build widgets under a shared
 * root, capture a picture and compare single pixels, counts of lit pixels or whole pictures. Pixel
 * rows count upwards from the bottom, and the fixture's black backdrop makes whatever is drawn
 * over it stand out.
 */
#include "tests/support/CanvasTest.h"

namespace Nimbo {
namespace {

class CanvasRendererTest : public CanvasTest
{
protected:
    CanvasRendererTest() { AddBox(root, "Backdrop", Anchoring::Fill(), {.fill = Color::Hex(0x000000)}); }

    // Packs the channels as 0xRRGGBB, so that a pixel compares directly with a hex colour.
    static int RgbAt(const Picture& picture, int x, int y)
    {
        const glm::ivec3 pixel = picture.at({x, y});
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }

    // Counts what is not black in the 400 by 200 pixels around the middle of the picture, (270,
    // 480). It relies on the black backdrop, and marks outside that window are not counted.
    int LitPixels()
    {
        const Picture picture = host.Capture();
        int count = 0;
        for (int y = 380; y < 580; ++y)
            for (int x = 70; x < 470; ++x)
                count += RgbAt(picture, x, y) != 0 ? 1 : 0;
        return count;
    }
};

TEST_F(CanvasRendererTest, BoxesAreRoundedBorderedFilledAndClipped)
{
    const BoxStyle card{.fill = Color::Hex(0xff0000), .radius = 80, .border = {20, Color::Hex(0x00ff00)}};
    AddBox(root, "Card", Anchoring::At(Anchor::kBottomLeft, {}, {400, 400}), card);
    Image& dial = AddBox(root, "Dial", Anchoring::Sized(200, 200), {.radius = BoxStyle::kRound});
    dial.SetType(Image::Type::Filled);
    dial.SetFillAmount(0.75f);
    ScrollView& list = AddScrollView(root, "List", Anchoring::Top(200));
    AddBox(list.content().object(), "Row", Anchoring::Top(400), {.fill = Color::Hex(0x0000ff)});
    Step();

    const Picture picture = host.Capture();
    // Two canvas units make one pixel. The card is 200 pixels high with a border of 10, so row 195
    // is green, while (3, 3) lies outside its rounded corner. The dial fills clockwise from the
    // top, which leaves its upper left quarter empty. The list ends at row 860, so its taller row
    // shows at 861 but not at 858.
    const std::tuple<int, int, int> expected[] = {
        {100, 100, 0xff0000}, {100, 195, 0x00ff00}, {3, 3, 0},      {290, 500, 0xffffff}, {290, 460, 0xffffff},
        {250, 460, 0xffffff}, {250, 500, 0},        {9, 861, 0xff}, {9, 858, 0},
    };
    for (const auto& [x, y, rgb] : expected)
        EXPECT_EQ(RgbAt(picture, x, y), rgb) << x << "," << y;
}

TEST_F(CanvasRendererTest, TextAndEveryKindOfSpriteLeaveAMark)
{
    Label& label = AddLabel(root, "HH", Anchoring::Fill(), {.size = 200});
    const int both = LitPixels();
    label.SetMaxVisibleCharacters(1);
    // Two equal letters have equal ink, so hiding one must halve the count, give or take 5% of the
    // whole.
    EXPECT_NEAR(LitPixels(), both / 2.0, both * 0.05);
    // Without this, a label that draws nothing would pass the check above with 0 against 0.
    EXPECT_GT(both, 2000);
    label.SetEnabled(false);

    Image& image = AddPicture(root, {}, Anchoring::Sized(200, 200));
    EXPECT_EQ(LitPixels(), 0);
    for (const Sprite& sprite :
         {Sprite("coin"), Sprite("flight_takeoff"), Sprite("😀"), Sprite(Bitmap{1, 1, {255, 0, 0, 255}})})
    {
        // The picture covers 100 by 100 pixels, so the limit asks for about a tenth of it, even
        // from a bitmap of a single pixel.
        image.SetSprite(sprite);
        EXPECT_GT(LitPixels(), 1000) << sprite.name();
    }
}

TEST_F(CanvasRendererTest, PicturesStillShowAfterTheAtlasHasFilledUp)
{
    Image& image = AddPicture(root, {}, Anchoring::Sized(1400, 1400));
    // The byte wraps from 255 to 0, which ends the loop after six pictures, shades 250 to 255.
    // Each has its own shade of blue, so an old picture left on screen would be noticed.
    for (std::uint8_t shade = 250; shade != 0; ++shade)
    {
        Bitmap bitmap{700, 700};
        for (int i = 0; i < 700 * 700; ++i)
            bitmap.pixels.insert(bitmap.pixels.end(), {0, 0, shade, 255});
        image.SetSprite(Sprite(std::move(bitmap)));
        EXPECT_EQ(RgbAt(host.Capture(), 270, 480), shade);
    }
}

TEST_F(CanvasRendererTest, MoreLargePicturesThanTheAtlasHoldsAllShowInOneFrame)
{
    for (std::uint8_t shade = 1; shade <= 6; ++shade)
    {
        Bitmap bitmap{700, 700};
        for (int i = 0; i < 700 * 700; ++i)
            bitmap.pixels.insert(bitmap.pixels.end(), {0, 0, shade, 255});
        AddPicture(root, Sprite(std::move(bitmap)), Anchoring::Sized(1400, 1400));
    }
    // All six lie centred on each other and later ones are drawn on top, so the last shade shows.
    EXPECT_EQ(RgbAt(host.Capture(), 270, 480), 6);
}

// An opaque card leaves out what is drawn before it and lies behind it, and what shows beside it keeps every pixel: the
// soft edges of the large shapes that reach under the card included.
TEST_F(CanvasRendererTest, WhatAnOpaqueCardCoversChangesNoPixelBesideIt)
{
    AddBox(root, "Sky", Anchoring::Fill(), {.fill = Color::Hex(0x2e8fe8), .fillBottom = Color::Hex(0xbfe9ff)});
    AddBox(root, "Dim", Anchoring::Fill(), {.fill = Color{0, 0, 0.2f, 0.5f}});
    AddBox(root, "Page", Anchoring::Fill(Insets::All(40)),
           {.fill = Color::Hex(0xdde4f0), .radius = 60, .shadow = {.blur = 40, .color = {0, 0, 0, 0.4f}}});
    AddBox(root, "Moon", Anchoring::At(Anchor::kBottomLeft, {-200, 100}, {700, 700}),
           {.fill = Color{1, 0.8f, 0.2f, 0.6f}, .fillBottom = Color{1, 0.5f, 0.2f, 0.6f}, .radius = BoxStyle::kRound});
    // Spans 150 units each way from the centre, well inside the card, so no part of it shows
    // beside the card.
    Image& hidden = AddBox(root, "Hidden", Anchoring::Sized(300, 300), {.fill = Color::Hex(0x00ff00), .radius = 40});
    Image& card = AddBox(root, "Card", Anchoring::At(Anchor::kCenter, {0, -30}, {900, 1100}),
                         {.fill = Color::Hex(0xf4f7fc), .radius = 40, .shadow = {.blur = 30, .offset = {0, -8}}});
    // A child of the card is drawn after it, so it must stay when the card occludes.
    AddBox(card.object(), "Button", Anchoring::Bottom(200, Insets::All(60)),
           {.fill = Color::Hex(0x3a8ee6), .radius = 30, .lip = {12, Color::Hex(0x2a6eb6)}});

    // At 601 by 1011 the edges do not fall on whole pixels as neatly as at the other sizes.
    for (const glm::ivec2 size : {glm::ivec2(540, 960), {720, 1280}, {1080, 1920}, {601, 1011}})
    {
        Resize(size.x, size.y);
        card.SetOccludes(false);
        const Picture whole = host.Capture();
        card.SetOccludes(true);
        const Picture covered = host.Capture();
        int changed = 0;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                changed += covered.at({x, y}) != whole.at({x, y}) ? 1 : 0;
        EXPECT_EQ(changed, 0) << size.x << "x" << size.y;

        // The box behind the card is left out.
        const int triangles = host.Draw().triangles;
        // If the box had still been drawn, disabling it would lower the count. It is enabled again
        // below for the next size.
        hidden.SetEnabled(false);
        EXPECT_EQ(host.Draw().triangles, triangles) << size.x << "x" << size.y;
        hidden.SetEnabled(true);
    }
}

} // namespace
} // namespace Nimbo
