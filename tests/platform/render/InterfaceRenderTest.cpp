/*
 * Draws interface elements offscreen and judges them by the colour of pixels in the picture. The
 * canvas of 1080 × 1920 units maps onto 90 × 160 pixels, so 12 units make a pixel, and row 0 is at
 * the bottom. Tests place images, draw, and then count reddish pixels or sample single ones; later
 * changes to an element show only after another draw. The second fixture adds a world behind the
 * interface and keeps a picture of it without any cover, to compare with what shows through later.
 */
#include <gtest/gtest.h>

#include "platform/render/OffscreenScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

using namespace engine;
using testing_support::kHeight;
using testing_support::kWidth;

namespace {

// A 600-unit square in the middle of a 1080 × 1920 canvas: 50 × 50 pixels on the 90 × 160 picture.
class InterfaceScene : public testing_support::OffscreenScene {
protected:
    // Starts a new interface, so calling it again replaces the previous one and makes references
    // to its images invalid.
    Image& Square(Color color = {1, 0, 0, 1})
    {
        ui = std::make_unique<testing_support::UiScene>(*test);
        Image& image = ui->AddImage("Square", {0, 0}, {600, 600});
        image.Color = color;
        return image;
    }
    // Reddish pixels of the square's area, and of each of its quarters.
    struct Coverage {
        int total = 0;
        int quarters[2][2] = {{0, 0}, {0, 0}};  // [right][top]
    };
    // Looks only at the 50 × 50 pixels in the middle, so 2500 is the most it can count. Anything
    // drawn outside that area has to be sampled separately.
    Coverage Measure() const
    {
        Coverage coverage;
        for (int y = kHeight / 2 - 25; y < kHeight / 2 + 25; ++y)
            for (int x = kWidth / 2 - 25; x < kWidth / 2 + 25; ++x)
                if (Reddish(At(x, y))) {
                    ++coverage.total;
                    // The comparisons serve as indexes: false is 0 (left or bottom), true is 1
                    // (right or top).
                    ++coverage.quarters[x >= kWidth / 2][y >= kHeight / 2];
                }
        return coverage;
    }

    // Empty until a test or fixture creates it.
    std::unique_ptr<testing_support::UiScene> ui;
};

}

TEST_F(InterfaceScene, ASolidImageCoversItsRectangleOverTheScene)
{
    Square();
    Draw();
    // The tolerance of 60 is little more than one 50-pixel edge, room for rounding at the border
    // but not for a missing strip two pixels wide.
    EXPECT_NEAR(Measure().total, 2500, 60);
    // The square ends 25 pixels from the middle, so 30 is just outside it.
    EXPECT_FALSE(Reddish(At(kWidth / 2, kHeight / 2 + 30)));
    EXPECT_EQ(renderer->ErrorFrames(), 0);
}

TEST_F(InterfaceScene, ARadialFillOfAQuarterCoversAQuarterFromItsOrigin)
{
    Image& image = Square();
    image.DrawMode = ImageMode::Filled;
    image.Fill = FillMethod::Radial360;
    // Origin 2 is the top and, further down, 0 is the bottom.
    image.FillOrigin = 2;
    image.FillClockwise = true;
    image.FillAmount = 0.25f;
    Draw();
    Coverage coverage = Measure();
    // A quarter of 2500 pixels is 625. The total and the one quarter are both checked, so nothing
    // may be drawn elsewhere in the square.
    EXPECT_NEAR(coverage.total, 625, 40);
    EXPECT_NEAR(coverage.quarters[1][1], 625, 40) << "clockwise from the top is the top-right quarter";

    image.FillClockwise = false;
    Draw();
    coverage = Measure();
    // Turning the other way from the top fills the top-left quarter.
    EXPECT_NEAR(coverage.quarters[0][1], 625, 40);
    image.FillAmount = 0.75f;
    image.FillOrigin = 0;
    Draw();
    coverage = Measure();
    // Three quarters of 2500 is 1875: from the bottom the fill passes bottom-right, top-right and
    // top-left, and stops before bottom-left.
    EXPECT_NEAR(coverage.total, 1875, 80);
    EXPECT_LT(coverage.quarters[0][0], 40) << "counter-clockwise from the bottom, the bottom-left quarter comes last";
}

