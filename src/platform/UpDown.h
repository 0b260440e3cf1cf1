#pragma once

#include "platform/Control.h"
#include "platform/Edit.h"

#include <QWidget>
#include <functional>

class TForm;

// A pair of arrows attached against the right edge of an edit box. Each
// step reads the box's number, moves it by one within Min..Max (no
// wrap-around) and writes it back; OnChanging runs first and may refuse.
// It responds only while its edit box is enabled.
class TUpDown : public QWidget, public TControl, public TEditCompanion {
public:
    explicit TUpDown(TForm& form);

    void Associate(TEdit& edit);
    void SetRange(int min, int max);
    int Min() const { return min_; }
    int Max() const { return max_; }

    // One step up (+1) or down (-1), as a click on an arrow does.
    void Step(int direction) override;

    // Places the arrows against the edit and mirrors its enabled state.
    void FollowEdit() override;

    std::function<void(bool& allowChange)> OnChanging;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TEdit* edit_ = nullptr;
    int min_ = 0;
    int max_ = 100;
};
