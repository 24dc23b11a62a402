// The dispatch from the zombie core to the behaviour of each special type.
#include "game/effects/Reanimation.h"
#include "game/zombies/Zombie.h"

// Picks the one update routine that belongs to this zombie's type, so the general update need not
// know the special types. Each routine then reads mZombiePhase to decide what to do in this step.
// Both gargantuar types share a routine, so differences between them cannot be made here. A new
// special type needs its own case, or its behaviour is never run from this switch.
void Zombie::UpdateTypeBehaviour()
{
    switch (mZombieType) {
    case ZOMBIE_POLE_VAULTING:
        UpdateZombiePolevaulter();
        break;
    case ZOMBIE_CATAPULT:
        UpdateZombieCatapult();
        break;
    case ZOMBIE_DOLPHIN_RIDER:
        UpdateZombieDolphinRider();
        break;
    case ZOMBIE_SNORKEL:
        UpdateZombieSnorkel();
        break;
    case ZOMBIE_BALLOON:
        UpdateZombieFlyer();
        break;
    case ZOMBIE_NEWSPAPER:
        UpdateZombieNewspaper();
        break;
    case ZOMBIE_DIGGER:
        UpdateZombieDigger();
        break;
    case ZOMBIE_JACK_IN_THE_BOX:
        UpdateZombieJackInTheBox();
        break;
    case ZOMBIE_GARGANTUAR:
    case ZOMBIE_REDEYED_GARGANTUAR:
        UpdateZombieGargantuar();
        break;
    case ZOMBIE_BOBSLED_TEAM:
        UpdateZombieBobsled();
        break;
    case ZOMBIE_FROSTCART:
        UpdateFrostcart();
        break;
    case ZOMBIE_LADDER:
        UpdateLadder();
        break;
    case ZOMBIE_YETI:
        UpdateYeti();
        break;
    case ZOMBIE_DANCING:
        UpdateZombieDancer();
        break;
    case ZOMBIE_BACKUP_DANCER:
        UpdateZombieBackupDancer();
        break;
    case ZOMBIE_IMP:
        UpdateZombieImp();
        break;
    case ZOMBIE_PEASHOOTER_HEAD:
        UpdateZombiePeaHead();
        break;
    case ZOMBIE_JALAPENO_HEAD:
        UpdateZombieJalapenoHead();
        break;
    case ZOMBIE_GATLING_HEAD:
        UpdateZombieGatlingHead();
        break;
    case ZOMBIE_SQUASH_HEAD:
        UpdateZombieSquashHead();
        break;
    // Types without a case are left untouched, which is the normal path for zombies with no
    // special behaviour here.
    default:
        break;
    }
}
