// The bits every hit carries (how it treats shields and parts) and the bits of an attacker's
// reach (which zombies it can hit at all).
#pragma once

enum DamageFlags : unsigned {
    DAMAGE_SKIP_SHIELD = 1,
    DAMAGE_SPLASH = 2,
    DAMAGE_CHILL = 4,
    DAMAGE_SILENT = 8,
    DAMAGE_NO_REMAINS = 16,
    DAMAGE_SPIKES = 32,
};

// Bites and a headless zombie's bleeding.
constexpr unsigned DAMAGE_BITE = DAMAGE_SKIP_SHIELD | DAMAGE_SILENT;
// The board's radius explosions.
constexpr unsigned DAMAGE_EXPLOSION = DAMAGE_SPLASH | DAMAGE_NO_REMAINS;

enum DamageRangeFlags : unsigned {
    RANGE_GROUND = 1,
    RANGE_FLYING = 2,
    RANGE_SUBMERGED = 4,
    RANGE_JUMPING = 16,
    RANGE_DYING = 32,
    RANGE_UNDERGROUND = 64,
    RANGE_HYPNOTISED_ONLY = 128,
};
