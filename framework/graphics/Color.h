// Colour value of four unclamped 0-255 channels with a packed 0xAARRGGBB form.
#pragma once

namespace Kova {

class Color {
public:
    int mRed;
    int mGreen;
    int mBlue;
    int mAlpha;

    static const Color Black;
    static const Color White;

    constexpr Color()
        : mRed(0)
        , mGreen(0)
        , mBlue(0)
        , mAlpha(255)
    {
    }
    // A packed value without an alpha byte (0) reads as opaque.
    constexpr Color(int packed)
        : mRed((packed >> 16) & 0xFF)
        , mGreen((packed >> 8) & 0xFF)
        , mBlue(packed & 0xFF)
        , mAlpha(static_cast<int>(static_cast<unsigned>(packed) >> 24))
    {
        if (mAlpha == 0)
            mAlpha = 255;
    }
    // Here an alpha of 0 stays transparent.
    constexpr Color(int packedRgb, int alpha)
        : mRed((packedRgb >> 16) & 0xFF)
        , mGreen((packedRgb >> 8) & 0xFF)
        , mBlue(packedRgb & 0xFF)
        , mAlpha(alpha)
    {
    }
    constexpr Color(int red, int green, int blue)
        : mRed(red)
        , mGreen(green)
        , mBlue(blue)
        , mAlpha(255)
    {
    }
    constexpr Color(int red, int green, int blue, int alpha)
        : mRed(red)
        , mGreen(green)
        , mBlue(blue)
        , mAlpha(alpha)
    {
    }
    explicit constexpr Color(const int* rgb)
        : mRed(rgb[0])
        , mGreen(rgb[1])
        , mBlue(rgb[2])
        , mAlpha(255)
    {
    }

    // Not masked: a channel outside 0-255 spills into its neighbour.
    constexpr int ToInt() const
    {
        // Shifted as unsigned so out-of-range channels wrap instead of overflowing.
        return static_cast<int>(
            (static_cast<unsigned>(mAlpha) << 24) | (static_cast<unsigned>(mRed) << 16) |
            (static_cast<unsigned>(mGreen) << 8) | static_cast<unsigned>(mBlue));
    }
};

// Constant-initialised, so other static initialisers may use them safely.
inline constexpr Color Color::Black{0, 0, 0, 255};
inline constexpr Color Color::White{255, 255, 255, 255};

constexpr bool operator!=(const Color& a, const Color& b)
{
    return a.mRed != b.mRed || a.mGreen != b.mGreen || a.mBlue != b.mBlue || a.mAlpha != b.mAlpha;
}

} // namespace Kova
