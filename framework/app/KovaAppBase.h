// The one application object: fixed-step frame loop, touch mapping, settings, loading thread,
// audio controls, file services and the hooks the game overrides.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "framework/graphics/Color.h"
#include "framework/graphics/SharedImage.h"
#include "framework/ios/KovaAppBridge.h"
#include "framework/ios/PlatformServices.h"
#include "framework/resources/OstrelLoc.h"
#include "framework/util/Common.h"
#include "framework/util/Rect.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/DialogListener.h"
#include "framework/widgets/KeyCodes.h"

namespace DynamicContent {
class ContentUpdateDriver;
}

enum PixelFormat : int32_t;

namespace Kova {

class Buffer;
class DDImage;
class Dialog;
class Image;
class MusicInterface;
class ResourceManager;
class SoundManager;
class Widget;
class WidgetManager;

// One entry of the deferred-deletion queue; the queue owns the widget until it deletes it.
struct WidgetSafeDeleteInfo {
    int32_t mUpdateDepth;
    Widget* mWidget;
};

typedef std::map<int, Dialog*> DialogMap;
typedef std::list<Dialog*> DialogList;
typedef std::list<WidgetSafeDeleteInfo> WidgetSafeDeleteList;
typedef std::map<std::string, KovaString> StringStringMap;
typedef std::map<std::string, int> StringIntMap;
// Shared images by (path, variant), both upper case; entries never move.
typedef std::map<std::pair<std::string, std::string>, SharedImage> SharedImageMap;

// Teardown, in order: the host's run ends, the delegate's ApplicationWillTerminate stops the
// frame clock and calls the game's AppExit, which
//  1. calls Shutdown: deferred deletions run, the settings are written; the game's override
//     first takes its own widgets out of the tree;
//  2. deletes the application: deferred deletions again, the settings written again when they
//     were read (unchanged, so the file is not written twice), dialogs taken out and deleted; then it waits for the loading thread to end,
//     and only then the managers go: widget manager, resource manager, shared images, music
//     interface, sound manager; gKovaAppBase is cleared; the content update driver goes last.
// Then the bridge hears Terminated, and the host releases the view's GL context and the sound
// output.
class KovaAppBase : public ButtonListener, public DialogListener {
public:
    std::string mProductName;
    KovaString mTitle;
    int32_t mUpdateDepth = 0;
    int32_t mStartupWidth = 0;
    int32_t mStartupHeight = 0;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    double mMusicVolume = 0.85;
    double mSfxVolume = 0.85;
    // Owned; made by the constructor, deleted by the destructor after the loading thread ended.
    WidgetManager* mWidgetManager = nullptr;
    DialogMap mDialogMap;
    DialogList mDialogList;
    bool mShutdown = false;
    bool mInitialized = false;
    // Owned; made by Init (CreateMusicInterface) unless a subclass made it first; deleted by the
    // destructor after the shared images, before the sound manager.
    MusicInterface* mMusicInterface = nullptr;
    int32_t mMuteCount = 0;
    SharedImageMap mSharedImageMap;
    bool mCleanSharedImages = false;
    int32_t mUpdateCount = 0;
    // Owned; made by Init unless a subclass made it first; deleted by the destructor after the
    // music interface (music may still reach the sound back end until then).
    SoundManager* mSoundManager = nullptr;
    WidgetSafeDeleteList mSafeDeleteList;
    bool mAutoStartLoadingThread = true;
    bool mLoadingThreadStarted = false;
    // Written by the loading thread, read by the main thread.
    std::atomic<bool> mLoadingThreadCompleted{false};
    bool mLoadingCompletedNoticed = false;
    // Set when the thread could not be started, so nothing waits for it to end.
    bool mLoadingThreadCreateFailed = false;
    bool mLoadingFailed = false;
    // Written by the loading thread, read by the main thread for the loading bar.
    std::atomic<int32_t> mNumLoadingThreadTasks{0};
    std::atomic<int32_t> mCompletedLoadingThreadTasks{0};
    std::string mLocale;
    std::string mLanguage;
    StringStringMap mStringProperties;
    StringIntMap mIntProperties;
    OstrelLoc mOstrelLoc;
    bool mReadFromRegistry = false;
    // Owned; made by the constructor, deleted by the destructor right after the widget manager
    // (the loading thread, its other user, has ended by then).
    ResourceManager* mResourceManager = nullptr;
    UI_ORIENTATION mInterfaceOrientation = UI_ORIENTATION_UNKNOWN;
    bool mRotationLocked = false;
    bool mAudioSessionActive = false;
    bool mMusicEnabled = false;
    bool mUseAlternateAudio = false;
    double mUpdateAccumulator = 0.0;
    // Owned; made first by the constructor, deleted last by the destructor.
    DynamicContent::ContentUpdateDriver* mContentUpdateDriver = nullptr;

