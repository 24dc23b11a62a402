// The moving water of pool stages. Until its drawing exists it only counts its steps.
#pragma once

class PoolEffect {
public:
    int mPoolCounter = 0;
    void PoolEffectUpdate();
};
