// The boss: its phases and attacks, its balls, its looks and its death.
#include "game/zombies/Zombie.h"

void Zombie::UpdateBoss() {}
void Zombie::BossSetupReanim() {}
void Zombie::DrawBossPart(Kova::Graphics*, int) {}
void Zombie::BossPlayIdle() {}
void Zombie::BossSpawnAttack() {}
void Zombie::BossSpawnContact() {}
void Zombie::BossStompAttack() {}
void Zombie::BossStompContact() {}
bool Zombie::BossCanStompRow(int) { return false; }
void Zombie::BossBungeeAttack() {}
void Zombie::BossBungeeSpawn() {}
bool Zombie::BossAreBungeesDone() { return true; }
void Zombie::BossBungeeLeave() {}
void Zombie::BossRVAttack() {}
void Zombie::BossRVLanding() {}
void Zombie::BossHeadAttack() {}
void Zombie::ApplyBossSmokeParticles(bool) {}
void Zombie::BossHeadSpit() {}
void Zombie::BossHeadSpitEffect() {}
void Zombie::BossHeadSpitContact() {}
void Zombie::UpdateBossFireball() {}
void Zombie::BossDestroyFireball() {}
void Zombie::BossDestroyIceballInRow(int) {}
void Zombie::BossStartDeath() {}
void Zombie::BossDie() {}
void Zombie::UpdateBossDeath() {}
void Zombie::DrawBossBackArm(Kova::Graphics*, ZombieDrawPosition&) {}
void Zombie::DrawBossFireBall(Kova::Graphics*, ZombieDrawPosition&) {}
