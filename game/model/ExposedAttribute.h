// The faces that scalable attributes show to controllers, screens and persisters. The class of each is its kind.
#pragma once

#include "engine/core/Capabilities.h"
#include "game/config/ScalableAttribute.h"
#include "platform/base/Event.h"

#include <string>

namespace Nimbo {

class ExposedAttribute;
class LevelBooster;

using AttributeEvent = Event<ExposedAttribute&>;

// Lives in a configuration, beside the attribute that it wraps.
class ExposedAttribute : public Trackable, public IStatePersister<ScalableAttributeState>
{
public:
    explicit ExposedAttribute(ScalableAttribute& attribute) : _attribute(attribute) {}
    ExposedAttribute(const ExposedAttribute&) = delete;

    // The name of the class, for messages.
    virtual std::string_view kindName() const = 0;

    double value() const { return _attribute.value(); }
    float floatValue() const { return _attribute.floatValue(); }
    int intValue() const { return _attribute.intValue(); }
    double maxValue() const { return _attribute.maxValue(); }
    // Truncated, where intValue() is rounded.
    int maxIntValue() const;
    double GetValueAtLevel(int level) const { return _attribute.GetValueAtLevel(level); }
    std::span<Booster* const> boosters() const { return _attribute.boosters(); }

    int level() const { return _attribute.upgradeLevel(); }
    virtual int maxLevel() const { return _attribute.maxLevel(); }
    virtual float levelProgress() const { return ProgressFrom(0); }

    bool canUpgrade() const { return _attribute.canUpgrade(); }
    currency upgradeCost() const { return _attribute.nextUpgradeCost(); }
    double upgradeGain() const { return _attribute.nextUpgradeGain(); }

    virtual std::string valueDisplay() const = 0;
    virtual std::string gainDisplay() const = 0;
    // Empty when the next level adds nothing.
    std::string upgradeGainDisplay() const { return upgradeGain() == 0 ? std::string() : gainDisplay(); }
    std::string levelDisplay() const { return std::to_string(level()); }
    std::string maxLevelDisplay() const { return std::to_string(maxLevel()); }

    // The caller tests canUpgrade() and pays first: onUpgrade is raised even at the maximum.
    void Upgrade();
    AttributeEvent onUpgrade;

    void Persist(ScalableAttributeState& state) const override { _attribute.Persist(state); }
    // Raises nothing.
    void Restore(const ScalableAttributeState& state) override;

protected:
    virtual void OnStateRestored(const ScalableAttributeState& /*state*/) {}
    // How far the level has come from `firstLevel` to maxLevel().
    float ProgressFrom(int firstLevel) const;

private:
    ScalableAttribute& _attribute;
};

// Units a second, shown per minute.
class Power final : public ExposedAttribute, public IPowerAttribute
{
public:
    using ExposedAttribute::ExposedAttribute;

    double power() const override { return value(); }
    std::string_view kindName() const override { return "Power"; }
    std::string valueDisplay() const override;
    std::string gainDisplay() const override;
};

// Metres a second, shown in km/h.
class Speed final : public ExposedAttribute, public ISpeedAttribute
{
public:
    using ExposedAttribute::ExposedAttribute;

    static double ToKmh(double metresPerSecond) { return metresPerSecond * 3.6; }

    float speed() const override { return floatValue(); }
    std::string_view kindName() const override { return "Speed"; }
    std::string valueDisplay() const override;
    std::string gainDisplay() const override;
};

// Seconds.
class Delay final : public ExposedAttribute, public IDelayAttribute
{
public:
    using ExposedAttribute::ExposedAttribute;

    float delay() const override { return floatValue(); }
    std::string_view kindName() const override { return "Delay"; }
    std::string valueDisplay() const override;
    std::string gainDisplay() const override;
};

class ExposedIntegerAttribute : public ExposedAttribute
{
public:
    using ExposedAttribute::ExposedAttribute;

    std::string valueDisplay() const override { return std::to_string(intValue()); }
    std::string gainDisplay() const override;
};

// The size of a queue or of a vehicle's load.
class Capacity final : public ExposedIntegerAttribute
{
public:
    using ExposedIntegerAttribute::ExposedIntegerAttribute;
    std::string_view kindName() const override { return "Capacity"; }
};

// A number of stands, desks or vehicles.
class CountAttribute final : public ExposedIntegerAttribute
{
public:
    using ExposedIntegerAttribute::ExposedIntegerAttribute;
    std::string_view kindName() const override { return "CountAttribute"; }
};

// A gate's class, or the current airport.
class Level final : public ExposedIntegerAttribute
{
public:
    using ExposedIntegerAttribute::ExposedIntegerAttribute;
    std::string_view kindName() const override { return "Level"; }
};

class Prestige final : public ExposedAttribute
{
public:
    Prestige(ScalableAttribute& attribute, LevelBooster& profitBooster);

    std::string_view kindName() const override { return "Prestige"; }
    std::string valueDisplay() const override { return std::to_string(intValue()); }
    std::string gainDisplay() const override;

private:
    void OnStateRestored(const ScalableAttributeState& state) override;

    LevelBooster& _profitBooster;
};

// An attribute whose level moves a booster from milestone to milestone. Without a booster the boost is 1, and the only
// milestone is the maximum level.
class LevelBoostedAttribute : public ExposedAttribute
{
public:
    double levelBoost() const;
    double nextLevelBoost() const;
    int nextBoostLevel() const;
    int previousBoostLevel() const;

    std::string levelBoostDisplay() const;
    std::string nextLevelBoostDisplay() const;
    std::string nextBoostLevelDisplay() const { return std::to_string(nextBoostLevel()); }

protected:
    LevelBoostedAttribute(ScalableAttribute& attribute, LevelBooster* levelBooster, std::string_view kind);

private:
    void OnStateRestored(const ScalableAttributeState& state) override;

    LevelBooster* _levelBooster;
};

// The coins earned for each unit handled. Its level is shown on the way to the next milestone.
class Profit final : public LevelBoostedAttribute
{
public:
    Profit(ScalableAttribute& attribute, LevelBooster* levelBooster)
        : LevelBoostedAttribute(attribute, levelBooster, kName)
    {}

    currency profitPerResource() const { return value(); }
    currency profitUpgradeCost() const { return upgradeCost(); }
    currency profitUpgradeGain() const { return upgradeGain(); }

    int maxLevel() const override { return nextBoostLevel(); }
    float levelProgress() const override { return ProgressFrom(previousBoostLevel()); }
    std::string_view kindName() const override { return kName; }
    std::string valueDisplay() const override { return profitPerResource().ToString(); }
    std::string gainDisplay() const override;

private:
    static constexpr std::string_view kName = "Profit";
};

} // namespace Nimbo
