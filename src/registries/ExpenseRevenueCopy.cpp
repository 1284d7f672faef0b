/*
 * Replaces one company's expense or revenue codes with another's, using one algorithm driven by a
 * table of names and texts. copiar checks the two companies, then prepares the destination and
 * inserts the copies inside one transaction, and reports success afterwards. The returned result
 * tells whether the copy was made and, through foco, which field a failed check points at.
 */
#include "registries/ExpenseRevenueCopy.h"

#include "db/Transaction.h"
#include "platform/MessageService.h"
#include "registries/BoundStatement.h"

#include <QSqlQuery>

namespace kv::registries {

namespace {

// Table and column names are spliced into the SQL text, so they must stay constants; the company
// codes travel as bound values.
struct TabelaCodigos {
    const char* tabela;
    const char* chave;
    const char* titulos;  // the title table whose rows use a code
    const char* colunas;  // the copied columns, the key and company aside
    const char* pergunta;
    const char* recusa;
    const char* vazia;
    const char* copiadas;
};

// The entries are matched to TabelaCodigos by position, so a new field must be added at the same
// place in both constants.
const TabelaCodigos kDespesas = {
    "despesas",
    "ds_registro",
    "fortititens",
    "ds_cod1, ds_cod2, ds_desc1, ds_ctdeb, ds_ctcre, ds_redutor, ds_juros, ds_multa, ds_desconto, "
    "ds_fixa, ds_baixa_automatica, ds_liberacontabilidade",
    "Existem despesas cadastradas para está empresa.\rDeseja excluir as exitentes e importar?",
    "Não é possível excluir as despesas pois existem,\rtítulos lançados com as mesmas.",
    "A empresa origem não possui despesas cadastradas.",
    "Despesas copiadas.",
};

const TabelaCodigos kReceitas = {
    "receitas",
    "re_registro",
    "clititulos",
    "re_cod1, re_cod2, re_desc1, re_desc2, re_ctdeb, re_ctcre, re_redutor, re_juros, re_multa, "
    "re_desconto, re_liberacontabilidade",
    "Existem receitas cadastradas para está empresa.\rDeseja excluir as exitentes e importar?",
    "Não é possível excluir as recitas pois existem,\rtítulos lançados com as mesmas.",
    "A empresa origem não possui receitas cadastradas.",
    "Receitas copiadas.",
};

}  // namespace

// Each refusal returns with copiado false, the checks having had the chance to set foco on the
// way.
copia::Resultado ExpenseRevenueCopy::copiar(Tipo tipo, const QString& origem, const QString& destino,
                                            const copia::ValidadorEmpresa& validar)
{
    copia::Resultado resultado;
    const auto empresas = copia::conferirEmpresas(
        origem, destino, QStringLiteral("A empresa origem deve ser diferente da empresa destino."), validar,
        &resultado.foco);
    if (!empresas)
        return resultado;

    const TabelaCodigos& t = tipo == Tipo::Despesas ? kDespesas : kReceitas;
    const QString tabela = QString::fromLatin1(t.tabela);
    const QString chave = QString::fromLatin1(t.chave);
    const QVariantMap valores = {{QStringLiteral("Origem"), empresas->origem},
                                 {QStringLiteral("Destino"), empresas->destino}};

    copia::Destino regra;
    regra.tabela = tabela;
    // For expenses this reads "select first 1 1 from fortititens where ds_registro in (select
    // ds_registro from despesas where cecodemp = :Destino)". One matching title is enough to
    // refuse the replacement, since deleting its code would leave it pointing at nothing.
    regra.uso =
        QStringLiteral("select first 1 1 from %1 where %2 in (select %2 from %3 where cecodemp = :Destino)")
            .arg(QString::fromLatin1(t.titulos), chave, tabela);
    regra.exclusoes = {QStringLiteral("delete from %1 where cecodemp = :Destino").arg(tabela)};
    regra.vazia = QString::fromUtf8(t.vazia);
    regra.pergunta = QString::fromUtf8(t.pergunta);
    regra.recusa = QString::fromUtf8(t.recusa);

    resultado.copiado = copia::executarNaTransacao([&](db::Transaction& transacao) {
        // Must come before the insert: rows added first would be caught by the delete, which
        // selects on the destination company alone.
        if (!copia::prepararDestino(transacao, regra, valores, &resultado.foco))
            return false;
        const QString colunas = QString::fromLatin1(t.colunas);
        // The key column is not in the list, so the copies do not carry the origin's keys. The
        // cast gives the parameter a type, which a bare parameter in a select list lacks.
        executarComValores(
            QStringLiteral("insert into %1 (cecodemp, %2)\nselect cast(:Destino as varchar(4)), %2\n"
                           "from %1 where cecodemp = :Origem")
                .arg(tabela, colunas),
            valores);
        return true;
    });
    // Shown once the transaction has ended, so the box does not hold it open while waiting for the
    // user.
    if (resultado.copiado)
        MessageService::information(copia::legenda(), QString::fromUtf8(t.copiadas));
    return resultado;
}

}  // namespace kv::registries
