#pragma once
#include "game/framework/EventData.h"

// The event popup as the screen manager sees it: an open popup queues further events and
// shows them one after another.
class EventPopupQueue {
public:
    virtual ~EventPopupQueue() = default;
    virtual void AddNextEvent(EventData data) = 0;
};
