// The Zen garden. Made on the loading thread and deleted through its virtual destructor; the
// garden's own rules come with the mini-games.
#pragma once

class ZenGarden {
public:
    ZenGarden() = default;
    virtual ~ZenGarden() = default;
    ZenGarden(const ZenGarden&) = delete;
    ZenGarden& operator=(const ZenGarden&) = delete;
};
