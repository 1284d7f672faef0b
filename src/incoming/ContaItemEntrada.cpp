/*
 * Turns what is typed for an item's account, cost centre or division into a code or a description.
 * The two Digitado functions only cut text; the two Validar functions look a code up and report a
 * refusal as text in erro.
 */
#include "incoming/ContaItemEntrada.h"

#include "common/ConfiguracaoEmpresa.h"
#include "incoming/SegundaConexao.h"
#include "registries/ChartAccount.h"

namespace kv::incoming {

namespace {

// The limit of five is tested on the trimmed text, whatever tamanho is: " 0123" goes back with its
// blank, while "0001.0123" has nine characters and is cut.
QString finalSeLongo(const QString& digitado, int tamanho)
{
    const QString t = digitado.trimmed();
    return t.size() > 5 ? t.right(tamanho) : digitado;
}

}  // namespace

QString ReduzidoContaDigitada(const QString& digitado)
{
    return finalSeLongo(digitado, 5);
}

QString CodigoCentroCustoDigitado(const QString& digitado)
{
    return finalSeLongo(digitado, 4);
}

ContaItem ValidarContaContabil(const QString& reduzido, int grau)
{
    ContaItem c;
    const std::optional<registries::ChartAccount> conta = registries::ChartAccount::localizar(reduzido);
    // Not found leaves erro empty too, so ok() is true; the empty conta tells the caller.
    if (!conta)
        return c;
    if (conta->grau != grau) {
        c.erro = QStringLiteral("Só é permitido Conta Contábil de Grau %1!!").arg(grau);
        return c;
    }
    c.conta = conta->grupo + conta->subGrupo + conta->conta;
    c.descricao = conta->descricao;
    return c;
}

DivisaoItem ValidarDivisao(const QString& codigo)
{
    DivisaoItem d;
    bool numero = false;
    const int registro = codigo.trimmed().toInt(&numero);
    // Text that is no whole number skips the query and ends in the same warning as an unknown
    // code.
    if (numero) {
        db::DataSet q(QStringLiteral(
            "select DV_DESCRICAO from DIVISAO where CECODEMP = :empresa and DV_REGISTRO = :registro"));
        naSegundaConexao(q);
        q.setParam(QStringLiteral("empresa"), configuracaoEmpresa().CECODEMP);
        q.setParam(QStringLiteral("registro"), registro);
        q.open();
        if (!q.isEmpty())
            d.descricao = q.field(QStringLiteral("DV_DESCRICAO")).asString().trimmed();
    }
    if (d.descricao.isEmpty())
        d.erro = QStringLiteral("Código não encontrado!");
    return d;
}

}  // namespace kv::incoming
