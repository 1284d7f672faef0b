#include "ui/forms/OpenForm.h"

#include "platform/gui/ModalRunner.h"
#include "ui/forms/FormTeardown.h"
#include "ui/forms/RegisterForms.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace kv::ui::detail {

namespace {

// Ends the frame's modal loop when the framed window closes.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget& form, QDialog& frame) : QObject(&frame), frame_(frame)
    {
        form.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            frame_.accept();
        return false;
    }

private:
    QDialog& frame_;
};

void runModally(QWidget* parent, QWidget& form)
{
    if (auto* d = qobject_cast<QDialog*>(&form)) {
        ModalRunner::exec(*d);
        return;
    }
    // A window that is no dialog runs inside a dialog of its own, and is
    // taken out of it again before the frame goes, so its result can be read.
    QDialog frame(parent);
    frame.setWindowTitle(form.windowTitle());
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    form.setParent(&frame, Qt::Widget);
    layout->addWidget(&form);
    frame.resize(form.size());
    QPointer<QWidget> alive(&form);
    QObject::connect(&form, &QObject::destroyed, &frame, &QDialog::accept);
    new CloseWatcher(form, frame);
    ModalRunner::exec(frame);
    if (alive) {
        alive->removeEventFilter(frame.findChild<CloseWatcher*>());
        alive->setParent(nullptr);
    }
}

}  // namespace

std::optional<std::any> openRegisteredForm(QWidget* parent, const QString& className,
                                           const FormEntryTypes& types, const std::any& request)
{
    const RegisterForms::Entry* entry = RegisterForms::find(className);
    if (!entry || !entry->create) {
        RegisterForms::sayNotBuilt(className);
        return std::nullopt;
    }
    if (!entry->entryPoint)
        throw FormEntryMismatch(className, QStringLiteral("no typed request"), types);
    if (!(entry->entryPoint->types == types))
        throw FormEntryMismatch(className, entry->entryPoint->types.describe(), types);

    QPointer<QWidget> form = entry->create({});
    if (!form) {
        RegisterForms::sayNotBuilt(className);
        return std::nullopt;
    }
    const auto discard = [](QWidget* w) { discardWindow(w); };
    std::unique_ptr<QWidget, decltype(discard)> owner(form.data(), discard);
    // Closing must not free it: the result is read after it closes.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    entry->entryPoint->start(*form, request);
    runModally(parent, *form);
    if (!form) {
        // The form freed itself on closing: it has nothing to give back.
        (void)owner.release();
        throw std::logic_error(className.toStdString() + " was freed before its result was read");
    }
    return entry->entryPoint->finish(*form);
}

}  // namespace kv::ui::detail

namespace kv::ui {

bool openModal(QWidget* parent, const QString& className, const MenuRights& rights)
{
    const RegisterForms::Entry* entry = RegisterForms::find(className);
    QPointer<QWidget> form = entry && entry->create ? entry->create(rights) : nullptr;
    if (!form) {
        RegisterForms::sayNotBuilt(className);
        return false;
    }
    // A dialog of its own stays over (and centred on) the window that opened it.
    if (auto* d = qobject_cast<QDialog*>(form.data()); d && parent && !d->parentWidget())
        d->setParent(parent, Qt::Dialog);
    detail::runModally(parent, *form);
    // A window freed on closing is gone already.
    discardWindow(form.data());
    return true;
}

}  // namespace kv::ui
