#include "ui/forms/RegisterForms.h"

#include "db/DataSet.h"
#include "platform/ApplicationTitle.h"
#include "platform/MessageService.h"
#include "platform/gui/ScreenFit.h"
#include "ui/FormCatalogue.h"
#include "ui/forms/EnterRule.h"
#include "ui/forms/WriteRightsGate.h"
#include "users/LoggedUser.h"

#include <QApplication>

namespace kv::ui {

QHash<QString, RegisterForms::Entry>& RegisterForms::entries()
{
    static QHash<QString, Entry> map;
    return map;
}

void RegisterForms::add(const QString& formName, Entry entry)
{
    // Whoever opens it and with whatever rights the opener passes, every
    // registered window follows the suite's Enter rule, fits the smallest
    // screen, and its write commands follow the logged-in user's rights on
    // the menu item that governs it (see gateWriteButtons).
    if (entry.create && !entry.gated) {
        entry.gated = true;
        entry.create = [create = std::move(entry.create), formName](const MenuRights& opener) -> QWidget* {
            QWidget* form = create(opener);
            if (!form)
                return form;
            aplicarRegraDoEnter(form);
            caberNaTela(form);
            // Windows open only after a login; before one (a test of the
            // forms layer alone) there are no rights to follow.
            if (users::loggedUser().id() == 0)
                return form;
            try {
                gateWriteButtons(*form, users::loggedUser().windowRights(governingItem(formName)).rights);
            } catch (...) {
                delete form;
                throw;
            }
            return form;
        };
    }
    entries().insert(formName, std::move(entry));
}

void RegisterForms::gateByMenuItem(const QString& formName, const QString& rightsForm)
{
    const auto it = entries().find(formName);
    if (it == entries().end() || !it->create)
        return;
    // A form registered by its class name ("TfrmSaidaAvulsa") has its menu
    // item under the form's name ("frmSaidaAvulsa").
    QString nome = rightsForm;
    if (nome.isEmpty())
        nome = FormCatalogue::find(formName) &&
                       FormCatalogue::find(formName)->classe.compare(formName, Qt::CaseInsensitive) == 0
                   ? FormCatalogue::nomeDoForm(formName)
                   : formName;
    it->governingItem = nome;
}

QString RegisterForms::governingItem(const QString& formOrClassName)
{
    const Entry* entry = find(formOrClassName);
    if (!entry)
        return {};
    if (!entry->governingItem.isEmpty())
        return entry->governingItem;
    if (const FormClass* c = FormCatalogue::find(formOrClassName); c && !c->governa.isEmpty())
        return c->governa;
    const QString nome = FormCatalogue::nomeDoForm(formOrClassName);
    return nome.isEmpty() ? formOrClassName : nome;
}

void RegisterForms::remove(const QString& formName)
{
    entries().remove(formName);
}

bool RegisterForms::contains(const QString& formName)
{
    return find(formName) != nullptr;
}

const RegisterForms::Entry* RegisterForms::find(const QString& formName)
{
    const auto it = entries().constFind(formName);
    if (it != entries().constEnd())
        return &it.value();
    const QString nome = FormCatalogue::nomeDoForm(formName);
    for (auto i = entries().constBegin(); i != entries().constEnd(); ++i)
        if (i.key().compare(nome, Qt::CaseInsensitive) == 0)
            return &i.value();
    return nullptr;
}

QStringList RegisterForms::names()
{
    QStringList nomes = entries().keys();
    nomes.sort(Qt::CaseInsensitive);
    return nomes;
}

QWidget* RegisterForms::create(const QString& formOrClassName, const MenuRights& rights)
{
    const Entry* entry = find(formOrClassName);
    return entry && entry->create ? entry->create(rights) : nullptr;
}

QWidget* RegisterForms::openRegister(const QString& formName, const QString& menuName, const Context& context)
{
    return open(formName, menuName, context);
}

QString RegisterForms::notBuiltMessage(const QString& formName)
{
    return QString::fromUtf8("O formulário %1 ainda não está disponível neste programa.").arg(formName);
}

void RegisterForms::sayNotBuilt(const QString& formName)
{
    MessageService::information(applicationTitle(), notBuiltMessage(formName));
}

QWidget* RegisterForms::open(const QString& formName, const QString& menuName, const Context& context)
{
    const Entry* entry = find(formName);
    if (!entry || !entry->create) {
        sayNotBuilt(formName);
        return nullptr;
    }
    // The form gets a snapshot of its own: the rights its opener loaded stay.
    const MenuRights rights = users::loggedUser().menuRights(menuName);

    QWidget* form = nullptr;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        if (w->objectName() == formName) {
            form = w;
            break;
        }
    }
    if (!form) {
        form = entry->create(rights);
        if (!form)
            return nullptr;
        if (form->objectName().isEmpty())
            form->setObjectName(formName);
    } else if (form->isMinimized()) {
        form->showMaximized();
    }
    if (entry->prepare)
        entry->prepare(*form, context);
    form->show();
    form->raise();
    if (entry->locate && context.list && context.list->isOpen() && !context.list->isEmpty())
        entry->locate(*form, context);
    return form;
}

}  // namespace kv::ui
