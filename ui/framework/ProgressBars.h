// The bars and the on/off switch that the windows share.
#pragma once

#include "game/core/Events.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Selectable.h"

namespace Nimbo::UI {

using TextDelegate = Event<Label&>;

class AbsProgressBar : public Component
{
public:
    // A bar without a label has no value text.
    explicit AbsProgressBar(Label* valueText) : _valueText(valueText) {}

    // From 0 to 1.
    virtual float progress() const = 0;
    virtual void SetProgress(float progress) = 0;

    std::string value() const { return _valueText ? _valueText->text() : std::string(); }
    void SetValue(std::string_view value);

private:
    Handle<Label> _valueText;
};

class ImageProgressBar : public AbsProgressBar
{
public:
    explicit ImageProgressBar(Image& image, Image::FillMethod fillMethod = Image::FillMethod::Radial360,
                              Label* valueText = nullptr)
        : AbsProgressBar(valueText), _image(image), _fillMethod(fillMethod)
    {}

    float progress() const override { return _progress; }
    void SetProgress(float progress) override;
    Image::FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(Image::FillMethod method);

protected:
    void OnEnable() override;
    virtual void UpdateGraphic() { _image.SetFillAmount(_progress); }
    Image& image() const { return _image; }

private:
    Image& _image;
    Image::FillMethod _fillMethod;
    float _progress = 1;
};

// A dial that leaves a quarter of the circle open.
class QuarterCircleProgressBar final : public ImageProgressBar
{
public:
    using ImageProgressBar::ImageProgressBar;

protected:
    void UpdateGraphic() override { image().SetFillAmount(progress() * 0.75f); }
};

class SliderProgressBar : public AbsProgressBar
{
public:
    explicit SliderProgressBar(Slider& slider, Label* valueText = nullptr) : AbsProgressBar(valueText), _slider(slider)
    {}

    float progress() const override { return _slider.value(); }
    void SetProgress(float progress) override { _slider.SetValue(progress); }

private:
    Slider& _slider;
};

// The way to the level that brings the next multiplier.
class MultiplierProgressBar final : public SliderProgressBar
{
public:
    MultiplierProgressBar(Slider& slider, Label& multiplierBonusText, Label& targetLevelText,
                          Label* valueText = nullptr)
        : SliderProgressBar(slider, valueText), _multiplierBonusText(multiplierBonusText),
          _targetLevelText(targetLevelText)
    {}

    const std::string& multiplierBonusText() const { return _multiplierBonusText.text(); }
    void SetMultiplierBonusText(std::string_view text) { _multiplierBonusText.SetText(text); }
    const std::string& targetLevelText() const { return _targetLevelText.text(); }
    void SetTargetLevelText(std::string_view text) { _targetLevelText.SetText(text); }

private:
    Label& _multiplierBonusText;
    Label& _targetLevelText;
};

// A star is lit while it is interactable.
class StarProgressBar final : public AbsProgressBar
{
public:
    explicit StarProgressBar(const std::vector<Selectable*>& images, Label* valueText = nullptr)
        : AbsProgressBar(valueText), _images(images.begin(), images.end())
    {}

    float progress() const override { return _progress; }
    void SetProgress(float progress) override;

    // The number of lit stars.
    int value() const { return SaturatingCast<int>(_progress * starCount()); }
    void SetValue(int value) { SetProgress(Clamp01(static_cast<float>(value) / starCount())); }

private:
    float starCount() const { return static_cast<float>(_images.size()); }

    std::vector<Handle<Selectable>> _images;
    float _progress = 0;
};

// Shows off whenever it is enabled. Bind a button's click to ToggleState.
class SimpleToggle final : public Component
{
public:
    // The background and the second handle show while it is on, the first handle while it is off.
    SimpleToggle(Graphic& background, Graphic& handler1, Graphic& handler2)
        : _background(background), _handler1(handler1), _handler2(handler2)
    {}

    BoolEvent onStateChanged;

    bool state() const { return _state; }
    // Raises nothing.
    void SetState(bool state);
    void ToggleState();
    void RefreshState();

private:
    void OnEnable() override { SetState(false); }

    Graphic& _background;
    Graphic& _handler1;
    Graphic& _handler2;
    bool _state = false;
};

} // namespace Nimbo::UI
