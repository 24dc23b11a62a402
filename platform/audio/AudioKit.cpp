// The audio kit's systems, sounds, channels and groups on the platform mixer and output unit.
#include "platform/audio/AudioKit.h"

#include "platform/audio/AudioConverter.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

using platform::AudioStatus;
using platform::kAudioOK;

// Reading state for one Decode: the next packet to read, and the memory that the converter is
// pointed at. It has to outlive the converter's use of the last packets handed over, so Decode
// keeps it outside its loop.
struct FileInput {
    platform::AudioFile* file = nullptr;
    int64_t packet = 0;
    std::vector<uint8_t> buffer;
    std::vector<platform::PacketDescription> descriptions;
};

// Input proc for the converter, called from within FillComplexBuffer. It reads the next packets
// into the shared buffer, replacing the previous ones, and moves the cursor on by what was
// actually read. Reading 0 packets at the end of the file is what ends the input.
AudioStatus ReadInput(platform::AudioConverter*, uint32_t* ioPackets,
                      platform::AudioBufferList* data, platform::PacketDescription** descriptions,
                      void* user)
{
    auto* in = static_cast<FileInput*>(user);
    // Decode sizes the buffer for as many of the largest packets as there are descriptions, so a
    // request capped here always fits.
    uint32_t packets = std::min<uint32_t>(*ioPackets, uint32_t(in->descriptions.size()));
    uint32_t bytes = uint32_t(in->buffer.size());
    const AudioStatus status = in->file->ReadPackets(false, &bytes, in->descriptions.data(),
                                                     in->packet, &packets, in->buffer.data());
    if (status != kAudioOK && status != platform::kAudioErrEndOfFile)
        return status;
    // An end-of-file status is turned into an empty, successful read, which the converter takes as
    // the end of the input.
    if (status != kAudioOK)
        packets = bytes = 0;
    in->packet += packets;
    data->buffers[0].data = in->buffer.data();
    data->buffers[0].dataByteSize = bytes;
    if (descriptions)
        *descriptions = in->descriptions.data();
    *ioPackets = packets;
    return kAudioOK;
}

// The whole file as interleaved stereo float at `rate`.
FMOD_RESULT Decode(const char* path, double rate, std::vector<float>* samples, float* sourceRate)
{
    platform::AudioFile* file = nullptr;
    const AudioStatus opened = platform::AudioFile::Open(path, &file);
    if (opened == platform::kAudioErrFileNotFound)
        return FMOD_ERR_FILE_NOTFOUND;
    if (opened != kAudioOK)
        return FMOD_ERR_FORMAT;
    // From here on both the file and the converter must be given back on every way out; neither is
    // held by an owning type.
    platform::AudioConverter* converter = nullptr;
    if (platform::AudioConverter::New(file->Format(), platform::StreamFormat::Canonical(rate),
                                      &converter) != kAudioOK) {
        platform::AudioFile::Close(file);
        return FMOD_ERR_FORMAT;
    }
    *sourceRate = float(file->Format().sampleRate);
    // The decoded size is known before anything is decoded: a sound longer than the bound is
    // refused at once rather than grown sample by sample.
    const double maxFrames = FMOD::kMaxDecodedSeconds * rate;
    uint64_t packets = 0;
    uint32_t countSize = sizeof packets;
    if (file->GetProperty(platform::AudioFileProperty::AudioDataPacketCount, &countSize,
                          &packets) == kAudioOK &&
        file->Format().framesPerPacket > 0 && file->Format().sampleRate > 0) {
        // Output frames by the file's own count: 1000 packets of 1 frame at 22050 Hz become 2000
        // frames at 44100 Hz. The extra frame in the reserve below leaves room for rounding.
        const double frames =
            double(packets) * file->Format().framesPerPacket * rate / file->Format().sampleRate;
        if (frames > maxFrames) {
            platform::AudioConverter::Dispose(converter);
            platform::AudioFile::Close(file);
            return FMOD_ERR_FORMAT;
        }
        samples->reserve(2 * (size_t(frames) + 1));
    }
    FileInput in;
    in.file = file;
    // Stays 0 if the property cannot be read; the max with 1 below then still gives a buffer that
    // is not empty.
    uint32_t maxPacket = 0;
    uint32_t size = sizeof maxPacket;
    file->GetProperty(platform::AudioFileProperty::PacketSizeUpperBound, &size, &maxPacket);
    constexpr uint32_t kPackets = 256;
    in.buffer.resize(size_t(std::max<uint32_t>(maxPacket, 1)) * kPackets);
    in.descriptions.resize(kPackets);

    constexpr uint32_t kChunk = 4096;
    FMOD_RESULT result = FMOD_OK;
    for (;;) {
        // Each round grows the vector by a full chunk, lets the converter write straight into it,
        // and trims it to what came out. The pointer is taken after the resize, which may move the
        // samples.
        const size_t at = samples->size();
        samples->resize(at + 2 * kChunk);
        platform::LocalBufferList<> local;
        platform::AudioBufferList* list = local.List();
        // Two channels, and 8 bytes for each stereo float frame: 32768 bytes in all.
        list->buffers[0] = {2, kChunk * 8, samples->data() + at};
        uint32_t frames = kChunk;
        if (converter->FillComplexBuffer(&ReadInput, &in, &frames, list, nullptr) != kAudioOK) {
            // Setting frames to 0 drops the chunk and leaves through the same exit as a normal
            // end.
            result = FMOD_ERR_FORMAT;
            frames = 0;
        }
        samples->resize(at + 2 * size_t(frames));
        if (frames == 0)
            break;
        if (double(samples->size() / 2) > maxFrames) {
            result = FMOD_ERR_FORMAT; // more data than the file's count said
            break;
        }
    }
    // The converter goes first, since its input proc reads from the file.
    platform::AudioConverter::Dispose(converter);
    platform::AudioFile::Close(file);
    // A sound without samples is refused here. Channel::Render depends on it: looping over zero
    // frames would never fill its buffer.
    if (result == FMOD_OK && samples->empty())
        result = FMOD_ERR_FORMAT;
    return result;
}

