// What a message box tells the screen that opened it: 1000 for yes, 1001 for no.
#pragma once

class TurvMessageBoxListener {
public:
    virtual ~TurvMessageBoxListener() = default;
    virtual void TurvMessageBoxDone(int result) = 0;
};
