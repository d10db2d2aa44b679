// Reads text with markup.
//
//     <br>   <b>..</b>   <color=#rrggbb>..</color>   <size=80%>..</size>
//     <style="name">..</style>   <link="id">..</link>   <sprite name="coin">
//
// Anything else between angle brackets is ordinary text.
#pragma once

#include "platform/base/Math.h"
#include "platform/widgets/Fonts.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbo {

// What a stretch of text changes about the text around it.
struct TextStyle
{
    std::optional<Color> color;
    std::optional<Typeface> typeface;
    float scale = 1;
};

// The styles that `<style="name">` refers to. Reached as `Runtime::Service<TextStyles>()`; define them before the
// texts that use them are first shown.
class TextStyles
{
public:
    void Define(std::string name, const TextStyle& style) { _styles[std::move(name)] = style; }
    // An unknown style changes nothing.
    TextStyle Find(std::string_view name) const;

private:
    std::map<std::string, TextStyle, std::less<>> _styles;
};

struct RichText
{
    struct Character
    {
        char32_t code = 0;
        TextStyle style;
        // Indices into `sprites` and `links`, or -1.
        int sprite = -1;
        int link = -1;
    };

    // Emoji become sprites.
    static RichText Parse(std::string_view markup, const TextStyles& styles);

    std::vector<Character> characters;
    std::vector<Sprite> sprites;
    std::vector<std::string> links;
};

// Removes the first UTF-8 character from a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

} // namespace Nimbo
