// The edit manager's placement of the text field, its bounded text read-back, and the bridge
// callbacks with and without a delegate.
#include "framework/widgets/EditManager.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "framework/ios/AppController.h"
#include "framework/ios/KovaAppBridge.h"
#include "platform/TextField.h"
#include "tests/support/TestApp.h"

namespace {

// Checks the edit manager from both sides: calls on the manager must show up in the shared text
// field, and typing into the field must come back through the bridge to the manager's delegate.
// The fixture points gAppController at its own controller before setting up the field, since field
// and manager are shared by the whole process. TurningApp agrees to every rotation, so a refusal
// from the bridge can only come from the editing state.
class TurningApp : public testsupport::TestApp {
public:
    bool ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION) override { return true; }
};

struct Delegate : Kova::EditManagerDelegate {
    int ended = 0;
    std::wstring lastReplacement;
    // The reply to both questions, so a false from the bridge while this is true means the
    // delegate was not asked.
    bool answer = true;
    void EditingEnded() override { ended++; }
    bool ShouldChangeCharacters(int, int, const wchar_t* text) override
    {
        lastReplacement = text;
        return answer;
    }
    bool ShouldClear() override { return answer; }
};

class EditManagerTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the environment outlives the
    // application and the controller.
    testsupport::AppEnvironment env;
    TurningApp kovaApp;
    Kova::AppController app;
    platform::TextField& field = platform::TextField::Shared();
    Kova::EditManager* manager = Kova::EditManager::GetManager();

    void SetUp() override
    {
        field.Reset();
        Kova::gAppController = &app;
        app.setUpTextField();
    }
    void TearDown() override
    {
        // Also lets go of the delegate without calling it; a Delegate local to the test body is
        // already destroyed by now.
        manager->EndEditing();
        Kova::gAppController = nullptr;
        field.Reset();
    }
};

TEST_F(EditManagerTest, BoundsAreMappedToTheDeviceAndRotatedWithTheInterface)
{
    kovaApp.mWidth = 960;
    kovaApp.mHeight = 640;
    kovaApp.mInterfaceOrientation = UI_ORIENTATION_LANDSCAPE_RIGHT;
    // At 640 pixels high the scale is 2, so 200 x 30 becomes 100 x 15. The centre (200, 65)
    // becomes (100, 32.5) in points, and the turn puts it at (320 - 32.5, 100) = (287.5, 100).
    manager->SetBounds(100, 50, 200, 30);
    EXPECT_FLOAT_EQ(field.mWidth, 100);
    EXPECT_FLOAT_EQ(field.mHeight, 15);
    EXPECT_FLOAT_EQ(field.mCenterX, 287.5f);
    EXPECT_FLOAT_EQ(field.mCenterY, 100);
    EXPECT_FLOAT_EQ(field.mRotation, 1.5707964f);
    kovaApp.mInterfaceOrientation = UI_ORIENTATION_LANDSCAPE_LEFT;
    manager->SetBounds(100, 50, 200, 30);
    EXPECT_FLOAT_EQ(field.mRotation, -1.5707964f);
    manager->EndEditing();
    EXPECT_FLOAT_EQ(field.mRotation, 0);

    manager->SetTextColor(Kova::Color(255, 0, 51, 255));
    EXPECT_FLOAT_EQ(field.mTextColor[0], 1.0f);
    EXPECT_FLOAT_EQ(field.mTextColor[2], 0.2f);
}

TEST_F(EditManagerTest, CallbacksReachOnlyTheCurrentDelegateAndEditingBlocksRotation)
{
    kovaApp.mInterfaceOrientation = UI_ORIENTATION_LANDSCAPE_RIGHT;
    Delegate d;
    EXPECT_FALSE(KovaAppBridge_ShouldChangeCharacters(0, 0, L"a"));
    EXPECT_FALSE(KovaAppBridge_EditShouldClear());
    EXPECT_FALSE(KovaAppBridge_EditingEnded());

    manager->SetDelegate(&d);
    manager->BeginEditing();
    EXPECT_TRUE(field.IsVisible());
    EXPECT_FALSE(
        KovaAppBridge_ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION_LANDSCAPE_LEFT));
    // Five UTF-8 bytes arrive at the delegate as one replacement of three wide characters.
    field.TypeText("\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(d.lastReplacement, L"\u00E9t\u00E9");
    EXPECT_EQ(std::wstring(manager->GetText()), L"\u00E9t\u00E9");
    EXPECT_EQ(manager->GetTextLength(), 3);

    // Return hides the field; the delegate hears the end while still set.
    field.PressKey("return");
    EXPECT_EQ(d.ended, 1);
    EXPECT_FALSE(field.IsVisible());
    // Return hides the field but does not finish editing: rotation stays blocked until EndEditing.
    EXPECT_TRUE(manager->mEditing);
    EXPECT_FALSE(
        KovaAppBridge_ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION_LANDSCAPE_LEFT));

    manager->BeginEditing();
    manager->EndEditing();
    EXPECT_EQ(d.ended, 1); // cleared before the field was hidden
    EXPECT_FALSE(manager->mEditing);
    EXPECT_TRUE(
        KovaAppBridge_ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION_LANDSCAPE_LEFT));
    // Emptied so that the check below shows the old delegate was not called.
    d.lastReplacement.clear();
    EXPECT_FALSE(KovaAppBridge_ShouldChangeCharacters(0, 0, L"b"));
    EXPECT_TRUE(d.lastReplacement.empty());
}

TEST_F(EditManagerTest, TextReadBackStaysWithinItsBuffer)
{
    manager->SetText(KovaString(2000, L'w'));
    const wchar_t* text = manager->GetText();
    EXPECT_EQ(std::wcslen(text), static_cast<size_t>(Kova::EditManager::kMaxTextLength));
    EXPECT_EQ(manager->GetTextLength(), Kova::EditManager::kMaxTextLength);
    // A full field takes no more, whatever is pasted.
    Delegate d;
    // This delegate allows every change, so the limit that holds is not its doing.
    manager->SetDelegate(&d);
    manager->BeginEditing();
    field.TypeText(std::string(600, 'p'));
    EXPECT_EQ(std::wcslen(manager->GetText()),
              static_cast<size_t>(Kova::EditManager::kMaxTextLength));
}

} // namespace
