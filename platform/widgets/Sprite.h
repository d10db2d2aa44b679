// Pictures for images and for inline use in text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nimbo {

// Rows from the top, four bytes a pixel: red, green, blue, alpha.
struct Bitmap
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// A cheap value that names a picture. Nothing is read until it is drawn, and then at the size it is drawn at.
class Sprite
{
public:
    Sprite() = default;
    // `assets/icons/<name>.svg` when there is such a file, else the Material Icons symbol of that name (white, to
    // be tinted), else the emoji that the name consists of: "coin", "flight_takeoff", "😀".
    explicit Sprite(std::string name) : _name(std::move(name)) {}
    // A picture made at run time, with straight alpha.
    explicit Sprite(Bitmap bitmap) : _bitmap(std::make_shared<const Bitmap>(std::move(bitmap))) {}

    const std::string& name() const { return _name; }
    const std::shared_ptr<const Bitmap>& bitmap() const { return _bitmap; }

    explicit operator bool() const { return _bitmap || !_name.empty(); }
    bool operator==(const Sprite&) const = default;

    // Whether the name leads to a picture.
    bool Exists() const;
    // The picture with premultiplied alpha, no longer than `size` on either side; empty for a symbol.
    Bitmap Rasterize(int size) const;
    // The character in the symbol font when the name leads there, else 0.
    char32_t symbol() const;

private:
    std::string _name;
    std::shared_ptr<const Bitmap> _bitmap;
};

} // namespace Nimbo
