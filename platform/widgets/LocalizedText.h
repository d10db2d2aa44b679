// Keeps a label showing the translation of a term, in whatever language is chosen.
#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Nimbo {

class Label;

class LocalizedText final : public Component
{
public:
    explicit LocalizedText(Label& label, std::string term = {}) : _label(label), _term(std::move(term)) {}

    // Listeners may change the translation before it is shown, for example to fill in its parameters.
    Event<std::string&> onLocalize;

    Label& label() const { return _label; }
    const std::string& term() const { return _term; }
    void SetTerm(std::string term);

    // Without a term the label is left alone. An unknown term is shown as it is, with a warning.
    void Localize();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Label& _label;
    std::string _term;
};

} // namespace Nimbo
