/*
 * Ties a code edit to a key column of a data set through LinkLookup, in both directions. Typed
 * text passes through normalizar and porCodigo into the column and the label; a stored key passes
 * through porChave back into the edit and the label. The search hands its code to the same path as
 * typing. The table, the message and the hooks are public members filled in after construction, so
 * set them before the first look-up.
 */
#include "registries/forms/RegistryLink.h"

#include "db/DataSet.h"
#include "db/DatabaseError.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace kv::registries {

RegistryLink::RegistryLink(db::DataSet* dataSet, const QString& coluna, QLineEdit* edit, QLabel* rotulo,
                           QAbstractButton* botao, QObject* parent)
    : QObject(parent), dataSet_(dataSet), coluna_(coluna), edit_(edit), rotulo_(rotulo)
{
    connect(edit, &QLineEdit::editingFinished, this, [this] {
        // Leaving the edit while browsing also emits editingFinished; without this test an unknown
        // code could bring up the message with no edit under way.
        if (dataSet_->isEditing())
            sair();
    });
    if (botao)
        connect(botao, &QAbstractButton::clicked, this, &RegistryLink::pesquisar);
}

void RegistryLink::escrever(const QVariant& chave)
{
    if (dataSet_->isEditing() && !coluna_.isEmpty())
        dataSet_->setValue(coluna_, chave);
}

void RegistryLink::limpar()
{
    edit_->clear();
    if (rotulo_)
        rotulo_->clear();
}

bool RegistryLink::sair()
{
    QString texto = edit_->text().trimmed();
    if (normalizar && !texto.isEmpty()) {
        texto = normalizar(texto);
        edit_->setText(texto);
    }
    // Written only when it differs from the stored text; a blank edit stores an invalid QVariant,
    // not an empty string.
    if (coluna_.isEmpty() && !campoDoEdit.isEmpty() && dataSet_->isEditing() &&
        dataSet_->value(campoDoEdit).toString().trimmed() != texto)
        dataSet_->setValue(campoDoEdit, texto.isEmpty() ? QVariant() : QVariant(texto));
    std::optional<LinkRow> linha;
    try {
        linha = LinkLookup::porCodigo(tabela, texto);
    } catch (const db::DatabaseError&) {
        // A table this installation lacks: nothing to link.
    }
    if (linha) {
        escrever(linha->chave);
        if (rotulo_)
            rotulo_->setText(linha->descricao);
        return true;
    }
    // A look-up that threw ends here too, so it counts as an unknown code and clears the column.
    escrever(QVariant());
    if (rotulo_)
        rotulo_->clear();
    if (texto.isEmpty() || desconhecido == Desconhecido::Silencioso)
        return texto.isEmpty();
    MessageService::show({tipoMensagem, legendaMensagem, mensagem});
    if (desconhecido == Desconhecido::MensagemELimpa)
        edit_->clear();
    edit_->setFocus();
    return false;
}

void RegistryLink::mostrar()
{
    if (coluna_.isEmpty()) {
        // A bound edit: its text is the stored code.
        if (!rotulo_)
            return;
        rotulo_->clear();
        try {
            if (const auto linha = LinkLookup::porCodigo(tabela, edit_->text()))
                rotulo_->setText(linha->descricao);
        } catch (const db::DatabaseError&) {
        }
        return;
    }
    // Cleared first, so an empty data set, a key without a row or a failed look-up leaves nothing
    // of the previous record.
    limpar();
    if (!dataSet_->isOpen() || dataSet_->isEmpty())
        return;
    std::optional<LinkRow> linha;
    try {
        linha = LinkLookup::porChave(tabela, dataSet_->value(coluna_));
    } catch (const db::DatabaseError&) {
        // A table this installation lacks: nothing to show.
    }
    if (!linha)
        return;
    edit_->setText(linha->codigo);
    if (rotulo_)
        rotulo_->setText(linha->descricao);
}

void RegistryLink::pesquisar()
{
    if (!pesquisa)
        return;
    const QString codigo = pesquisa();
    if (!codigo.trimmed().isEmpty()) {
        // setText emits no editingFinished, so sair has to be called here.
        edit_->setText(codigo.trimmed());
        sair();
    }
    edit_->setFocus();
}

RegistryLink* comMensagem(RegistryLink* link, const char* mensagem)
{
    link->desconhecido = RegistryLink::Desconhecido::Mensagem;
    link->mensagem = QString::fromUtf8(mensagem);
    return link;
}

}  // namespace kv::registries
