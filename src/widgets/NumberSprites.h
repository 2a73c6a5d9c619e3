#pragma once

#include <array>
#include <optional>

namespace Tav::Widgets {

// How an integer is drawn into two or three digit images, most significant first, with
// the sign on a separate minus mark. A value outside what the images can show is drawn
// as the nearest one they can (99 or 999), never left showing an older number.
struct DigitImages {
    std::array<int, 3> digits{};  // digit per image
    std::array<bool, 3> shown{true, true, true};
    bool minusShown = false;
    int imageCount = 0;
};

DigitImages NumberWithSprites(int value, int imageCount);

// One digit image: the sign on the minus mark, the digit of |value| in the image.
struct SingleDigit {
    int digit = 0;
    bool minusShown = false;
};
SingleDigit NumberWithSprite(int value);

}  // namespace Tav::Widgets
