#include "tests/support/CanvasTest.h"

namespace Nimbo {
namespace {

class CanvasRendererTest : public CanvasTest
{
protected:
    CanvasRendererTest() { AddBox(root, "Backdrop", Anchoring::Fill(), {.fill = Color::Hex(0x000000)}); }

    static int RgbAt(const Picture& picture, int x, int y)
    {
        const glm::ivec3 pixel = picture.at({x, y});
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }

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
    EXPECT_NEAR(LitPixels(), both / 2.0, both * 0.05);
    EXPECT_GT(both, 2000);
    label.SetEnabled(false);

    Image& image = AddPicture(root, {}, Anchoring::Sized(200, 200));
    EXPECT_EQ(LitPixels(), 0);
    for (const Sprite& sprite :
         {Sprite("coin"), Sprite("flight_takeoff"), Sprite("😀"), Sprite(Bitmap{1, 1, {255, 0, 0, 255}})})
    {
        image.SetSprite(sprite);
        EXPECT_GT(LitPixels(), 1000) << sprite.name();
    }
}

TEST_F(CanvasRendererTest, PicturesStillShowAfterTheAtlasHasFilledUp)
{
    Image& image = AddPicture(root, {}, Anchoring::Sized(1400, 1400));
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
    EXPECT_EQ(RgbAt(host.Capture(), 270, 480), 6);
}

} // namespace
} // namespace Nimbo
