// Boosters: assets that multiply the values or the prices of the attributes that list them.
#pragma once

#include "game/config/ConfigBase.h"
#include "game/config/ScalableAttribute.h"
#include "game/model/BoosterState.h"
#include "platform/base/Event.h"
#include "platform/widgets/Sprite.h"

namespace Nimbo {

// Keys of every kind: [icon], and the translation terms [title] and [description]. It is saved under its name.
class Booster : public ConfigBase, public IStatePersister<BoosterState>
{
public:
    virtual double boost() const = 0;
    virtual bool active() const { return true; }
    // Whether the boost may change with the clock alone.
    virtual bool followsClock() const { return false; }

    const Sprite& boosterIcon() const { return _boosterIcon; }
    const std::string& titleLocalizationTerm() const { return _titleLocTerm; }
    const std::string& descLocalizationTerm() const { return _descriptionLocTerm; }
    virtual std::string GetTitle() const;
    virtual std::string GetDescription() const;

    // The state must be of the booster's own kind.
    void Persist(BoosterState& /*state*/) const override {}
    void Restore(const BoosterState& /*state*/) override {}

protected:
    Booster(std::string name, const Json& json);

private:
    Sprite _boosterIcon;
    std::string _titleLocTerm;
    std::string _descriptionLocTerm;
};

class AttributeBooster;
using AttributeBoosterEvent = Event<AttributeBooster&>;

// A lasting multiplier that is bought level by level. Further key: the attribute boost, to whose value 1 is added; with
// "base": 0 and "add" the booster starts inactive.
class AttributeBooster : public Booster
{
public:
    AttributeBooster(std::string name, const Json& json, const BoosterCatalog& boosters);

    double boost() const override { return boostValue() + 1; }
    bool active() const override { return level() > 0; }
    bool followsClock() const override { return _boost.followsClock(); }
    double boostValue() const { return _boost.value(); }
    float nextBoostValue() const { return static_cast<float>(_boost.nextUpgradeGain()); }

    int level() const { return _boost.upgradeLevel(); }
    int maxLevel() const { return _boost.maxLevel(); }
    bool canUpgrade() const { return _boost.canUpgrade(); }
    currency upgradePrice() const { return _boost.nextUpgradeCost(); }
    // The caller pays first. At the maximum nothing happens.
    void OnUpgrade();
    AttributeBoosterEvent onUpgrade;

    // An inactive booster describes its first level.
    std::string GetDescription() const override;
    virtual std::string ToString() const;

    void Persist(BoosterState& state) const override;
    void Restore(const BoosterState& state) override;

protected:
    void OnReset() override { _boost.Reset(); }

private:
    ScalableAttribute _boost;
};

// A multiplier that steps up when the attribute that it follows reaches a milestone. Further key: [milestones], as in
// [{"level": 1, "boost": 1}, {"level": 10, "boost": 2}].
class LevelBooster final : public Booster
{
public:
    LevelBooster(std::string name, const Json& json);

    double boost() const override { return _milestones[_boostLevel].multiplier; }
    int previousBoostLevel() const { return _milestones[_boostLevel].threshold; }
    // At the last milestone these stay on it.
    double nextLevelBoost() const { return _milestones[nextIndex()].multiplier; }
    int nextBoostLevel() const { return _milestones[nextIndex()].threshold; }

    void OnUpgrade(const ExposedAttribute& attribute);

    // It saves nothing, and finds its milestone again from the level of the attribute.
    using Booster::Restore;
    void Restore(const ScalableAttributeState& state);

private:
    struct Milestone
    {
        int threshold;
        double multiplier;
    };

    void OnReset() override;
    std::size_t nextIndex() const { return std::min(_boostLevel + 1, _milestones.size() - 1); }

    std::vector<Milestone> _milestones{{1, 1.0}, {10, 1.1f}, {25, 1.25}, {50, 1.5}, {75, 1.75}, {100, 2.0}};
    std::size_t _boostLevel = 0;
};

// A multiplier that runs until a moment on the wall clock, whether the game is open or not. Further keys: the
// attributes boost and minutes (added by each activation), and [minutesMax].
class TimedBooster : public Booster
{
public:
    TimedBooster(std::string name, const Json& json, const BoosterCatalog& boosters);

    double boost() const override { return active() ? _boost.value() : 1; }
    bool active() const override;
    bool followsClock() const override { return true; }

    DateTime boosterTimeEnd() const { return _boosterTimeEnd; }
    int minutesMax() const { return _minutesMax; }
    int minutesAddedPerSingleUpgrade() const { return _minutesAddedPerSingleUpgrade.intValue(); }
    int level() const { return _level; }
    // The time left as a share of minutesMax().
    float progress() const;
    std::string timeLeftDisplay() const;
    std::string timeLeftDisplayShort() const;
    std::string GetDescription() const override;

    // Whether at least a minute of the cap is free.
    bool CanUpgrade() const;
    // Starts it, or makes it run longer.
    virtual void OnUpgrade();
    // The same, with the boost and the minutes of that level.
    void OnUpgradeToLevel(int level);
    Event<TimedBooster&> onUpgrade;

    void Persist(BoosterState& state) const override;
    void Restore(const BoosterState& state) override;

private:
    void OnReset() override;
    TimeSpan timeLeft() const { return _boosterTimeEnd - DateTime::Now(); }

    ScalableAttribute _boost;
    int _minutesMax;
    ScalableAttribute _minutesAddedPerSingleUpgrade;
    int _level = 0;
    DateTime _boosterTimeEnd;
};

// Speeds up the whole simulation.
class TimedSpeedUpBooster final : public TimedBooster
{
public:
    using TimedBooster::TimedBooster;

    std::string GetDescription() const override;
};

// The double income that watching an ad grants.
class TimedAdBooster final : public TimedBooster
{
public:
    using TimedBooster::TimedBooster;
};

// The boosters that one screen lists.
class BoosterSet final : public Asset
{
public:
    BoosterSet(std::string name, std::vector<Booster*> boosters)
        : Asset(std::move(name)), _boosters(std::move(boosters))
    {}

    const std::vector<Booster*>& boosters() const { return _boosters; }

private:
    std::vector<Booster*> _boosters;
};

} // namespace Nimbo
