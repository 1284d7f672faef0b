/*
 * Turns a plain line edit into a company-code field with a name label. Key presses are filtered
 * before the edit sees them, and the code is looked up when the edit is left or a search returns.
 * Every text change clears the label, so both paths must set the code first and the name second.
 */
#include "registries/forms/CompanyCodeField.h"

#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "registries/CompanyCopy.h"
#include "registries/forms/CodeTableSearches.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace kv::registries {

CompanyCodeField::CompanyCodeField(QLineEdit* edit, QLabel* nome, QAbstractButton* pesquisa, QObject* parent)
    : QObject(parent), edit_(edit), nome_(nome)
{
    edit_->installEventFilter(this);
    nome_->clear();
    connect(edit_, &QLineEdit::textChanged, nome_, &QLabel::clear);
    connect(edit_, &QLineEdit::editingFinished, this, &CompanyCodeField::sair);
    if (pesquisa)
        connect(pesquisa, &QAbstractButton::clicked, this, &CompanyCodeField::pesquisar);
}

QString CompanyCodeField::codigo() const
{
    return edit_->text().trimmed();
}

bool CompanyCodeField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F2) {
            pesquisar();
            return true;
        }
        if (tecla->key() == Qt::Key_Backspace)
            return true;
        const QString texto = tecla->text();
        // Keys without text, such as the arrows, pass, and so do Ctrl shortcuts such as Ctrl+C.
        if (!texto.isEmpty() && (tecla->modifiers() & ~Qt::ShiftModifier) == 0) {
            const QChar c = texto.at(0);
            if (c < u'0' || c > u'9')
                return true;  // the character is dropped
        }
    }
    return QObject::eventFilter(watched, event);
}

void CompanyCodeField::sair()
{
    const QString texto = codigo();
    if (texto.isEmpty())
        return;
    // A text that gives no code leaves razao empty and ends in the same warning as an unknown
    // company.
    const auto codigo = copia::codigoEmpresa(texto);
    std::optional<QString> razao;
    try {
        if (codigo)
            razao = copia::razaoEmpresa(*codigo);
    } catch (const db::DatabaseError& e) {
        // When the look-up itself fails, the typed code stays and the focus is not pulled back.
        MessageService::error(copia::legenda(), e.message());
        return;
    }
    if (!razao) {
        MessageService::warning(copia::legenda(), QString::fromUtf8("Empresa não cadastrada."));
        edit_->clear();
        // Back into the edit once the focus change that left it has finished.
        QTimer::singleShot(0, edit_, [e = edit_] { e->setFocus(); });
        return;
    }
    // Typing "7" puts "0007" here, which fires textChanged and clears the label; the name has to
    // follow.
    edit_->setText(*codigo);
    nome_->setText(*razao);
}

void CompanyCodeField::pesquisar()
{
    QString razao;
    const QString escolhido = PesquisaEmpresa(&razao);
    if (escolhido.trimmed().isEmpty())
        return;
    // setText does not emit editingFinished, so sair() does not run and the name is filled in
    // below.
    edit_->setText(escolhido.trimmed());
    try {
        // The name read from the table wins; the one the search returned is used when no row is
        // found or the read fails.
        nome_->setText(copia::razaoEmpresa(escolhido.trimmed()).value_or(razao));
    } catch (const db::DatabaseError&) {
        nome_->setText(razao);
    }
}

}  // namespace kv::registries
