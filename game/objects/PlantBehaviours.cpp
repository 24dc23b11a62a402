// The per-type step of a plant that does more than shoot: which family routine runs for each
// seed type. The routines live in the family files (instant effects, sun makers and support
// plants, contact attackers, magnets, bowling nuts).
#include "game/objects/Plant.h"

void Plant::UpdateTypeBehaviour()
{
    switch (mSeedType) {
    case SEED_SQUASH:
        UpdateSquash();
        break;
    case SEED_DOOM_SHROOM:
        UpdateDoomShroom();
        break;
    case SEED_ICE_SHROOM:
        UpdateIceShroom();
        break;
    case SEED_CHOMPER:
        UpdateChomper();
        break;
    case SEED_BLOVER:
        UpdateBlover();
        break;
    case SEED_FLOWER_POT:
        UpdateFlowerPot();
        break;
    case SEED_LILY_PAD:
        UpdateLilypad();
        break;
    case SEED_IMITATER:
        UpdateImitater();
        break;
    case SEED_COFFEE_BEAN:
        UpdateCoffeeBean();
        break;
    case SEED_UMBRELLA_LEAF:
        UpdateUmbrella();
        break;
    case SEED_COB_CANNON:
        UpdateCobCannon();
        break;
    case SEED_CACTUS:
        UpdateCactus();
        break;
    case SEED_MAGNET_SHROOM:
        UpdateMagnetShroom();
        break;
    case SEED_GOLD_MAGNET:
        UpdateGoldMagnetShroom();
        break;
    case SEED_SUN_SHROOM:
        UpdateSunShroom();
        break;
    case SEED_MARIGOLD:
        UpdateProductionPlant();
        break;
    case SEED_GRAVE_BUSTER:
        UpdateGraveBuster();
        break;
    case SEED_TORCHWOOD:
        UpdateTorchwood();
        break;
    case SEED_POTATO_MINE:
        UpdatePotato();
        break;
    case SEED_SPIKEWEED:
    case SEED_SPIKEROCK:
        UpdateSpikeweed();
        break;
    case SEED_TANGLE_KELP:
        UpdateTanglekelp();
        break;
    case SEED_SCAREDY_SHROOM:
        UpdateScaredyShroom();
        break;
    default:
        if (MakesSun())
            UpdateProductionPlant();
        break;
    }
}