    // Set by the game's constructor; the framework only holds them.
    static int32_t mResolutionType;
    static float mLayoutScaleFactor;
    static std::string mResPathPrefix;

    KovaAppBase();
    KovaAppBase(const KovaAppBase&) = delete;
    KovaAppBase& operator=(const KovaAppBase&) = delete;

    // Virtual operations, in slot order (the listener operations come first, from the bases).
    virtual void UpdateFrames();
    virtual bool Process(bool allowSleep);
    virtual void LoadingThreadCompleted();
    ~KovaAppBase() override;
    virtual void DeviceOrientationChanged(UI_ORIENTATION orientation);
    virtual void InterfaceOrientationChanged(UI_ORIENTATION orientation);
    virtual bool OrientationIsPortrait(UI_ORIENTATION orientation);
    virtual bool OrientationIsLandscape(UI_ORIENTATION orientation);
    virtual void KeyboardWillShow(TRect<int>& rect);
    virtual void KeyboardDidShow(TRect<int>& rect);
    virtual void KeyboardWillHide(TRect<int>& rect);
    virtual void KeyboardDidHide(TRect<int>& rect);
    virtual MusicInterface* CreateMusicInterface();
    virtual void InitHook();
    virtual void ShutdownHook();
    virtual void PreTerminate();
    virtual void LoadingThreadProc();
    virtual void WriteToRegistry();
    virtual void ReadFromRegistry();
    virtual Dialog* NewDialog(int id, bool isModal, const KovaString& header,
                              const KovaString& lines, const KovaString& footer, int buttonMode);
    virtual void PreDisplayHook();
    virtual void SafeDeleteWidget(Widget* widget);
    virtual bool ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION orientation);
    virtual void AccelerometerDidAccelerate(double timestamp, double x, double y, double z);
    virtual void Shutdown();
    virtual void OpenURL(const std::string& url);
    virtual void Start();
    virtual void Init();
    virtual void PlaySample(int id);
    virtual void PlaySample(int id, int pan);
    virtual double GetMasterVolume();
    virtual double GetMusicVolume();
    virtual double GetSfxVolume();
    virtual bool IsMuted();
    virtual void SetMasterVolume(double volume);
    virtual void SetMusicVolume(double volume);
    virtual void SetSfxVolume(double volume);
    virtual void Mute(bool autoMute);
    virtual void Unmute(bool autoMute);
    virtual double GetLoadingThreadProgress();
    // Image loading and the shared-image cache.
    virtual DDImage* GetImage(const std::string& path, PixelFormat format, bool lookForAlpha);
    virtual DDImage* GetImage(const std::string& path, bool lookForAlpha);
    virtual SharedImageRef SetSharedImage(const std::string& path, const std::string& variant,
                                          DDImage* image, bool* isNew);
    virtual SharedImageRef GetSharedImage(const std::string& path, const std::string& variant,
                                          bool* isNew);
    virtual SharedImageRef GetSharedImage(const std::string& path, PixelFormat format,
                                          const std::string& variant, bool* isNew);
    virtual Dialog* DoDialog(int id, bool isModal, const KovaString& header,
                             const KovaString& lines, const KovaString& footer, int buttonMode);
    virtual Dialog* GetDialog(int id);
    virtual void AddDialog(int id, Dialog* dialog);
    virtual void AddDialog(Dialog* dialog);
    virtual bool KillDialog(int id, bool removeWidget, bool deleteWidget);
    virtual bool KillDialog(int id);
    virtual bool KillDialog(Dialog* dialog);
    virtual int GetDialogCount();
    virtual void ModalOpen();
    virtual void ModalClose();
    void DialogButtonPress(int dialogId, int buttonId) override;
    void DialogButtonDepress(int dialogId, int buttonId) override;
    virtual void GotFocus();
    virtual void LostFocus();
    virtual void AppEnteredBackground();
    virtual void Redraw(TRect<int>* rect);
    virtual void InitPropertiesHook();
    virtual bool UpdateApp();
    virtual void ImagePickerDone();
    virtual void ImagePickerCancelled();
    virtual void MoviePlayerContentPreloadDidFinish(bool ok);
    virtual void MoviePlayerPlaybackDidFinish();
    virtual void MoviePlayerScalingModeDidChange();
    virtual void TouchBegan(_Touch* touch);
    virtual void TouchMoved(_Touch* touch);
    virtual void TouchEnded(_Touch* touch);
    virtual void TouchesCanceled();
    // Keys a host delivers, handed to the widget manager.
    virtual void KeyDown(KeyCode key);
    virtual void KeyChar(wchar_t ch);
    virtual void KeyUp(KeyCode key);
    virtual void ShakeBegan(double timestamp);
    virtual void ShakeEnded(double timestamp);
    virtual void ShakeCancelled(double timestamp);
    virtual bool UseAdaptiveFrameRate();
    virtual float GetAdaptiveFrameRate(bool inverse);

