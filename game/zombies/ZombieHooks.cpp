// The hooks through which the zombie core reaches behaviours built elsewhere: the special types,
// cold and butter, eating, damage, death and the boss. Each does nothing until its behaviour
// lands; the core calls them where the behaviour belongs.
#include "game/effects/Reanimation.h"
#include "game/zombies/Zombie.h"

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
    default:
        break;
    }
}

void Zombie::UpdateZombiePolevaulter() {}
void Zombie::UpdateZombieCatapult() {}
void Zombie::UpdateZombieDolphinRider() {}
void Zombie::UpdateZombieSnorkel() {}
void Zombie::UpdateZombieFlyer() {}
void Zombie::UpdateZombieNewspaper() {}
void Zombie::UpdateZombieDigger() {}
void Zombie::UpdateZombieJackInTheBox() {}
void Zombie::UpdateZombieGargantuar() {}
void Zombie::UpdateZombieBobsled() {}
void Zombie::UpdateFrostcart() {}
void Zombie::UpdateLadder() {}
void Zombie::UpdateYeti() {}
void Zombie::UpdateZombieDancer() {}
void Zombie::UpdateZombieBackupDancer() {}
void Zombie::UpdateZombieImp() {}
void Zombie::UpdateZombiePeaHead() {}
void Zombie::UpdateZombieJalapenoHead() {}
void Zombie::UpdateZombieGatlingHead() {}
void Zombie::UpdateZombieSquashHead() {}

bool Zombie::IsMovingAtChilledSpeed() { return mChilledCounter > 0; }
bool Zombie::IsBouncingPogo() const { return mZombiePhase >= 20 && mZombiePhase <= 28; }
void Zombie::ApplyChill(bool) {}
void Zombie::RemoveIceTrap()
{
    mIceTrapCounter = 0;
    UpdateAnimSpeed();
    StartZombieSound();
}
void Zombie::RemoveButter()
{
    UpdateAnimSpeed();
    StartZombieSound();
}
void Zombie::StopEating() { mIsEating = false; }
void Zombie::TakeDamage(int, unsigned) {}
void Zombie::DieWithLoot() { DieNoLoot(); }
void Zombie::CheckIfPreyCaught() {}
void Zombie::ReachHouse() {}
void Zombie::CheckSquish(int) {}
void Zombie::AnimateChewSound() {}
void Zombie::AnimateChewEffect() {}
void Zombie::SetupDoorArms(Reanimation*, bool) {}
void Zombie::ShowDoorArms(bool) {}
bool Zombie::PickBungeeZombieTarget(int) { return true; }
void Zombie::BossSetupReanim() {}
void Zombie::UpdateBurn() {}
void Zombie::UpdateMowered() {}
void Zombie::UpdateDeath() {}
void Zombie::UpdateBoss() {}
void Zombie::UpdateZombieBungee() {}
void Zombie::UpdateZombiePogo() {}
void Zombie::UpdateClimbingLadder() {}
void Zombie::UpdateFishgrave() {}
void Zombie::DrawBobsledReanim(Kova::Graphics*, ZombieDrawPosition&, bool) {}
void Zombie::DrawBungeeReanim(Kova::Graphics* g, ZombieDrawPosition&)
{
    if (Reanimation* body = BodyReanim())
        body->DrawRenderGroup(g, 0);
}
void Zombie::DrawDancerReanim(Kova::Graphics* g, ZombieDrawPosition&)
{
    if (Reanimation* body = BodyReanim())
        body->DrawRenderGroup(g, 0);
}
