#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

namespace kv::finance::bank {

// The keys of the bank windows: Enter moves to the next field (a button
// keeps Enter for itself), and a field with a key handler sees its keys
// before the field does (F2 runs the field's search). A handler returns
// true when it took the key.
class FieldKeys : public QObject {
public:
    using Handler = std::function<bool(QKeyEvent&)>;

    explicit FieldKeys(QWidget* form);

    void on(QWidget* field, Handler handler);
    // Runs `entered` each time the field takes the focus.
    void onEnter(QWidget* field, std::function<void()> entered);

    // True when the key is a printable character other than a digit: a code
    // field that takes digits only drops it.
    static bool naoDigito(const QKeyEvent& key);
    // True when the key is F2 and `search` ran.
    static bool f2(QKeyEvent& key, const std::function<void()>& search);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* form_;
    QHash<QObject*, Handler> handlers_;
    QHash<QObject*, std::function<void()>> entered_;
};

}  // namespace kv::finance::bank
