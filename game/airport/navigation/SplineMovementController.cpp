#include "game/airport/navigation/SplineMovementController.h"

#include "engine/core/Engine.h"
#include "game/airport/navigation/WaypointTrafficController.h"
#include "game/core/DependencyResolver.h"
#include "platform/animation/SplineFollower.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <unordered_map>

namespace Nimbo {
namespace {

constexpr float kCompletionSpeedFactor = 20;

// Vehicles and aircraft drive the same routes again and again, each route a chain of the same paths: merging it anew
// for each drive gives paths just like the last ones. Paths never change, so a chain is known by the paths themselves.
// The table does not keep them alive: a scene that is left takes its paths along, and the chains made of them can never
// be asked for again. Those are forgotten when the table next grows, so that reloads do not pile up old routes.
class RecentMerges
{
public:
    PathChain Merge(const PathChain& paths, float switchRadius)
    {
        // Such a chain is merged into itself, which the table would then hold on to.
        if (std::ranges::count_if(paths, [](const PathPtr& path) { return path != nullptr; }) <= 1)
            return PathUtils::MergePathsMultipleDirections(paths, switchRadius);
        const auto known = _merges.find(Asked{paths, switchRadius});
        if (known != _merges.end() && !known->first.Outlived())
            return known->second;
        // A chain that is gone, whose addresses new paths have taken.
        if (known != _merges.end())
            _merges.erase(known);
        if (_merges.size() >= _nextSweep)
            Sweep();
        PathChain merged = PathUtils::MergePathsMultipleDirections(paths, switchRadius);
        _merges.emplace(Question(paths, switchRadius), merged);
        return merged;
    }

private:
    // The largest airport has under a hundred routes; more live ones would be a leak.
    static constexpr std::size_t kRemembered = 512;
    static constexpr std::size_t kFirstSweep = 64;

    struct Question
    {
        Question(const PathChain& paths, float radius) : switchRadius(radius)
        {
            for (const PathPtr& path : paths)
                given.push_back({path.get(), path});
        }

        // A path of the chain is gone.
        bool Outlived() const
        {
            return std::ranges::any_of(
                given, [](const Given& path) { return path.address != nullptr && path.kept.expired(); });
        }

        struct Given
        {
            const SplinePath* address;
            std::weak_ptr<const SplinePath> kept;
        };

        std::vector<Given> given;
        float switchRadius;
    };

    // A question looked up without copying its chain.
    struct Asked
    {
        const PathChain& given;
        float switchRadius;
    };

    static const SplinePath* AddressOf(const Question::Given& path) { return path.address; }
    static const SplinePath* AddressOf(const PathPtr& path) { return path.get(); }

    // By the paths themselves, not by what they hold.
    struct Same
    {
        using is_transparent = void;

        template <class A, class B>
        bool operator()(const A& a, const B& b) const
        {
            return a.switchRadius == b.switchRadius &&
                   std::ranges::equal(
                       a.given, b.given, {}, [](const auto& path) { return AddressOf(path); },
                       [](const auto& path) { return AddressOf(path); });
        }
    };

    struct Hash
    {
        using is_transparent = void;

        template <class Q>
        std::size_t operator()(const Q& question) const
        {
            std::size_t hash = std::hash<float>()(question.switchRadius);
            for (const auto& path : question.given)
                hash = hash * 31 + std::hash<const SplinePath*>()(AddressOf(path));
            return hash;
        }
    };

    void Sweep()
    {
        std::erase_if(_merges, [](const auto& merge) { return merge.first.Outlived(); });
        if (_merges.size() >= kRemembered)
            _merges.clear();
        _nextSweep = std::max(kFirstSweep, 2 * _merges.size());
    }