    // Drawing, touches and deferred deletion.
    bool DrawDirtyStuff();
    void MapLogicalPointToScreenPoint(float x, float y, float* screenX, float* screenY);
    void ProcessSafeDeleteList();
    bool Is3DAccelerated() { return true; }

    // Settings store.
    bool RegistryWrite(const std::string& key, unsigned long type, const unsigned char* data,
                       unsigned long length);
    bool RegistryWriteString(const std::string& key, const std::string& value);
    bool RegistryWriteInteger(const std::string& key, int value);
    bool RegistryRead(const std::string& key, unsigned long* type, unsigned char* data,
                      unsigned long* length);
    bool RegistryReadString(const std::string& key, std::string* value);
    bool RegistryReadInteger(const std::string& key, int* value);

    // Loading thread.
    void StartLoadingThread();
    static void LoadingThreadProcStub(void* app);
    static void* CreateThreadContext();
    static void DestroyThreadContext(void* context);

    // Audio.
    void EnableMusic(bool enable);
    void ActivateAudioSession();
    void DoVibration();

    // Files and services.
    bool ReadBufferFromFile(const std::string& path, Buffer* buffer, bool dontWriteToDocs = false);
    bool WriteBytesToFile(const std::string& path, const void* data, unsigned long length);
    bool WriteBufferToFile(const std::string& path, const Buffer* buffer);
    bool FileExists(const std::string& path);
    bool EraseFile(const std::string& path);
    void PlayMovie(const std::string& path, MOVIESCALINGMODE scaling, MOVIECONTROLMODE control,
                   Color background);
    void ShowResourceError(bool doExit = false);
    void SetString(const std::string& name, const KovaString& value);
    int GetInteger(const std::string& name, int defaultValue);
    DDImage* CopyImage(Image* image, const TRect<int>& rect);
    DDImage* CopyImage(Image* image);

    // Shared-image cache upkeep, run by every update step and by the destructor.
    void CleanSharedImages();
    void deleteSharedImages();

private:
    void MapTouch(_Touch* touch);
};

class KovaApp : public KovaAppBase {
public:
    KovaApp();
    ~KovaApp() override;
};

extern KovaAppBase* gKovaAppBase;

} // namespace Kova
