// The stored records of the saved battle that their own classes do not sync themselves: the
// board's block, the effect records, the advice message, the mode rules and the music director.
// One routine per record writes and reads it field by field; each Valid check says whether a
// read record holds only values the game can run with.
#pragma once

#include <cstddef>

struct BoardState;
class Attachment;
class Challenge;
class MessageWidget;
class Music;
class ObjectImageSync;
class Reanimation;
struct ReanimatorDefinition;
struct ReanimatorTrackInstance;
class Trail;
class ZelParticle;
class ZelParticleEmitter;
class ZelParticleSystem;

inline constexpr size_t kStoredBoardStateSize = 22124;
inline constexpr size_t kStoredParticleSystemSize = 40;
inline constexpr size_t kStoredParticleEmitterSize = 172;
inline constexpr size_t kStoredParticleSize = 156;
inline constexpr size_t kStoredReanimationSize = 160;
inline constexpr size_t kStoredTrailSize = 232;
inline constexpr size_t kStoredAttachmentSize = 776;
inline constexpr size_t kStoredTrackInstanceSize = 96;
inline constexpr size_t kStoredAdviceSize = 1572;
inline constexpr size_t kStoredChallengeSize = 192;
inline constexpr size_t kStoredMusicSize = 16;

void SyncBoardState(ObjectImageSync& sync, BoardState& state);
bool BoardStateValid(const BoardState& state);

void SyncParticleSystemRecord(ObjectImageSync& sync, ZelParticleSystem& system);
bool ParticleSystemRecordValid(const ZelParticleSystem& system);
void SyncParticleEmitterRecord(ObjectImageSync& sync, ZelParticleEmitter& emitter);
bool ParticleEmitterRecordValid(const ZelParticleEmitter& emitter);
void SyncParticleRecord(ObjectImageSync& sync, ZelParticle& particle);
bool ParticleRecordValid(const ZelParticle& particle);
void SyncReanimationRecord(ObjectImageSync& sync, Reanimation& reanim);
bool ReanimationRecordValid(const Reanimation& reanim);
// The frame range and base pose against the definition the reanimation is linked to.
bool ReanimationFramesValid(const Reanimation& reanim, const ReanimatorDefinition& definition);
void SyncTrailRecord(ObjectImageSync& sync, Trail& trail);
bool TrailRecordValid(const Trail& trail);
void SyncAttachmentRecord(ObjectImageSync& sync, Attachment& attachment);
bool AttachmentRecordValid(const Attachment& attachment);
// The track's image override is stored apart, by resource id.
void SyncTrackInstanceRecord(ObjectImageSync& sync, ReanimatorTrackInstance& track);
bool TrackInstanceRecordValid(const ReanimatorTrackInstance& track);

// The advice record: the text, its style, display time and offset, and its image by resource
// id, never by address.
void SyncAdviceRecord(ObjectImageSync& sync, MessageWidget& advice);
bool AdviceRecordValid(const MessageWidget& advice);
void SyncChallengeRecord(ObjectImageSync& sync, Challenge& challenge);
bool ChallengeRecordValid(const Challenge& challenge);
void SyncMusicRecord(ObjectImageSync& sync, Music& music);
bool MusicRecordValid(const Music& music);
