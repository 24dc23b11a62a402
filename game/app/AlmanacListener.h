// What the almanac tells the screen that opened it when it closes.
#pragma once

class AlmanacListener {
public:
    virtual ~AlmanacListener() = default;
    virtual void BackFromAlmanac() = 0;
};
