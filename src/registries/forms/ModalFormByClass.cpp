/*
 * Creates a registered form by class name, prepares it and runs it modally, inside a frame dialog
 * when it is no dialog itself. The form may destroy itself at several points, so it is held in a
 * QPointer that is tested again after such steps.
 */
#include "registries/forms/ModalFormByClass.h"

#include "platform/gui/ModalRunner.h"
#include "ui/forms/RegisterForms.h"

#include <QDialog>
#include <QMetaObject>
#include <QPointer>
#include <QVBoxLayout>

namespace kv::registries {

bool abrirFormularioModal(QWidget* pai, const QString& classe, const QVariantMap& propriedades,
                          const QString& metodo)
{
    QPointer<QWidget> form = ui::RegisterForms::create(classe);
    if (!form)
        return false;
    for (auto it = propriedades.cbegin(); it != propriedades.cend(); ++it)
        form->setProperty(it.key().toUtf8().constData(), it.value());
    if (!metodo.isEmpty() && form->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(
                                 (metodo + QStringLiteral("()")).toUtf8())) >= 0)
        QMetaObject::invokeMethod(form, metodo.toUtf8().constData());
    // The method may already have closed and freed the form; that still counts as opened.
    if (!form)
        return true;
    if (auto* d = qobject_cast<QDialog*>(form.data())) {
        ModalRunner::exec(*d);
    } else {
        // A window that is no dialog runs inside a dialog of its own.
        QDialog moldura(pai);
        moldura.setWindowTitle(form->windowTitle());
        auto* l = new QVBoxLayout(&moldura);
        l->setContentsMargins(0, 0, 0, 0);
        form->setParent(&moldura, Qt::Widget);
        l->addWidget(form);
        moldura.resize(form->size());
        // A form that frees itself on closing would otherwise leave the empty frame running.
        QObject::connect(form, &QObject::destroyed, &moldura, &QDialog::accept);
        ModalRunner::exec(moldura);
    }
    // A framed form still alive was freed with moldura, its parent, leaving this pointer null and
    // the delete harmless.
    delete form.data();
    return true;
}

}  // namespace kv::registries
