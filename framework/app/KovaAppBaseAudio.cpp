// The application object's audio controls: volumes, muting, sample playing, music on and off,
// and the audio session following the focus.
#include "framework/app/KovaAppBase.h"
#include "framework/sound/CoreAudioMusicInterface.h"
#include "framework/sound/FMODMusicInterface.h"
#include "framework/sound/MusicInterface.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/StatusCheckedCall.h"
#include "platform/audio/AudioSession.h"

namespace Kova {

namespace {
// Separates the volumes the game asks for from what is heard, and ties sound and music to the
// audio session. mMusicVolume and mSfxVolume keep the wanted levels, while mMuteCount decides
// whether SetMusicVolume and SetSfxVolume send those levels or zero. GotFocus opens the session,
// which also settles mMusicEnabled, and LostFocus closes it again; EnableMusic switches music in
// between. Without back ends the setters still record their values, and Init passes them on later.
const char kCategoryText[] =
    "AudioSessionSetProperty( kAudioSessionProperty_AudioCategory, sizeof sessionCategory, "
    "&sessionCategory )";

using platform::AudioSession;
using platform::AudioSessionCategory;

void SetCategory(AudioSessionCategory category)
{
    StatusCheckedCall(AudioSession::Shared().SetCategory(category), kCategoryText);
}

void SetActive(bool active)
{
    StatusCheckedCall(AudioSession::Shared().SetActive(active),
                      active ? "AudioSessionSetActive( true )" : "AudioSessionSetActive( false )");
}
} // namespace

void KovaAppBase::PlaySample(int id)
{
    if (!mSoundManager)
        return;
    if (SoundInstance* instance = mSoundManager->GetSoundInstance(id))
        instance->Play(false, true);
}

void KovaAppBase::PlaySample(int id, int pan)
{
    if (!mSoundManager)
        return;
    if (SoundInstance* instance = mSoundManager->GetSoundInstance(id)) {
        // Panned before it is played, so the sound does not start at its earlier position.
        instance->SetPan(pan);
        instance->Play(false, true);
    }
}

// Before Init has made the sound manager there is no master volume; answer full volume.
double KovaAppBase::GetMasterVolume()
{
    return mSoundManager ? mSoundManager->GetMasterVolume() : 1.0;
}
double KovaAppBase::GetMusicVolume() { return mMusicVolume; }
double KovaAppBase::GetSfxVolume() { return mSfxVolume; }
bool KovaAppBase::IsMuted() { return mMuteCount > 0; }

void KovaAppBase::SetMasterVolume(double volume)
{
    mSfxVolume = volume;
    if (mSoundManager)
        mSoundManager->SetMasterVolume(volume);
}

void KovaAppBase::SetMusicVolume(double volume)
{
    mMusicVolume = volume;
    // With a mute count of 1, a volume of 0.5 is remembered but 0 is sent; the matching Unmute
    // then sends 0.5.
    if (mMusicInterface)
        mMusicInterface->SetVolume(static_cast<float>(IsMuted() ? 0.0 : volume));
}

void KovaAppBase::SetSfxVolume(double volume)
{
    mSfxVolume = volume;
    if (mSoundManager)
        mSoundManager->SetVolume(IsMuted() ? 0.0 : volume);
}

// Mutes nest: two calls need two Unmute calls. Setting each volume to its own value changes
// nothing stored but sends it again under the new count.
void KovaAppBase::Mute(bool)
{
    ++mMuteCount;
    SetMusicVolume(mMusicVolume);
    SetSfxVolume(mSfxVolume);
}

void KovaAppBase::Unmute(bool)
{
    // A surplus Unmute stops at 0, so the next Mute still silences.
    if (mMuteCount > 0)
        --mMuteCount;
    SetMusicVolume(mMusicVolume);
    SetSfxVolume(mSfxVolume);
}

// mUseAlternateAudio must be settled before Init, which also picks the sound manager by it, so
// that music and effects use the same kind of back end.
MusicInterface* KovaAppBase::CreateMusicInterface()
{
    // The game never sets mUseAlternateAudio; tests of the audio-kit back ends do.
    if (mUseAlternateAudio)
        return new FMODMusicInterface();
    return new CoreAudioMusicInterface();
}

void KovaAppBase::ActivateAudioSession()
{
    // LostFocus clears the flag, so each return of the focus asks afresh and may change
    // mMusicEnabled.
    if (mAudioSessionActive)
        return;
    uint32_t otherAudioIsPlaying = 0;
    StatusCheckedCall(AudioSession::Shared().GetOtherAudioIsPlaying(&otherAudioIsPlaying),
                      "AudioSessionGetProperty( kAudioSessionProperty_OtherAudioIsPlaying, "
                      "&propertySize, &otherAudioIsPlaying )");
    if (otherAudioIsPlaying) {
        // The player's own music keeps playing; the game's stays off.
        SetCategory(AudioSessionCategory::Ambient);
        SetActive(true);
        mMusicEnabled = false;
    } else {
        SetCategory(AudioSessionCategory::SoloAmbient);
        SetActive(true);
        mMusicEnabled = true;
    }
    mAudioSessionActive = true;
}

void KovaAppBase::GotFocus()
{
    // Comes first because it decides the mMusicEnabled value used below.
    ActivateAudioSession();
    if (mSoundManager)
        mSoundManager->Enable(true);
    if (mMusicInterface)
        mMusicInterface->Enable(mMusicEnabled);
}

void KovaAppBase::LostFocus()
{
    if (mMusicEnabled) {
        SetCategory(AudioSessionCategory::Ambient);
        SetActive(true);
    }
    if (mMusicInterface)
        mMusicInterface->Enable(false);
    if (mSoundManager)
        mSoundManager->Enable(false);
    // Music and sound have been disabled by now, before their session is deactivated.
    SetActive(false);
    mAudioSessionActive = false;
}

void KovaAppBase::EnableMusic(bool enable)
{
    if (enable) {
        if (mMusicEnabled)
            return;
        // Effects are off while the session is closed and reopened; it is activated as
        // MediaPlayback and then left as SoloAmbient.
        if (mSoundManager)
            mSoundManager->Enable(false);
        SetActive(false);
        SetCategory(AudioSessionCategory::MediaPlayback);
        SetActive(true);
        SetCategory(AudioSessionCategory::SoloAmbient);
        if (mSoundManager)
            mSoundManager->Enable(true);
        mMusicEnabled = true;
        if (mMusicInterface)
            mMusicInterface->Enable(true);
    } else if (mMusicEnabled) {
        // Turning music off leaves the session and the sound manager as they are.
        mMusicEnabled = false;
        if (mMusicInterface)
            mMusicInterface->Enable(false);
    }
}

void KovaAppBase::DoVibration() { PlaySystemSound(kVibrateSystemSound); }

} // namespace Kova
