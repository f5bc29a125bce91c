#pragma once

// Where a full-width picture goes on the marketplace's shop page, for the two shop layouts.
//
// The page is 950 pixels wide and centred in the window. The professional layout puts a
// custom-content module across the whole page (950 wide, at 0). The basic layout has a 190-pixel
// side column on the left, a 10-pixel gap and the 750-pixel main column (at 200), where its
// custom-content modules go. A full-width picture is centred on the page, so its middle lies
// 475 pixels from the page's left edge whichever module holds it: in the middle of a
// professional module, and 275 pixels into a basic one, 100 pixels left of that module's middle.
//
// The full-width effects place the picture from the module ("居中调节"): the single poster and
// the vertical backgrounds put the picture's middle that many percent of the module's width into
// the module, so 50 centres it in a professional module and basicCentringPercent() (37) in a
// basic one, for a picture of any width. The twin carousel's stored template instead shifts the
// picture by a percentage of its own width from the module's middle; its "基础版居中" (55) is
// basicPictureShiftPercent() for the default 1920-pixel picture.
namespace shopLayout {

constexpr int kPageWidth = 950;
constexpr int kBasicSideColumn = 190;
constexpr int kBasicGap = 10;
constexpr int kBasicMainColumn = 750;
constexpr int kBasicMainLeft = kBasicSideColumn + kBasicGap;
static_assert(kBasicMainLeft + kBasicMainColumn == kPageWidth, "the basic layout's columns fill the page");

// The page's middle inside a basic-layout module, in whole percent of the module's width.
constexpr int basicCentringPercent()
{
    return (200 * (kPageWidth / 2 - kBasicMainLeft) + kBasicMainColumn) / (2 * kBasicMainColumn);
}

// How far left of a basic module's middle a picture `width` wide starts, in whole percent of its
// own width, for it to be centred on the page.
constexpr int basicPictureShiftPercent(int width)
{
    return (200 * (width / 2 + kBasicMainColumn / 2 - (kPageWidth / 2 - kBasicMainLeft)) + width) / (2 * width);
}

static_assert(basicCentringPercent() == 37, "the catalogue's basic-layout centring");
static_assert(basicPictureShiftPercent(1920) == 55, "the twin carousel's 基础版居中 for 1920-pixel pictures");

} // namespace shopLayout
