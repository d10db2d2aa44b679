/*
 * Turns markup into a flat list of characters, each with its style already worked out, beside the
 * lists of sprites and links they index. The parser walks the text once and keeps the open tags in
 * order; a tag changes that list or adds a character, and each added character combines the styles
 * open at that moment. Tags it does not accept fall through to the ordinary character path.
 */
#include "platform/widgets/RichText.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace Nimbo {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;
constexpr char32_t kSpriteCharacter = 0xfffc;
constexpr char32_t kEmojiSelector = 0xfe0f;

std::string_view Unquoted(std::string_view value)
{
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<unsigned> ReadNumber(std::string_view digits, int base)
{
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    // The whole text must be a number: "12x", an empty text and a value too large for unsigned are
    // all refused.
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

class Parser
{
public:
    explicit Parser(const TextStyles& styles) : _styles(styles) {}

    RichText Parse(std::string_view markup)
    {
        while (!markup.empty())
        {
            const std::size_t end = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
            // A refused tag gives up only its '<', so later tags still count. In "<a <b>" the
            // first try reads "a <b" and fails; "<a " becomes text and <b> then opens.
            if (end != std::string_view::npos && ApplyTag(markup.substr(1, end - 1)))
                markup.remove_prefix(end + 1);
            else
                ReadCharacter(markup);
        }
        return std::move(_text);
    }

private:
    struct Span
    {
        // Points into the markup, which must outlive the parser.
        std::string_view tag;
        TextStyle style;
        int link = -1;
    };

    void ReadCharacter(std::string_view& markup)
    {
        const std::string_view before = markup;
        const char32_t code = TakeCharacter(markup);
        const Fonts& fonts = Fonts::Shared();
        // Dropping the carriage return leaves one line break for a CR LF pair.
        if (code == kEmojiSelector || code == U'\r')
            return;
        // ASCII stays text even if the emoji face has it, and the bold face goes first for the
        // rest. The bytes just consumed become the sprite's name.
        if (code > 0x7f && !fonts.Has(Typeface::Bold, code) && fonts.Has(Typeface::Emoji, code))
            AppendSprite(before.substr(0, before.size() - markup.size()));
        else
            Append(code);
    }

    bool ApplyTag(std::string_view tag)
    {
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1));
        // A closing tag with nothing to close is refused and shows as text.
        if (name.starts_with('/'))
            return Close(name.substr(1));

        if (name == "br")
            Append(U'\n');
        else if (name == "sprite name")
            AppendSprite(value);
        else if (name == "link")
        {
            // The index is taken before the link is added, so it is the new link's own.
            _open.push_back({name, {}, static_cast<int>(_text.links.size())});
            _text.links.emplace_back(value);
        }
        else if (const std::optional<TextStyle> style = StyleOf(name, value))
            _open.push_back({name, *style});
        else
            return false;
        return true;
    }

    std::optional<TextStyle> StyleOf(std::string_view name, std::string_view value) const
    {
        if (name == "b")
            return TextStyle{.typeface = Typeface::Bold};
        // An unknown style name still opens a span, so its closing tag finds a match instead of
        // showing as text.
        if (name == "style")
            return _styles.Find(value);
        if (name == "color" && value.size() == 7 && value.front() == '#')
            if (const auto rgb = ReadNumber(value.substr(1), 16))
                return TextStyle{.color = Color::Hex(*rgb)};
        if (name == "size" && value.ends_with('%'))
            if (const auto percent = ReadNumber(value.substr(0, value.size() - 1), 10))
                return TextStyle{.scale = static_cast<float>(*percent) / 100};
        return std::nullopt;
    }

    bool Close(std::string_view name)
    {
        // Searches from the innermost tag and removes just that one, so tags may overlap: after
        // <b><size=80%></b> the size is still open.
        const auto span = std::find_if(_open.rbegin(), _open.rend(), [&](const Span& s) { return s.tag == name; });
        if (span == _open.rend())
            return false;
        // A reverse iterator's base lies one element further on, hence the step before converting.
        _open.erase(std::next(span).base());
        return true;
    }

    RichText::Character& Append(char32_t code)
    {
        RichText::Character character{code};
        // Goes from the outermost tag inwards: the inner colour and typeface win, while scales
        // multiply, so 50% inside 80% gives 0.4. Link indices grow as links open, so the largest
        // is the innermost.
        for (const Span& span : _open)
        {
            if (span.style.color)
                character.style.color = span.style.color;
            if (span.style.typeface)
                character.style.typeface = span.style.typeface;
            character.style.scale *= span.style.scale;
            character.link = std::max(character.link, span.link);
        }
        return _text.characters.emplace_back(character);
    }

    void AppendSprite(std::string_view name)
    {
        Append(kSpriteCharacter).sprite = static_cast<int>(_text.sprites.size());
        _text.sprites.emplace_back(std::string(name));
    }

    const TextStyles& _styles;
    std::vector<Span> _open;
    RichText _text;
};

} // namespace

TextStyle TextStyles::Find(std::string_view name) const
{
    const auto found = _styles.find(name);
    return found == _styles.end() ? TextStyle{} : found->second;
}

RichText RichText::Parse(std::string_view markup, const TextStyles& styles)
{
    return Parser(styles).Parse(markup);
}

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The count of leading ones is 0 for ASCII, 1 for a stray continuation byte, and otherwise the
    // length of the sequence.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacementCharacter;

    // The mask keeps the lead byte's payload. For C3 A9 the length is 2: C3 & 1F is 3, and 3 << 6
    // | 29 gives E9.
    char32_t code = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i)
    {
        // The offending byte stays in the text and is read next as a character of its own.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return kReplacementCharacter;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

} // namespace Nimbo
