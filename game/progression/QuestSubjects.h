// Which part of the airport a quest's subject stands for, in both directions.
#pragma once

#include "game/model/QuestData.h"
#include "platform/scene/Component.h"

namespace Nimbo {

class ControllerBase;

// Names the subject of its object, where the type of the controller does not: check-in and security desks are alike.
class QuestSubjectDefinition final : public Component
{
public:
    explicit QuestSubjectDefinition(QuestSubject subject) : _subject(subject) {}

    QuestSubject subject() const { return _subject; }

private:
    QuestSubject _subject;
};

// Of a controller or a booster; None for null. Throws for anything that has no subject, which is a wrong wire.
QuestSubject RecognizeSubject(const Trackable* context);

// Where the player can best work on such a quest; null when the subject has no place in the airport.
ControllerBase* FindQuestController(QuestSubject subject, QuestActivity activity);

} // namespace Nimbo