TEST_F(InterfaceScene, HorizontalAndVerticalFillsShowPartOfTheRectangle)
{
    Image& image = Square();
    image.DrawMode = ImageMode::Filled;
    image.Fill = FillMethod::Horizontal;
    image.FillAmount = 0.5f;
    Draw();
    Coverage coverage = Measure();
    // Half of 2500 is 1250, here both left quarters; no origin is set, so the fill starts from the
    // left by default.
    EXPECT_NEAR(coverage.quarters[0][0] + coverage.quarters[0][1], 1250, 50);
    EXPECT_LT(coverage.quarters[1][0] + coverage.quarters[1][1], 30);
    image.Fill = FillMethod::Vertical;
    // For a vertical fill, origin 1 is the top. The amount of one half still stands from above.
    image.FillOrigin = 1;
    Draw();
    coverage = Measure();
    EXPECT_NEAR(coverage.quarters[0][1] + coverage.quarters[1][1], 1250, 50) << "from the top";
}

TEST_F(InterfaceScene, RoundedPanelsCutTheirCorners)
{
    Image& image = Square();
    image.Sprite = "Rounded/150";
    Draw();
    EXPECT_TRUE(Reddish(At(kWidth / 2, kHeight / 2)));
    // One pixel inside the square's corner, where a plain square would be red; the middle of the
    // same edge must stay filled.
    EXPECT_FALSE(Reddish(At(kWidth / 2 - 24, kHeight / 2 - 24))) << "corner";
    EXPECT_TRUE(Reddish(At(kWidth / 2, kHeight / 2 - 24))) << "edge middle";
}

TEST_F(InterfaceScene, LabelsAndIconsDraw)
{
    // Black, so that every bright pixel counted below comes from the text.
    Image& back = Square({0, 0, 0, 1});
    GameObject& label = test->engine.CreateObject("Label", &back.GetTransform());
    label.AddComponent<RectTransform>().SizeDelta = {600, 600};
    Text& text = label.AddComponent<Text>();
    text.Value = "GO";
    text.FontSize = 300;
    text.Color = {1, 1, 1, 1};
    Draw();
    int white = 0;
    for (int y = kHeight / 2 - 25; y < kHeight / 2 + 25; ++y)
        for (int x = kWidth / 2 - 25; x < kWidth / 2 + 25; ++x)
            white += At(x, y).r > 0.8f ? 1 : 0;
    // Out of 2500 pixels: the lower bound rules out missing text, the upper one a solid block in
    // place of letters.
    EXPECT_GT(white, 150);
    EXPECT_LT(white, 1500);

    // The label lies over the square, so its text is emptied before the icon is sampled.
    text.Value.clear();
    back.Sprite = "Icons/Coin";
    // The colour tints the sprite, and black would hide it; white leaves the icon's own colours.
    back.Color = {1, 1, 1, 1};
    Draw();
    const glm::vec3 coin = At(kWidth / 2 + 10, kHeight / 2 + 10);
    EXPECT_GT(coin.r, 0.8f);
    EXPECT_GT(coin.g, 0.5f);
    EXPECT_LT(coin.b, 0.4f) << "gold";
}

TEST_F(InterfaceScene, APressedButtonLooksDarker)
{
    Image& image = Square({1, 1, 1, 1});
    image.Object().AddComponent<Button>();
    Draw();
    const glm::vec3 normal = At(kWidth / 2, kHeight / 2);
    // The square under the finger, in screen pixels of the picture.
    test->engine.GetInput().PressFinger(0, {kWidth / 2.0f, kHeight / 2.0f});
    // Drawn twice, here and after the release, so the button has taken in the finger and its new
    // look has reached the picture before the pixel is read.
    Draw();
    Draw();
    const glm::vec3 pressed = At(kWidth / 2, kHeight / 2);
    EXPECT_LT(pressed.g, normal.g - 0.1f);
    test->engine.GetInput().ReleaseFinger(0);
    Draw();
    Draw();
    // The old brightness has to return, so the darkening must not stay or build up.
    EXPECT_NEAR(At(kWidth / 2, kHeight / 2).g, normal.g, 0.02f);
}

