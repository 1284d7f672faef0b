/*
 * Picks a seller by code or search and adds it to the user's seller list. The typed code is first
 * turned into the key VE_REGISTRO; carregar then loads the row into the fields and aceitar rejects
 * a seller already listed. BtnGravarClick posts those fields to list_, while "add all" hands the
 * table's rows straight to UserScopes. veRegistro_ is 0 while no seller is chosen.
 */
#include "users/forms/TfrmInsVend.h"

#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "platform/MessageService.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/Captions.h"
#include "users/UserScopes.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace kv::users {

TfrmInsVend::TfrmInsVend(UserScopes& scopes, QWidget* parent)
    : ScopePicker(scopes, scopes.vendedores(), QStringLiteral("Selecione o Vendedor"),
                  QStringLiteral("Vendedor"), QStringLiteral("&Adicionar Todos"), parent)
{
    EdCodigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), EdCodigo));
}

bool TfrmInsVend::carregar(int veRegistro)
{
    db::DataSet vendedor;
    vendedor.sql() = QStringList{QStringLiteral("select * from vendedores V"),
                                 QStringLiteral("where V.VE_REGISTRO = :ve_registro")};
    vendedor.setParam(QStringLiteral("ve_registro"), veRegistro);
    vendedor.open();
    if (vendedor.isEmpty())
        return false;
    // Assigned only once the row is found, so a failed load leaves the previous seller in the
    // fields.
    veRegistro_ = veRegistro;
    nome_ = vendedor.value(QStringLiteral("VE_DESCRICAO")).toString();
    veCodigo_ = vendedor.value(QStringLiteral("VE_CODIGO"));
    return true;
}

// Expects carregar to have filled the name already. Duplicates are judged by key, and a pending
// row is started again whether the seller is accepted or not.
void TfrmInsVend::aceitar(int veRegistro)
{
    UserScopes::dropPending(list_);
    if (scopes_.hasVendedor(veRegistro)) {
        erro(QString::fromUtf8("Vendedor já cadastrada."));
        limpar();
        veRegistro_ = 0;
    } else {
        EdNome->setText(nome_);
        loadedCode_ = codigo();
    }
    scopes_.startPending(list_);
}

void TfrmInsVend::EdCodigoExit()
{
    db::runFromUi([this] {
        if (codigo().isEmpty()) {
            limpar();
            veRegistro_ = 0;
            return;
        }
        QString registro;
        // The trip through a number drops leading zeros, so "00042" is looked up as "42".
        ui::PegarRegistroVendedor(QString::number(codigo().toInt()), QString(), registro);
        // Three ways to find nobody: no key returned, a key that is zero or not a number, or a key
        // without a row.
        if (registro.isEmpty() || registro.toInt() == 0 || !carregar(registro.toInt())) {
            veRegistro_ = 0;
            notFound();
            return;
        }
        aceitar(veRegistro_);
    });
}

void TfrmInsVend::SbPesquisaClick()
{
    db::runFromUi([this] {
        QString codigoVendedor, registro;
        ui::PesquisaVendedor(QString(), codigoVendedor, registro);
        if (registro.isEmpty() || !carregar(registro.toInt()))
            return;
        // Written before aceitar, which stores the field's text as the loaded code. The key is
        // already known, so the lookup by code is not needed.
        EdCodigo->setText(veCodigo_.toString());
        aceitar(veRegistro_);
    });
}

void TfrmInsVend::BtnGravarClick()
{
    db::runFromUi([this] {
        if (!codigo().isEmpty() && !loadedForCode())
            EdCodigoExit();
        // A key without a code is enough to go on; the prompt appears only when both are missing.
        if (codigo().isEmpty() && veRegistro_ == 0) {
            erro(QStringLiteral("Favor Selecionar Vendedor."));
            EdCodigo->setFocus();
            return;
        }
        // The row is loaded afresh, so the posted name and code are those in the table now, and a
        // seller deleted meanwhile is refused.
        if (!carregar(veRegistro_)) {
            erro(QStringLiteral("Favor Selecionar Vendedor."));
            EdCodigo->setFocus();
            return;
        }
        scopes_.startPending(list_);
        list_.setValue(QStringLiteral("VE_REGISTRO"), veRegistro_);
        list_.setValue(QStringLiteral("VENDEDORNOME"), nome_);
        list_.setValue(QStringLiteral("VENDEDORCODIGO"), veCodigo_);
        list_.post();
        scopes_.startPending(list_);
        // Forgets the seller just added; otherwise a press with an empty code would post it a
        // second time.
        veRegistro_ = 0;
        limpar();
    });
}

void TfrmInsVend::BtnAdicionarTodosClick()
{
    db::runFromUi([this] {
        db::DataSet todos;
        todos.sql() = QStringList{QStringLiteral("select * from VENDEDORES")};
        todos.open();
        int added = 0;
        for (todos.first(); !todos.eof(); todos.next()) {
            // Counts only the rows that addVendedor accepts, so a run that finds nothing new ends
            // in the "none added" message.
            if (scopes_.addVendedor(todos.value(QStringLiteral("VE_REGISTRO")).toInt(),
                                    todos.value(QStringLiteral("VE_DESCRICAO")).toString(),
                                    todos.value(QStringLiteral("VE_CODIGO"))))
                ++added;
        }
        MessageRequest request;
        request.kind = MessageKind::Information;
        request.caption = userManagerCaption();
        request.text = added == 0 ? QStringLiteral("Nenhum vendedor foi adicionado!")
                                  : QStringLiteral("Vendedores adicionados com sucesso!");
        MessageService::show(request);
    });
    EdCodigo->setFocus();
    BtnCancelarClick();
}

}  // namespace kv::users
