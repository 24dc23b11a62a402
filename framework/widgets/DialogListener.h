// Receiver of a dialog's button reports, tagged with the dialog id; does nothing by default.
#pragma once

namespace Kova {

class DialogListener {
public:
    virtual ~DialogListener() = default;

    virtual void DialogButtonPress(int dialogId, int buttonId)
    {
        (void)dialogId;
        (void)buttonId;
    }
    virtual void DialogButtonDepress(int dialogId, int buttonId)
    {
        (void)dialogId;
        (void)buttonId;
    }
};

} // namespace Kova