TEST_F(InterfaceScene, AMaskClipsWhatScrollsOutOfIt)
{
    // Fully transparent: the viewport only clips, and any red found comes from its content.
    Image& viewport = Square({0, 0, 0, 0});
    viewport.Object().AddComponent<RectMask>();
    // Content four times as wide as the viewport, reaching out on both sides.
    Image& content = ui->AddImage("Content", {150, 0}, {2400, 600}, &viewport.GetTransform());
    // Centred at 150 and 2400 wide, the content runs from -1050 to 1350 units, well past the
    // viewport's 300 on each side and past the picture's edges too.
    content.Color = {1, 0, 0, 1};
    Draw();
    const Coverage coverage = Measure();
    EXPECT_NEAR(coverage.total, 2500, 60) << "only the viewport's square shows";
    EXPECT_FALSE(Reddish(At(kWidth / 2 + 30, kHeight / 2))) << "clipped on the right";
    EXPECT_FALSE(Reddish(At(kWidth / 2 - 30, kHeight / 2))) << "and on the left";
    // With the mask off, the same pixel turns red, which shows that the clipping above was the
    // mask's work and not a matter of size or position.
    viewport.Object().GetComponent<RectMask>()->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Reddish(At(kWidth / 2 + 30, kHeight / 2))) << "without the mask it spills over";
}

// Masks split a frame's interface into several draws from one vertex stream; each draw must show
// its own quads, also when the stream fills up or grows part-way through a frame.
TEST_F(InterfaceScene, EachMaskedStretchOfAFrameDrawsItsOwnElements)
{
    ui = std::make_unique<testing_support::UiScene>(*test);
    // Names a pixel's clear main colour, or '?' when none stands out, as with a mix or the
    // background.
    const auto dominant = [this](int x, int y) {
        const glm::vec3 c = At(x, y);
        return c.r > 0.5f && c.g < 0.3f ? 'r' : c.g > 0.5f && c.r < 0.3f ? 'g' : c.b > 0.5f && c.r < 0.3f ? 'b' : '?';
    };
    // A transparent 300-unit viewport with a mask, holding pieces twice its size that lie exactly
    // on top of each other. The count of pieces changes how many quads are sent, not what is seen.
    // Returns the viewport's object so that the whole stretch can be switched off.
    const auto masked = [&](const char* name, glm::vec2 at, Color color, int pieces) {
        Image& viewport = ui->AddImage(name, at, {300, 300});
        viewport.Color = {0, 0, 0, 0};
        viewport.Object().AddComponent<RectMask>();
        for (int i = 0; i < pieces; ++i)
            ui->AddImage("Piece", {0, 0}, {600, 600}, &viewport.GetTransform()).Color = color;
        return &viewport.Object();
    };
    GameObject* red = masked("Red", {-300, 500}, {1, 0, 0, 1}, 1);
    ui->AddImage("Green", {300, 500}, {300, 300}).Color = {0, 1, 0, 1};
    // Enough quads after the first stretches to outgrow the stream in the middle of the frame.
    masked("Blue", {0, -500}, {0, 0, 1, 1}, 400);
    // Picture pixels (row 0 at the bottom): 12 canvas units to a pixel about the middle.
    const int redX = kWidth / 2 - 25, greenX = kWidth / 2 + 25, topY = kHeight / 2 + 41, bottomY = kHeight / 2 - 41;
    Draw();
    EXPECT_EQ(dominant(redX, topY), 'r');
    EXPECT_EQ(dominant(greenX, topY), 'g');
    EXPECT_EQ(dominant(kWidth / 2, bottomY), 'b');
    // The mask reaches 12.5 pixels from its centre and the piece 25, so a point 16 away is red
    // only if clipping fails.
    EXPECT_NE(dominant(redX + 16, topY), 'r') << "the red square stays inside its mask";
    // Without the first stretch the later ones take different places in the frame, and each must
    // still show its own colour.
    red->SetActive(false);
    test->Frames(60);
    Draw();
    EXPECT_NE(dominant(redX, topY), 'r');
    EXPECT_EQ(dominant(greenX, topY), 'g');
    EXPECT_EQ(dominant(kWidth / 2, bottomY), 'b');
    EXPECT_EQ(renderer->ErrorFrames(), 0);
}

