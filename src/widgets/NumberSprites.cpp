/*
 * Splits an integer into decimal digits for a fixed number of images, after clamping its magnitude
 * to what they can show.
 */
#include "NumberSprites.h"

#include <algorithm>
#include <cstdlib>

namespace Tav::Widgets {

DigitImages NumberWithSprites(int value, int imageCount) {
    DigitImages images;
    images.imageCount = imageCount;
    images.minusShown = value < 0;
    // Other counts return early with zero digits and the three images still marked as shown.
    if (imageCount != 2 && imageCount != 3) {
        return images;
    }
    // With three images 1250 becomes 999, but -250 becomes 99 with the minus mark.
    const int largest = imageCount == 2 ? 99 : 999;
    // Negative values show at most two digits, as the minus mark takes the place of one.
    const int magnitude = std::min(std::abs(value), value < 0 ? 99 : largest);
    if (magnitude < 10) {
        images.digits[0] = magnitude;
        images.shown = {true, false, false};
    } else if (magnitude < 100) {
        images.digits[0] = magnitude / 10;
        images.digits[1] = magnitude % 10;
        images.shown = {true, true, false};
    } else {
        // 407 gives 4, 0 and 7; the inner zero is shown.
        images.digits = {magnitude / 100, (magnitude % 100) / 10, magnitude % 10};
        images.shown = {true, true, true};
    }
    return images;
}

// -12 gives digit 9 with the minus mark.
SingleDigit NumberWithSprite(int value) {
    return SingleDigit{std::min(std::abs(value), 9), value < 0};
}

}  // namespace Tav::Widgets
