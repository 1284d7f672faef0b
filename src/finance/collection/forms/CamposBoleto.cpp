#include "finance/collection/forms/CamposBoleto.h"

#include "common/Formatting.h"
#include "finance/collection/EmissaoBoletos.h"
#include "finance/collection/OpcoesBoleto.h"
#include "platform/MessageService.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace kv::finance_collection::campos {

QString codigoLongo(const QString& rotulo, const QString& digitado, int largura)
{
    if (digitado.trimmed().size() <= largura)
        return {};
    return QStringLiteral("Campo %1: o código tem no máximo %2 caracteres.").arg(rotulo).arg(largura);
}

namespace {
// A code longer than its column is refused naming the field and cleared:
// the look-up would only fail on the server.
bool recusarLongo(QLineEdit* edit, const QString& rotulo, int largura, const QString& caption)
{
    const QString texto = codigoLongo(rotulo, edit->text(), largura);
    if (texto.isEmpty())
        return false;
    MessageService::warning(caption, texto);
    edit->setProperty("tag", 0);
    edit->clear();
    edit->setFocus();
    return true;
}
}  // namespace

void SairCliente(QLineEdit* edit, QLabel* nome, const QString& caption)
{
    if (edit->text().trimmed().isEmpty())
        return;
    if (recusarLongo(edit, QStringLiteral("Cliente"), 5, caption)) {
        nome->clear();
        return;
    }
    edit->setText(CompletarZeros(edit->text().trimmed(), 5));
    const std::optional<ClienteBoleto> c = ClientePorReduzido(edit->text());
    if (!c) {
        MessageService::warning(caption, QStringLiteral("Cliente não encontrado!"));
        edit->setProperty("tag", 0);
        nome->clear();
        edit->setFocus();
        return;
    }
    edit->setProperty("tag", c->CFCODIGO);
    nome->setText(c->CL_FANTASIA);
}

void PesquisarCliente(QLineEdit* edit, QLabel* nome, const QString& caption)
{
    QString codigo, registro;
    ui::PesquisaCliente(QString(), codigo, registro);
    if (codigo.isEmpty() && registro.isEmpty())
        return;
    const std::optional<ClienteChave> c = ClientePorChave((registro.isEmpty() ? codigo : registro).toInt());
    if (!c) {
        MessageService::warning(caption, QStringLiteral("Não foi possível localizar o cliente."));
        return;
    }
    edit->setText(c->CL_REDUZIDO);
    nome->setText(c->CL_FANTASIA);
    edit->setProperty("tag", c->CFCODIGO);
}

void SairTipo(QLineEdit* edit, QLabel* descricao, const QString& empresa, const QString& caption)
{
    edit->setProperty("tag", 0);
    descricao->clear();
    if (edit->text().trimmed().isEmpty() || recusarLongo(edit, QStringLiteral("Tipo"), 4, caption))
        return;
    edit->setText(CompletarZeros(edit->text().trimmed(), 4));
    const std::optional<TipoBoleto> t = TipoPorCodigo(empresa, edit->text());
    if (!t) {
        MessageService::warning(caption, QStringLiteral("Tipo inválido."));
        edit->clear();
        return;
    }
    edit->setProperty("tag", t->TP_REGISTRO);
    descricao->setText(t->TP_DESCRICAO);
}

void PesquisarTipo(QLineEdit* edit, QLabel* descricao, const QString& empresa)
{
    QString codigo, registro;
    // The company's types; the search then gives the type's code and key
    // (with its company option it would give "key - company" and no code).
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, empresa, QString(), registro);
    if (registro.isEmpty()) {
        edit->clear();
        descricao->clear();
        edit->setProperty("tag", 0);
    } else {
        edit->setProperty("tag", registro.toInt());
        edit->setText(codigo);
        descricao->setText(DescricaoTipo(registro.toInt()));
    }
}

std::optional<ContaBoleto> CarregarConta(QLineEdit* edit, QLabel* texto, QLineEdit* carteira, const QString& caption)
{
    std::optional<ContaBoleto> c = ContaPorCodigo(edit->text());
    if (!c) {
        MessageService::warning(caption, QStringLiteral("Conta não cadastrada."));
        edit->setFocus();
        return std::nullopt;
    }
    texto->setText(c->texto());
    edit->setProperty("tag", c->CT_REGISTRO);
    carteira->setText(c->CT_CARTEIRA);
    return c;
}

bool PesquisarConta(QLineEdit* edit)
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), codigo, registro);
    if (codigo.isEmpty())
        return false;
    edit->setText(codigo);
    return true;
}

void CarregarInstrucoes(QComboBox* primeira, QComboBox* segunda, const QString& codigoBanco)
{
    for (QComboBox* c : {primeira, segunda}) {
        c->clear();
        c->addItems(InstrucoesBanco(codigoBanco));
    }
}

bool RecusarValores(QTabWidget* abas, QLineEdit* multa, QLineEdit* mora, QLineEdit* desconto1,
                    QLineEdit* desconto2, const QString& caption)
{
    const auto invalido =
        EmissaoBoletos::VerificarValores(multa->text(), mora->text(), desconto1->text(), desconto2->text());
    if (!invalido)
        return false;
    MessageService::warning(caption, invalido->texto);
    for (QLineEdit* campo : {multa, mora, desconto1, desconto2}) {
        if (campo->objectName() != invalido->campo)
            continue;
        for (int i = 0; abas && i < abas->count(); ++i)
            if (abas->widget(i)->isAncestorOf(campo))
                abas->setCurrentIndex(i);
        campo->setFocus();
        campo->selectAll();
    }
    return true;
}

}  // namespace kv::finance_collection::campos