// Anything that is not finite becomes `lo`, infinity included; std::clamp alone would pass a NaN
// through.
float Clamp(float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : lo; }

} // namespace

// Only makes the object. Until init succeeds there is no mixer, and calls such as createSound and
// playSound answer FMOD_ERR_UNINITIALIZED.
FMOD_RESULT FMOD_System_Create(FMOD::System** system)
{
    if (!system)
        return FMOD_ERR_INVALID_PARAM;
    *system = new FMOD::System();
    return FMOD_OK;
}

namespace FMOD {

// ---- Sound

FMOD_RESULT Sound::getDefaults(float* frequency, float* volume, float* pan, int* priority)
{
    // Each pointer may be null, for callers that want only some of the values.
    if (frequency)
        *frequency = mFrequency;
    if (volume)
        *volume = mVolume;
    if (pan)
        *pan = mPan;
    if (priority)
        *priority = mPriority;
    return FMOD_OK;
}

// The values are copied to a channel by playSound, so a change here reaches later plays and not
// channels already playing. Frequency and priority out of range are refused, and nothing is
// changed then; volume and pan are clamped instead.
FMOD_RESULT Sound::setDefaults(float frequency, float volume, float pan, int priority)
{
    if (!std::isfinite(frequency) || frequency <= 0 || priority < 0 || priority > 256)
        return FMOD_ERR_INVALID_PARAM;
    mFrequency = frequency;
    mVolume = Clamp(volume, 0.0f, 1.0f);
    mPan = Clamp(pan, -1.0f, 1.0f);
    mPriority = priority;
    return FMOD_OK;
}

FMOD_RESULT Sound::release()
{
    // Destroys this object, so no member may be touched after the call.
    mSystem->ForgetSound(this);
    return FMOD_OK;
}

// ---- ChannelGroup

FMOD_RESULT ChannelGroup::setVolume(float volume)
{
    if (!std::isfinite(volume))
        return FMOD_ERR_INVALID_PARAM;
    // There is no upper limit here, so a group can amplify; ApplyLevels caps the combined gain.
    mVolume = std::max(volume, 0.0f);
    // The mixer knows nothing of groups: every channel concerned has its own level worked out
    // again. The master's volume is a factor for all channels, whichever group they are in.
    for (auto& channel : mSystem->mChannels)
        if (channel->mGroup == this || this == &mSystem->mMasterGroup)
            channel->ApplyLevels();
    return FMOD_OK;
}

FMOD_RESULT ChannelGroup::getVolume(float* volume)
{
    if (!volume)
        return FMOD_ERR_INVALID_PARAM;
    *volume = mVolume;
    return FMOD_OK;
}

FMOD_RESULT ChannelGroup::release()
{
    // Taken first because the erase at the end destroys this group. The master is a member of the
    // system and not in mGroups, so it cannot be released.
    System* system = mSystem;
    if (this == &system->mMasterGroup)
        return FMOD_ERR_INVALID_PARAM;
    // Channels go back to the master before the group is destroyed, or they would keep a pointer
    // to it; their levels change because its volume no longer counts.
    for (auto& channel : system->mChannels)
        if (channel->mGroup == this) {
            channel->mGroup = &system->mMasterGroup;
            channel->ApplyLevels();
        }
    std::erase_if(system->mGroups, [this](const auto& g) { return g.get() == this; });
    return FMOD_OK;
}

// ---- Channel

void Channel::Clear()
{
    // Call with mLock held, or once the output has stopped. Resetting mEnded also drops an end not
    // yet reported, so a channel that is stopped or reused gives no callback for its old sound.
    // Group, levels and callback are left alone.
    mSound = nullptr;
    mPosition = 0;
    mPaused = false;
    mEnded = false;
}

// A null mSound means the channel is idle. The lock is needed because Render clears the pointer on
// its own when the sound runs out.
bool Channel::Live()
{
    mLock.Lock();
    const bool live = mSound != nullptr;
    mLock.Unlock();
    return live;
}

// Combines channel, group and master volume into one mixer gain in decibels. Volumes 0.5, 0.5 and
// 1 give 0.25, about -12 dB. Channels beyond those given to init have no mixer bus, so nothing is
// sent for them.
void Channel::ApplyLevels()
{
    platform::Mixer* mixer = mSystem->mixer();
    if (!mixer || mIndex >= mSystem->mChannelCount)
        return;
    const ChannelGroup* master = &mSystem->mMasterGroup;
    float linear = mVolume * master->mVolume;
    // The master is already counted, so a channel directly in it must not be multiplied by it
    // twice.
    if (mGroup && mGroup != master)
        linear *= mGroup->mVolume;
    // The logarithm of 0 is minus infinity, hence the separate case. The cap of 20 dB is ten times
    // the amplitude.
    const float db =
        linear > 0 ? std::min(20.0f * std::log10(linear), 20.0f) : platform::Mixer::kSilentGain;
    mixer->SetParameter(platform::MixerParameter::Gain, uint32_t(mIndex),
                        std::max(db, platform::Mixer::kSilentGain));
    // The mixer turns down the far side by sin(azimuth), as a balance control does.
    const float azimuth = float(std::asin(mPan) * 180.0 / std::numbers::pi);
    // The arcsine undoes the mixer's sine, so the balance follows the pan linearly: 0.5 becomes 30
    // degrees, whose sine is 0.5 again.
    mixer->SetParameter(platform::MixerParameter::Azimuth, uint32_t(mIndex), azimuth);
}

// Needs mSound to be set already, so playSound calls it only after storing the sound.
void Channel::ApplyRate()
{
    platform::Mixer* mixer = mSystem->mixer();
    mLock.Lock();
    const Sound* sound = mSound; // stays made while the main thread uses it
    mLock.Unlock();
    if (!mixer || mIndex >= mSystem->mChannelCount || !sound)
        return;
    // The samples were converted to the mixer's rate when loaded, so what counts is the ratio to
    // the file's rate: a 22050 Hz sound set to 33075 plays at 1.5. Only the mixer's value is
    // limited; getFrequency still answers what was set.
    const float rate = Clamp(mFrequency / sound->mSourceRate, 0.5f, 2.0f);
    mixer->SetParameter(platform::MixerParameter::PlaybackRate, uint32_t(mIndex), rate);
}

FMOD_RESULT Channel::setFrequency(float frequency)
{
    if (!Live())
        return FMOD_ERR_INVALID_HANDLE;
    if (!std::isfinite(frequency) || frequency <= 0)
        return FMOD_ERR_INVALID_PARAM;
    mFrequency = frequency;
    ApplyRate();
    return FMOD_OK;
}

FMOD_RESULT Channel::getFrequency(float* frequency)
{
    if (!Live())
        return FMOD_ERR_INVALID_HANDLE;
    if (!frequency)
        return FMOD_ERR_INVALID_PARAM;
    *frequency = mFrequency;
    return FMOD_OK;
}

FMOD_RESULT Channel::setVolume(float volume)
{
    if (!Live())
        return FMOD_ERR_INVALID_HANDLE;
    mVolume = Clamp(volume, 0.0f, 1.0f);
    ApplyLevels();
    return FMOD_OK;
}

FMOD_RESULT Channel::getVolume(float* volume)
{
    if (!Live())
        return FMOD_ERR_INVALID_HANDLE;
    if (!volume)
        return FMOD_ERR_INVALID_PARAM;
    *volume = mVolume;
    return FMOD_OK;
}

FMOD_RESULT Channel::setPan(float pan)
{
    if (!Live())
        return FMOD_ERR_INVALID_HANDLE;
    mPan = Clamp(pan, -1.0f, 1.0f);
    ApplyLevels();
    return FMOD_OK;
}

FMOD_RESULT Channel::getPan(float* pan)
{
    if (!Live())
        return FMOD_ERR_INVALID_HANDLE;
    if (!pan)
        return FMOD_ERR_INVALID_PARAM;
    *pan = mPan;
    return FMOD_OK;
}

// Counts the repeats after the first pass: 0 plays once, 2 plays three times, and -1 repeats until
// stopped. It is stored under the lock because Render counts it down.
FMOD_RESULT Channel::setLoopCount(int count)
{
    if (count < -1)
        return FMOD_ERR_INVALID_PARAM;
    mLock.Lock();
    const bool live = mSound != nullptr;
    if (live)
        mLoopCount = count;
    mLock.Unlock();
    return live ? FMOD_OK : FMOD_ERR_INVALID_HANDLE;
}

// Render leaves the position alone while paused, so playback goes on from the same frame.
FMOD_RESULT Channel::setPaused(bool paused)
{
    mLock.Lock();
    const bool live = mSound != nullptr;
    if (live)
        mPaused = paused;
    mLock.Unlock();
    return live ? FMOD_OK : FMOD_ERR_INVALID_HANDLE;
}

FMOD_RESULT Channel::getPaused(bool* paused)
{
    if (!paused)
        return FMOD_ERR_INVALID_PARAM;
    mLock.Lock();
    const bool live = mSound != nullptr;
    *paused = mPaused;
    mLock.Unlock();
    return live ? FMOD_OK : FMOD_ERR_INVALID_HANDLE;
}

FMOD_RESULT Channel::setPosition(unsigned int position, FMOD_TIMEUNIT unit)
{
    platform::Mixer* mixer = mSystem->mixer();
    mLock.Lock();
    FMOD_RESULT result = FMOD_OK;
    if (!mSound || !mixer) {
        result = FMOD_ERR_INVALID_HANDLE;
    } else if (unit != FMOD_TIMEUNIT_MS && unit != FMOD_TIMEUNIT_PCM) {
        result = FMOD_ERR_FORMAT;
    } else {
        // PCM positions count frames of the file, while mPosition counts frames at the mixer's
        // rate, so both units go through seconds. Frame 11025 of a 22050 Hz file is 0.5 s, or
        // frame 22050 in a 44100 Hz mixer.
        const double seconds =
            unit == FMOD_TIMEUNIT_MS ? position / 1000.0 : position / double(mSound->mSourceRate);
        const auto frame = uint64_t(std::llround(seconds * mixer->SampleRate()));
        // mPosition must stay below mFrames: Render subtracts the two as unsigned numbers. The
        // position one past the last frame is therefore refused as well.
        if (frame >= mSound->mFrames)
            result = FMOD_ERR_INVALID_POSITION;
        else
            mPosition = frame;
    }
    mLock.Unlock();
    return result;
}

FMOD_RESULT Channel::getPosition(unsigned int* position, FMOD_TIMEUNIT unit)
{
    platform::Mixer* mixer = mSystem->mixer();
    if (!position)
        return FMOD_ERR_INVALID_PARAM;
    mLock.Lock();
    FMOD_RESULT result = FMOD_OK;
    if (!mSound || !mixer) {
        result = FMOD_ERR_INVALID_HANDLE;
    } else if (unit != FMOD_TIMEUNIT_MS && unit != FMOD_TIMEUNIT_PCM) {
        result = FMOD_ERR_FORMAT;
    } else {
        // The reverse of setPosition, rounded to the nearest unit, so a position may come back
        // slightly different from the one set.
        const double seconds = double(mPosition) / mixer->SampleRate();
        *position = unsigned(std::llround(
            unit == FMOD_TIMEUNIT_MS ? seconds * 1000.0 : seconds * mSound->mSourceRate));
    }
    mLock.Unlock();
    return result;
}

FMOD_RESULT Channel::setChannelGroup(ChannelGroup* group)
{
    if (!Live())
        return FMOD_ERR_INVALID_HANDLE;
    // Null puts the channel back into the master group.
    mGroup = group ? group : &mSystem->mMasterGroup;
    ApplyLevels();
    return FMOD_OK;
}

FMOD_RESULT Channel::setCallback(FMOD_CHANNEL_CALLBACK callback)
{
    if (!Live())
        return FMOD_ERR_INVALID_HANDLE;
    // Called from System::update, on the thread that runs it, and not from Render. playSound
    // clears it, so it has to be set again after each play.
    mCallback = callback;
    return FMOD_OK;
}

FMOD_RESULT Channel::setUserData(void* data)
{
    if (!Live())
        return FMOD_ERR_INVALID_HANDLE;
    mUserData = data;
    return FMOD_OK;
}

FMOD_RESULT Channel::getUserData(void** data)
{
    // Does not ask for a live channel: when the end callback runs, mSound is already null and the
    // callback may still want its data. The value stays until the next playSound.
    if (!data)
        return FMOD_ERR_INVALID_PARAM;
    *data = mUserData;
    return FMOD_OK;
}

FMOD_RESULT Channel::getIndex(int* index)
{
    if (!index)
        return FMOD_ERR_INVALID_PARAM;
    *index = mIndex;
    return FMOD_OK;
}

// Clears the channel even if it was idle, which also cancels an end that update has not reported
// yet.
FMOD_RESULT Channel::stop()
{
    mLock.Lock();
    const bool live = mSound != nullptr;
    Clear();
    mLock.Unlock();
    return live ? FMOD_OK : FMOD_ERR_INVALID_HANDLE;
}

FMOD_RESULT Channel::isPlaying(bool* playing)
{
    if (!playing)
        return FMOD_ERR_INVALID_PARAM;
    // A paused channel still holds its sound and so counts as playing.
    mLock.Lock();
    *playing = mSound != nullptr;
    mLock.Unlock();
    return FMOD_OK;
}

// Runs within the device's render cycle as the callback of one mixer bus, with refCon the channel.
// It copies samples that were decoded beforehand and reports the end only by setting mEnded,
// leaving the callback to update.
AudioStatus Channel::Render(void* refCon, uint32_t* flags, const platform::AudioTimeStamp*,
                            uint32_t, uint32_t frames, platform::AudioBufferList* data)
{
    auto* self = static_cast<Channel*>(refCon);
    float* out = static_cast<float*>(data->buffers[0].data);
    // The main thread holds the lock only briefly; a missed cycle is silence.
    if (!self->mLock.Try()) {
        *flags |= platform::kRenderActionOutputIsSilence;
        return kAudioOK;
    }
    const Sound* sound = self->mSound;
    if (!sound || self->mPaused) {
        self->mLock.Unlock();
        *flags |= platform::kRenderActionOutputIsSilence;
        return kAudioOK;
    }
    uint32_t done = 0;
    // Each pass copies up to the end of the sound or of the buffer. With 512 frames asked, a sound
    // of 300 and one repeat left, it copies 300, starts again and copies 212. `sound` stays usable
    // throughout, as ForgetSound needs the lock before it frees anything.
    while (done < frames && self->mSound) {
        const uint64_t n = std::min<uint64_t>(frames - done, sound->mFrames - self->mPosition);
        std::memcpy(out + 2 * size_t(done), sound->mSamples.data() + 2 * self->mPosition,
                    size_t(n) * 8);
        done += uint32_t(n);
        self->mPosition += n;
        if (self->mPosition < sound->mFrames)
            continue;
        // A negative count is never lowered, so it loops without end.
        if (self->mLoopCount != 0) {
            if (self->mLoopCount > 0)
                --self->mLoopCount;
            self->mPosition = 0;
        } else {
            // Makes the channel free at once, even before update has seen mEnded, and ends the
            // loop.
            self->mSound = nullptr;
            self->mPosition = 0;
            self->mEnded = true;
        }
    }
    self->mLock.Unlock();
    // Fills whatever the sound did not reach with silence; 8 is the size of a stereo float frame.
    std::memset(out + 2 * size_t(done), 0, size_t(frames - done) * 8);
    data->buffers[0].dataByteSize = frames * 8;
    return kAudioOK;
}

// ---- System

System::System()
{
    // All channels are made once and never moved, so pointers from getChannel and those given to
    // the mixer stay good for the system's life. init only decides how many of them get a bus.
    for (int i = 0; i < kMaxChannels; ++i)
        mChannels.push_back(std::unique_ptr<Channel>(new Channel(this, i)));
}

// On a system never opened, or already closed, close just answers an error and changes nothing.
System::~System() { close(); }

FMOD_RESULT System::init(int maxChannels, FMOD_INITFLAGS, void*)
{
    if (mMixer)
        return FMOD_ERR_INITIALIZED;
    if (maxChannels < 1 || maxChannels > kMaxChannels)
        return FMOD_ERR_INVALID_PARAM;
    // Both are kept in locals until they are set up, so an early failure leaves the system closed
    // and init can be called again. The mixer takes the device's rate, which then becomes the rate
    // sounds are decoded to.
    auto mixer = std::make_unique<platform::Mixer>(platform::AudioDevice::Current().SampleRate());
    auto output = std::make_unique<platform::OutputUnit>();
    if (mixer->SetBusCount(uint32_t(maxChannels)) != kAudioOK)
        return FMOD_ERR_INVALID_PARAM;
    // Bus i always plays channel i, which is why a channel's index serves as its bus number in
    // ApplyLevels and ApplyRate.
    for (int i = 0; i < maxChannels; ++i)
        mixer->SetRenderCallback(uint32_t(i), &Channel::Render, mChannels[size_t(i)].get());
    if (output->ConnectInput(mixer.get()) != kAudioOK || output->Initialize() != kAudioOK)
        return FMOD_ERR_OUTPUT_INIT;
    mMixer = std::move(mixer);
    mChannelCount = maxChannels;
    if (output->Start() != kAudioOK) {
        mMixer.reset();
        mChannelCount = 0;
        return FMOD_ERR_OUTPUT_INIT;
    }
    mOutput = std::move(output);
    return FMOD_OK;
}

FMOD_RESULT System::close()
{
    if (!mMixer)
        return FMOD_ERR_UNINITIALIZED;
    mOutput->Stop(); // returns once no cycle runs, so the channels are the main thread's again
    mOutput->Uninitialize();
    mOutput.reset();
    for (auto& channel : mChannels) {
        // Works without the lock because no cycle runs any more. Sounds and groups are not
        // destroyed here.
        channel->Clear();
        channel->mGroup = nullptr;
    }
    mMixer.reset();
    mChannelCount = 0;
    return FMOD_OK;
}

// Has to be called regularly for end callbacks to arrive. Each end is reported once, since the
// flag is read and reset under the same lock.
FMOD_RESULT System::update()
{
    for (int i = 0; i < mChannelCount; ++i) {
        Channel* channel = mChannels[size_t(i)].get();
        channel->mLock.Lock();
        const bool ended = channel->mEnded;
        channel->mEnded = false;
        channel->mLock.Unlock();
        // Called with the lock released, because the channel methods a callback may use, such as
        // isPlaying, take it themselves.
        if (ended && channel->mCallback)
            channel->mCallback(channel, FMOD_CHANNEL_CALLBACKTYPE_END, nullptr, nullptr);
    }
    return FMOD_OK;
}

FMOD_RESULT System::getMasterChannelGroup(ChannelGroup** group)
{
    if (!group)
        return FMOD_ERR_INVALID_PARAM;
    *group = &mMasterGroup;
    return FMOD_OK;
}

FMOD_RESULT System::createChannelGroup(const char*, ChannelGroup** group)
{
    if (!group)
        return FMOD_ERR_INVALID_PARAM;
    // The system owns the group; the caller's pointer stays good until release, even as the vector
    // grows, because the vector holds pointers.
    mGroups.push_back(std::unique_ptr<ChannelGroup>(new ChannelGroup(this)));
    *group = mGroups.back().get();
    return FMOD_OK;
}

// Decodes the whole file before returning, so playing needs no file access later. The system owns
// the sound until Sound::release.
FMOD_RESULT System::createSound(const char* name, FMOD_MODE, FMOD_CREATESOUNDEXINFO* info,
                                Sound** sound)
{
    // The extra information is optional; only its size field is looked at.
    if (!name || !sound || (info && info->cbsize != int32_t(sizeof *info)))
        return FMOD_ERR_INVALID_PARAM;
    *sound = nullptr;
    if (!mMixer)
        return FMOD_ERR_UNINITIALIZED;
    auto made = std::unique_ptr<Sound>(new Sound(this));
    const FMOD_RESULT result =
        Decode(name, mMixer->SampleRate(), &made->mSamples, &made->mSourceRate);
    if (result != FMOD_OK)
        return result;
    // Two floats make a frame, counted at the mixer's rate. The default frequency is the file's
    // own, which ApplyRate turns into a rate of 1.
    made->mFrames = made->mSamples.size() / 2;
    made->mFrequency = made->mSourceRate;
    *sound = made.get();
    mSounds.push_back(std::move(made));
    return FMOD_OK;
}

FMOD_RESULT System::createStream(const char* name, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* info,
                                 Sound** sound)
{
    // No streaming takes place: the file is decoded in full here too.
    return createSound(name, mode, info, sound);
}

// An index of 0 or more takes that channel and replaces whatever it plays. FMOD_CHANNEL_FREE takes
// the first idle channel, or else the one playing the least important sound.
FMOD_RESULT System::playSound(int index, Sound* sound, bool paused, Channel** channel)
{
    if (!sound || index < FMOD_CHANNEL_FREE)
        return FMOD_ERR_INVALID_PARAM;
    if (!mMixer)
        return FMOD_ERR_UNINITIALIZED;
    if (index >= mChannelCount)
        return FMOD_ERR_INVALID_PARAM;
    Channel* chosen = nullptr;
    if (index >= 0) {
        chosen = mChannels[size_t(index)].get();
    } else {
        Channel* leastImportant = nullptr;
        // A higher number means less important. A new sound of priority 128 against channels at
        // 64, 200, 256 and 256 takes the third: equal values do not displace one another, so the
        // first 256 is kept. If all are at 128 or below, there is no channel for it.
        int leastPriority = sound->mPriority; // only a less important one gives way
        for (int i = 0; i < mChannelCount && !chosen; ++i) {
            Channel* c = mChannels[size_t(i)].get();
            c->mLock.Lock();
            if (!c->mSound) {
                chosen = c;
            } else if (c->mSound->mPriority > leastPriority) {
                leastImportant = c;
                leastPriority = c->mSound->mPriority;
            }
            c->mLock.Unlock();
        }
        if (!chosen)
            chosen = leastImportant;
        if (!chosen)
            return FMOD_ERR_CHANNEL_ALLOC;
    }
    // These are the fields Render reads, so they change together under the lock; a sound started
    // paused is never heard in between.
    chosen->mLock.Lock();
    chosen->Clear();
    chosen->mSound = sound;
    chosen->mPaused = paused;
    chosen->mLoopCount = 0;
    chosen->mLock.Unlock();
    // Every play starts from the sound's defaults and the master group; nothing set for the
    // channel's previous sound carries over.
    chosen->mGroup = &mMasterGroup;
    chosen->mFrequency = sound->mFrequency;
    chosen->mVolume = sound->mVolume;
    chosen->mPan = sound->mPan;
    chosen->mCallback = nullptr;
    chosen->mUserData = nullptr;
    chosen->ApplyRate();
    chosen->ApplyLevels();
    if (channel)
        *channel = chosen;
    return FMOD_OK;
}

FMOD_RESULT System::getChannel(int index, Channel** channel)
{
    // Accepts any channel that exists, including those beyond the count given to init, which have
    // no bus.
    if (!channel || index < 0 || index >= kMaxChannels)
        return FMOD_ERR_INVALID_PARAM;
    *channel = mChannels[size_t(index)].get();
    return FMOD_OK;
}

FMOD_RESULT System::getChannelsPlaying(int* count)
{
    if (!count)
        return FMOD_ERR_INVALID_PARAM;
    *count = 0;
    for (int i = 0; i < mChannelCount; ++i) {
        bool playing = false;
        mChannels[size_t(i)]->isPlaying(&playing);
        *count += playing;
    }
    return FMOD_OK;
}

// Taking each channel's lock waits for a Render that is copying from the sound. Once the loop is
// done no channel refers to it, and only then may the erase free the samples.
void System::ForgetSound(Sound* sound)
{
    for (auto& channel : mChannels) {
        channel->mLock.Lock();
        if (channel->mSound == sound)
            channel->Clear();
        channel->mLock.Unlock();
    }
    std::erase_if(mSounds, [sound](const auto& s) { return s.get() == sound; });
}

} // namespace FMOD