namespace {

// A red cube in the middle of the world, and an interface that may cover it.
class CoveredScene : public InterfaceScene {
protected:
    // The base has to set up the engine and renderer before anything can be added or drawn. The
    // reference picture is taken before the interface exists, so it shows the world alone.
    void SetUp() override
    {
        InterfaceScene::SetUp();
        Add("Box", Material::Create(ShaderKind::Unlit, {1.0f, 0.0f, 0.0f, 1.0f}));
        Draw();
        uncovered = pixels;
        ui = std::make_unique<testing_support::UiScene>(*test);
    }
    // A blue picture the size of the screen, or as much smaller as asked (canvas units).
    Image& Cover(glm::vec2 shortBy = {0, 0})
    {
        // The cover stays centred, so a shortfall is split between both sides: 24 units leave 12,
        // one pixel, at each.
        Image& cover = ui->AddImage("Cover", {0, 0}, glm::vec2(1080, 1920) - shortBy);
        cover.Color = {0, 0, 1, 1};
        return cover;
    }
    glm::vec3 Uncovered(int x, int y) const
    {
        // Pixels are stored row by row with four bytes each, red first; dividing by 255 gives the
        // 0 to 1 range that colours use.
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
        return glm::vec3(uncovered[i], uncovered[i + 1], uncovered[i + 2]) / 255.0f;
    }

    std::vector<std::uint8_t> uncovered;
};

}

TEST_F(CoveredScene, AnOpaqueCoverHidesTheWorldAndTheWorldShowsWholeOnceItGoes)
{
    // Makes sure there is something to hide: without the cube in the middle, the rest would prove
    // nothing.
    ASSERT_TRUE(Reddish(Uncovered(kWidth / 2, kHeight / 2)));
    Image& cover = Cover();
    Draw();
    // A coarse grid over the whole picture, so a gap in the cover or a strip of world at an edge
    // is likely to be met.
    for (int y = 0; y < kHeight; y += 7)
        for (int x = 0; x < kWidth; x += 5)
            testing_support::ExpectColor(At(x, y), cover.Color);
    cover.Object().SetActive(false);
    Draw();
    // Compared byte for byte with the picture taken before any cover, so leaving the world out
    // while it was hidden must have no lasting effect.
    EXPECT_EQ(pixels, uncovered) << "the world comes back in full, sky included";
    EXPECT_EQ(renderer->ErrorFrames(), 0);
}

TEST_F(CoveredScene, ACoverThatLetsAnyOfTheWorldThroughLeavesItDrawn)
{
    // One way in which a cover fails to hide everything, with a pixel where that can be seen.
    struct Case {
        const char* name;
        void (*Spoil)(Image& cover);
        glm::vec2 shortBy;
        glm::ivec2 seen;  // a pixel where the world shows through or beside the cover
    };
    const Case cases[] = {
        {"half transparent", [](Image& cover) { cover.Color.a = 0.5f; }, {0, 0}, {kWidth / 2, kHeight / 2}},
        {"under a half-transparent group", [](Image& cover) { cover.Object().AddComponent<CanvasGroup>().Alpha = 0.5f; }, {0, 0},
         {kWidth / 2, kHeight / 2}},
        {"filled round to the half", [](Image& cover) {
             cover.DrawMode = ImageMode::Filled;
             cover.Fill = FillMethod::Radial360;
             cover.FillAmount = 0.5f;
         }, {0, 0}, {kWidth - 2, kHeight / 2}},
        {"a pixel short on either side", [](Image&) {}, {24, 0}, {0, kHeight / 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image& cover = Cover(c.shortBy);
        c.Spoil(cover);
        Draw();
        const glm::vec3 seen = At(c.seen.x, c.seen.y), world = Uncovered(c.seen.x, c.seen.y);
        // A see-through cover mixes its blue with the cube's red, so some red is enough. In the
        // other cases the cover does not reach the chosen pixel, which must then show the world's
        // own colour.
        if (cover.Color.a < 1.0f || cover.GetComponent<CanvasGroup>())
            EXPECT_GT(seen.r, 0.3f) << "the red cube shows through";
        else
            testing_support::ExpectColor(seen, {world.r, world.g, world.b, 1.0f});
        // The cases share one interface, so the cover is removed and a frame passes before the
        // next; a leftover would hide the world from the cases that follow.
        test->engine.Destroy(cover.Object());
        test->Frames(1);
    }
}
