/*
 * Builds two client code fields with their search buttons and name labels, and checks what is
 * typed in them. Leaving a field, picking a client in the search and a direct call all end in the
 * same check, which rewrites the text as a code, looks the client up and shows its name or
 * refuses. The search and the exit test are replaceable functions, and the range readers supply
 * the widest ends for blank fields.
 */
#include "finance/recurring/forms/ClientRangeEdits.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/recurring/ContractReadjustment.h"
#include "finance/recurring/FixedRevenueLookups.h"
#include "platform/MessageService.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace kv::finance::recurring {

namespace {

const QString kPrimeiro = QStringLiteral("00001");
const QString kUltimo = QStringLiteral("99999");

}  // namespace

ClientRangeEdits::ClientRangeEdits(QWidget* pai, QGridLayout* grade, int linha) : QObject(pai)
{
    // The widget parameters are references to the members, so one lambda fills both sets. The
    // click handler copies the edit pointer, as the reference parameter is gone by the time of a
    // click.
    const auto campo = [&](const char* nome, const char* botao, const char* rotulo, const QString& titulo,
                           QLineEdit*& edit, QToolButton*& busca, QLabel*& nomeCliente, int l) {
        edit = ui::namedWidget<QLineEdit>(pai, nome);
        edit->setMaxLength(5);
        edit->setMaximumWidth(70);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        busca = ui::namedWidget<QToolButton>(pai, botao);
        busca->setText(QStringLiteral("..."));
        nomeCliente = ui::namedWidget<QLabel>(pai, rotulo);
        grade->addWidget(new QLabel(titulo, pai), l, 0);
        grade->addWidget(edit, l, 1);
        grade->addWidget(busca, l, 2);
        grade->addWidget(nomeCliente, l, 3, 1, 2);
        edit->installEventFilter(this);
        connect(busca, &QToolButton::clicked, this, [this, edit] { buscar(edit); });
    };
    campo("EdClienteInicial", "SbClienteInicial", "LbClienteInicial", QStringLiteral("Cliente Inicial"),
          EdClienteInicial, SbClienteInicial, LbClienteInicial, linha);
    campo("EdClienteFinal", "SbClienteFinal", "LbClienteFinal", QStringLiteral("Cliente Final"), EdClienteFinal,
          SbClienteFinal, LbClienteFinal, linha + 1);
    pesquisa = [] {
        QString codigo, registro;
        ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), codigo,
                                    EmpresaDoRegistro(configuracaoEmpresa().EM_CLIENTECOD), QString(), registro);
        return codigo;
    };
}

QString ClientRangeEdits::inicial() const
{
    const QString t = EdClienteInicial->text().trimmed();
    // Converts the text again, so the result does not depend on verificar having run.
    return t.isEmpty() ? kPrimeiro : ContractReadjustment::codigoInicial(t);
}

QString ClientRangeEdits::final() const
{
    const QString t = EdClienteFinal->text().trimmed();
    return t.isEmpty() ? kUltimo : ContractReadjustment::codigoFinal(t);
}

bool ClientRangeEdits::verificar(QLineEdit* edit)
{
    const bool ehInicial = edit == EdClienteInicial;
    QLabel* nome = ehInicial ? LbClienteInicial : LbClienteFinal;
    if (edit->text().trimmed().isEmpty())
        return true;
    const QString codigo = ehInicial ? ContractReadjustment::codigoInicial(edit->text())
                                     : ContractReadjustment::codigoFinal(edit->text());
    edit->setText(codigo);
    const auto cliente = FixedRevenueLookups::cliente(codigo);
    if (!cliente) {
        nome->clear();
        // The end codes need no client, since they only bound the range: an initial 00001 that no
        // client has passes with its name blank and the final field untouched.
        if (codigo == (ehInicial ? kPrimeiro : kUltimo) || (saindo && saindo()))
            return true;
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), QString::fromUtf8("Cliente inválido"));
        edit->setFocus();
        return false;
    }
    nome->setText(cliente->descricao);
    // Goes one level deep at most, as the final field copies to no other. A final code typed
    // earlier is replaced.
    if (ehInicial) {
        EdClienteFinal->setText(codigo);
        return verificar(EdClienteFinal);
    }
    return true;
}

void ClientRangeEdits::buscar(QLineEdit* edit)
{
    const QString codigo = pesquisa ? pesquisa() : QString();
    if (!codigo.isEmpty()) {
        edit->setText(codigo);
        // Setting the text raises no focus event, so the check has to be called here.
        verificar(edit);
    }
    edit->setFocus();
}

bool ClientRangeEdits::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && (edit == EdClienteInicial || edit == EdClienteFinal)) {
        // The result is ignored and the event goes on to the base class, so the edit still handles
        // losing its focus.
        if (event->type() == QEvent::FocusOut)
            verificar(edit);
        else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            // F2 is consumed after the search, so the edit does not handle the key as well.
            buscar(edit);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kv::finance::recurring
