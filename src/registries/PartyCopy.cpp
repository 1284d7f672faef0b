/*
 * Copies one company's clients or suppliers into another through a database routine, with one flow
 * for both kinds. A constant record per kind supplies the tables, the routine and the messages;
 * copiar turns it into the rule that the shared company-copy helpers apply to the destination.
 * Checking the companies comes first, then, inside the transaction, raising the key generator,
 * clearing the destination and running the routine.
 */
#include "registries/PartyCopy.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "db/Generator.h"
#include "db/StoredProcedure.h"
#include "db/Transaction.h"
#include "platform/MessageService.h"
#include "registries/BoundStatement.h"

#include <QSqlQuery>

namespace kv::registries {

namespace {

// What differs between the kinds, as far as names and texts go. The two constants below fill it by
// position, so a field added or moved here must be added or moved in both.
struct TabelaParticipante {
    const char* tabela;
    const char* titulos;
    const char* procedimento;
    const char* pergunta;
    const char* recusa;
    const char* vazia;
    const char* copiados;
};

const TabelaParticipante kTabelaClientes = {
    "clientes",
    "clititulos",
    "SP_COPIA_CLIENTE",
    "Existem clientes cadastrados para está empresa.\rDeseja excluir os existentes e importar?",
    "Não é possível excluir os clientes pois existem,\rtítulos lançados para estes clientes.",
    "A empresa origem não possui clientes cadastrados.",
    "Clientes copiados.",
};

const TabelaParticipante kTabelaFornecedores = {
    "fornecedores",
    "fortitulos",
    "SP_COPIA_FORNECEDORES",
    "Existem fornecedores cadastrados para esta empresa.\rDeseja excluir os existentes e importar?",
    "Não é possível excluir os fornecedores pois existem,\rtítulos lançados com os mesmos.",
    "A empresa origem não possui fornecedores cadastrados.",
    "Fornecedores copiados.",
};

const TabelaParticipante& tabelaDe(PartyCopy::Tipo tipo)
{
    return tipo == PartyCopy::Tipo::Clientes ? kTabelaClientes : kTabelaFornecedores;
}

}  // namespace

QString PartyCopy::gerador(Tipo tipo)
{
    return tipo == Tipo::Clientes ? QStringLiteral("GEN_CLIENTES") : QStringLiteral("GEN_FORNECEDORES");
}

void PartyCopy::elevarGerador(Tipo tipo)
{
    QSqlQuery q = executarComValores(
        QStringLiteral("select max(cfcodigo) + 2 from %1").arg(QString::fromLatin1(tabelaDe(tipo).tabela)));
    // The maximum over an empty table is null: there is no key to stay above, and the generator is
    // left alone.
    if (!kv::db::nextRow(q) || q.value(0).isNull())
        return;
    const qint64 alvo = q.value(0).toLongLong();
    // Generators stand outside transactions: the step up is taken at once and
    // only ever upwards, so keys handed out elsewhere are never handed out again.
    const QSqlDatabase db = db::connection();
    // A step of 0 reads the generator without moving it. With a highest key of 500 the target is
    // 502: a generator at 480 is stepped by 22, one at 600 stays. Keys drawn by others between the
    // two calls only push it higher.
    const qint64 atual = db::nextGeneratorValue(db, gerador(tipo), 0);
    if (alvo > atual)
        db::nextGeneratorValue(db, gerador(tipo), alvo - atual);
}

copia::Resultado PartyCopy::copiar(Tipo tipo, const QString& origem, const QString& destino,
                                   const copia::ValidadorEmpresa& validar)
{
    copia::Resultado resultado;
    const auto empresas = copia::conferirEmpresas(
        origem, destino, QStringLiteral("A empresa origem deve ser diferente a empresa destino."), validar,
        &resultado.foco);
    // On refused companies the result goes back as not copied, with foco as the check left it.
    if (!empresas)
        return resultado;

    const TabelaParticipante& t = tabelaDe(tipo);
    const QString tabela = QString::fromLatin1(t.tabela);
    const QVariantMap valores = {{QStringLiteral("Origem"), empresas->origem},
                                 {QStringLiteral("Destino"), empresas->destino}};

    copia::Destino regra;
    regra.tabela = tabela;
    // A single title of the destination is enough to count as use, so the query stops at the
    // first.
    regra.uso = QStringLiteral("select first 1 1 from %1 where cecodemp = :Destino")
                      .arg(QString::fromLatin1(t.titulos));
    // These deletions must come before that of the clients: their sub-select finds the addresses
    // through the client rows, and would match nothing once those are gone.
    if (tipo == Tipo::Clientes) {
        // The replaced clients' own addresses go with them.
        for (const char* enderecos : {"cli_edcobranca", "cli_edentrega", "cli_edfaturamento"})
            regra.exclusoes << QStringLiteral(
                                     "delete from %1 where cfcodigo in (select cfcodigo from clientes "
                                     "where cecodemp = :Destino)")
                                     .arg(QString::fromLatin1(enderecos));
    }
    regra.exclusoes << QStringLiteral("delete from %1 where cecodemp = :Destino").arg(tabela);
    regra.vazia = QString::fromUtf8(t.vazia);
    regra.pergunta = QString::fromUtf8(t.pergunta);
    regra.recusa = QString::fromUtf8(t.recusa);

    resultado.copiado = copia::executarNaTransacao([&](db::Transaction& transacao) {
        // Raised before the routine adds its rows. As generators ignore the transaction, the raise
        // remains even when the copy is then refused or fails.
        elevarGerador(tipo);
        // A false here ends the work before the routine runs, so nothing is copied onto a
        // destination that was not prepared.
        if (!copia::prepararDestino(transacao, regra, valores, &resultado.foco))
            return false;
        db::StoredProcedure sp(QString::fromLatin1(t.procedimento));
        // The values come from the checked pair, not from the raw arguments, as do those bound in
        // the rule's statements.
        sp.setParam(QStringLiteral("EMPRESA_ORIG"), empresas->origem);
        sp.setParam(QStringLiteral("EMPRESA_DEST"), empresas->destino);
        sp.execute();
        return true;
    });
    // Shown only once the transaction helper has returned true, never from inside the transaction.
    if (resultado.copiado)
        MessageService::information(copia::legenda(), QString::fromUtf8(t.copiados));
    return resultado;
}

}  // namespace kv::registries
