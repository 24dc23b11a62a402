// What the coin shop tells the screen it was opened over when the player leaves it.
#pragma once

class StoreListener {
public:
    // The listener closes the shop's dialog and carries on with its own screen.
    virtual void BackFromStore() = 0;

protected:
    ~StoreListener() = default;
};
