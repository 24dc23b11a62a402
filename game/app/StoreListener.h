// What the coin shop tells the screen that opened it when the player leaves it.
#pragma once

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void BackFromStore() = 0;
};
