#include "ui/hud/SaveNotice.h"

#include "game/core/save/SaveHealth.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/LocalizedText.h"
#include "ui/framework/TextTerms.h"

namespace Nimbo::UI {
namespace {

std::string TermOf(SaveHealth::Problem problem)
{
    switch (problem)
    {
    case SaveHealth::Problem::DiskFull:
        return "Save.Failed.DiskFull";
    case SaveHealth::Problem::ReadOnly:
        return "Save.Failed.ReadOnly";
    case SaveHealth::Problem::FolderGone:
        return "Save.Failed.FolderGone";
    case SaveHealth::Problem::NotANumber:
        return "Save.Failed.NotANumber";
    case SaveHealth::Problem::Other:
        break;
    }
    return "Save.Failed.Other";
}

} // namespace

void SaveNotice::Dismiss()
{
    if (!_health.failure())
        _health.AcknowledgeLostSave();
}

void SaveNotice::OnEnable()
{
    _health.onChanged.Add(*this, &SaveNotice::Refresh);
    Refresh();
}

void SaveNotice::OnDisable()
{
    _health.onChanged.Remove(*this, &SaveNotice::Refresh);
}

// The news of a lost save is told once: an airport loaded again after this one does not tell it again.
void SaveNotice::OnDestroy()
{
    if (_card.activeSelf() && !_health.failure())
        _health.AcknowledgeLostSave();
}

// A failure matters more than the news of a lost save, which waits for the saves to work again.
void SaveNotice::Refresh()
{
    if (const auto& failure = _health.failure())
        UI::SetTerm(_text, TermOf(failure->problem), {failure->detail});
    else if (const auto& lost = _health.lostSave())
        UI::SetTerm(_text, "Save.Lost", {lost->string()});
    _card.SetActive(_health.failure() || _health.lostSave());
}

} // namespace Nimbo::UI