    std::unordered_map<Question, PathChain, Hash, Same> _merges;
    std::size_t _nextSweep = kFirstSweep;
};

PathChain MergedOnce(const PathChain& paths, float switchRadius)
{
    static RecentMerges merges;
    return merges.Merge(paths, switchRadius);
}

} // namespace

void SplineMovementController::OnWake()
{
    _pathController = object().Get<SplineFollower>();
    if (_pathController == nullptr)
    {
        Log::Error("No spline follower component in: {}", TypeName(*this));
        return;
    }
    _pathController->onWaypointChange.Add(*this, &SplineMovementController::OnWaypointChange);
    _pathController->onMoveEnd.Add(*this, &SplineMovementController::OnMoveEnd);
    // Figures and aircraft reserve nothing, and a lookup of the registry is dear for something made this often.
    if (_settings.lockAhead > 0)
        _trafficController = DependencyResolver::Find<WaypointTrafficController>();
}

void SplineMovementController::OnEnable()
{
    Engine::onTimeScaleChanged().Add(*this, &SplineMovementController::OnTimeScaleChanged);
}

void SplineMovementController::OnDisable()
{
    Engine::onTimeScaleChanged().Remove(*this, &SplineMovementController::OnTimeScaleChanged);
    Stop();
}

void SplineMovementController::SetSpeed(float speed)
{
    _speed = speed;
    if (_pathController != nullptr)
        _pathController->SetSpeed(Engine::timeScale() * speed);
    OnSpeedChanged(speed);
}

void SplineMovementController::Move(float speed, const PathChain& paths)
{
    if (_pathController == nullptr)
        return;
    PathChain chain = _settings.mergeMultiplePaths ? MergedOnce(paths, _settings.pathSwitchRadius) : paths;
    std::erase(chain, nullptr);

    Stop();
    SetSpeed(speed);
    _paths = std::move(chain);
    if (_paths.empty())
        return;
    PreparePaths();
    SetPath(0, _paths.front()->startIndex());
}

void SplineMovementController::CompleteCurrentMovement()
{
    if (_paths.empty())
        return;
    if (!isOnLastPath())
    {
        ClearWaypoints();
        const SplinePath& last = *_paths.back();
        SetPath(static_cast<int>(_paths.size()) - 1,
                std::clamp(last.endIndex() - last.step(), 0, last.GetWaypointCount() - 1));
    }
    if (isMoving())
        _pathController->ChangeSpeed(_pathController->currentSpeed() * kCompletionSpeedFactor);
}

void SplineMovementController::Stop()
{
    if (_pathController != nullptr)
        _pathController->Stop();
    ClearWaypoints();
    _paths.clear();
}

bool SplineMovementController::isMoving() const
{
    return _pathController != nullptr && _pathController->isMoving();
}

void SplineMovementController::PreparePaths()
{
    _switchIndexes.clear();
    int previousWaypoint = 0;
    PathUtils::IterateOnPaths(_paths, _settings.pathSwitchRadius, [&](int path, int waypoint) {
        if (path > std::ssize(_switchIndexes))
            _switchIndexes.push_back({previousWaypoint + _paths[path - 1]->step(), waypoint});
        previousWaypoint = waypoint;
        return true;
    });
}

void SplineMovementController::SetPath(int index, int startWaypoint)
{
    _currentPath = index;
    _currentWaypoint = startWaypoint;
    ReserveWaypoints();

    const PathPtr path = _paths[index];
    if (path->ease())
        _pathController->SetEase(*path->ease());
    _pathController->SetPath(path);
    _pathController->StartMove(startWaypoint, path->reverse());
}

bool SplineMovementController::SwitchesAt(int path, int waypoint) const
{
    return path < std::ssize(_switchIndexes) && _switchIndexes[path].leaveAt == waypoint;
}

void SplineMovementController::OnWaypointChange(int index)
{
    // An earlier listener may have begun another move, and then this is a waypoint of the old one.
    if (_paths.empty() || index != _pathController->lastWaypoint())
        return;

    // When a loop wraps round, this releases all that is held, which is the last waypoint alone.
    ReleaseWaypoints(std::abs(index - _currentWaypoint));
    _currentWaypoint = index;
    if (SwitchesAt(_currentPath, index))
    {
        OnSwitchPath(*_paths[_currentPath], *_paths[_currentPath + 1]);
        SetPath(_currentPath + 1, _switchIndexes[_currentPath].continueAt);
    }
    else
    {
        ReserveWaypoints();
    }
}

void SplineMovementController::OnMoveEnd()
{
    if (!isOnLastPath() || isMoving() || !IsLastWaypoint(*_paths.back(), _currentWaypoint))
        return;
    onMoveEnd.Raise(*this);
    // A listener may have sent it on its next way already.
    if (!isMoving())
        ClearWaypoints();
}

void SplineMovementController::ReserveWaypoints()
{
    int path = _currentPath;
    int waypoint = _currentWaypoint;
    for (int ahead = 0; _trafficController && ahead < _settings.lockAhead; ++ahead)
    {
        if (ahead == std::ssize(_reservedWaypoints))
            _trafficController->OnWaypointApproach(
                _reservedWaypoints.emplace_back(_paths[path]->GetWaypoint(waypoint)));
        if (IsLastWaypoint(*_paths[path], waypoint))
            return;
        waypoint += _paths[path]->step();
        if (SwitchesAt(path, waypoint))
            waypoint = _switchIndexes[path++].continueAt;
    }
}

void SplineMovementController::ReleaseWaypoints(int count)
{
    for (; count > 0 && !_reservedWaypoints.empty(); --count)
    {
        if (_trafficController)
            _trafficController->OnWaypointLeft(_reservedWaypoints.front());
        _reservedWaypoints.erase(_reservedWaypoints.begin());
    }
}

} // namespace Nimbo
