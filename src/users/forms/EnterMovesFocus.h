#pragma once

#include <QObject>

class QWidget;

namespace kv::users {

// Makes Enter (and the keypad's Enter) in the form's edits, check boxes and
// radio buttons move the focus to the next input, as Tab does, instead of
// pressing the dialog's default button. Buttons keep their own Enter.
class EnterMovesFocus : public QObject {
    Q_OBJECT
public:
    // Watches every input child of `form` that exists at the time of the call.
    static void install(QWidget& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EnterMovesFocus(QWidget& form);
    QWidget* form_;
};

}  // namespace kv::users
