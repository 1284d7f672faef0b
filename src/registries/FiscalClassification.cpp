/*
 * Builds the data sets for a fiscal classification and its rows per state, saves them together and
 * copies the classification's taxation into products. Edits stay cached in the two data sets until
 * gravar applies them; RegistryRecord runs the save and calls back into aplicarEstados for the
 * state rows within the same transaction. State rows are addressed by record number, so the
 * methods that walk them put the cursor back afterwards. The product update is separate: it reads
 * the classification's current values and runs its own transaction on that data set's connection.
 */
#include "registries/FiscalClassification.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "registries/RegistryQueries.h"
#include "ui/RegistryRecord.h"
#include "ui/TKvQuery.h"
#include "users/LoggedUser.h"

#include <QSqlQuery>

#include <exception>

namespace kv::registries {

namespace {

// The columns criarQuClass hands to criarConsultaCadastro. Its select reads every column of the
// table, so a new column shows up in the data set without being in this list.
QStringList colunasClass()
{
    return {QStringLiteral("CF_REGISTRO"),
            QStringLiteral("CECODEMP"),
            QStringLiteral("CF_CODIGO"),
            QStringLiteral("CF_TIPO_CODIGO"),
            QStringLiteral("CF_DESCRICAO"),
            QStringLiteral("CF_DESC_REDUZIDA"),
            QStringLiteral("CF_LEGENDA_FIXA"),
            QStringLiteral("CF_LEGENDA"),
            QStringLiteral("CF_FATOR_CARGA_TRIB"),
            QStringLiteral("CF_FATOR_CARGA_TRIB_IMP"),
            QStringLiteral("CF_ALQ_REDUCAO_PISCOFINS"),
            QStringLiteral("CF_ENT_RTC_CODIGO"),
            QStringLiteral("CF_SAI_RTC_CODIGO"),
            QStringLiteral("CF_ENT_ALIQUOTA_ICMS"),
            QStringLiteral("CF_SAI_ALIQUOTA_ICMS"),
            QStringLiteral("CF_ENT_REDUCAO_BASE"),
            QStringLiteral("CF_SAI_REDUCAO_BASE"),
            QStringLiteral("CF_ENT_IVA_ST"),
            QStringLiteral("CF_SAI_IVA_ST"),
            QStringLiteral("CF_ENT_RTI_CODIGO"),
            QStringLiteral("CF_SAI_RTI_CODIGO"),
            QStringLiteral("CF_ENT_ALIQUOTA_IPI"),
            QStringLiteral("CF_SAI_ALIQUOTA_IPI"),
            QStringLiteral("CF_ENT_ENQUADRAMENTOIPI"),
            QStringLiteral("CF_SAI_ENQUADRAMENTOIPI"),
            QStringLiteral("CF_ENT_CEST"),
            QStringLiteral("CF_SAI_CEST"),
            QStringLiteral("RTP_ENT_CODIGO_PIS"),
            QStringLiteral("RTP_SAI_CODIGO_PIS"),
            QStringLiteral("CF_ENT_PIS_PERC"),
            QStringLiteral("CF_SAI_PIS_PERC"),
            QStringLiteral("RTP_ENT_CODIGO_COFINS"),
            QStringLiteral("RTP_SAI_CODIGO_COFINS"),
            QStringLiteral("CF_ENT_COFINS_PERC"),
            QStringLiteral("CF_SAI_COFINS_PERC"),
            QStringLiteral("CF_ENT_TT_ID"),
            QStringLiteral("CF_SAI_TT_ID"),
            QStringLiteral("CF_ENT_PIS_TTP_ID"),
            QStringLiteral("CF_SAI_PIS_TTP_ID"),
            QStringLiteral("CF_ENT_COFINS_TTP_ID"),
            QStringLiteral("CF_SAI_COFINS_TTP_ID"),
            QStringLiteral("CF_ENT_PAUTA"),
            QStringLiteral("CF_SAI_PAUTA")};
}

// Product column <- classification column, as "Atualizar Produtos" copies.
const std::pair<const char*, const char*> kCopia[] = {
    {"PR_CLASSFISCAL", "CF_CODIGO"},
    {"PR_ALQICMS", "CF_SAI_ALIQUOTA_ICMS"},
    {"PR_ALQIPI", "CF_SAI_ALIQUOTA_IPI"},
    {"PR_REDUCAOICMS", "CF_SAI_REDUCAO_BASE"},
    {"RTC_CODIGO", "CF_SAI_RTC_CODIGO"},
    {"RTI_CODIGO", "CF_SAI_RTI_CODIGO"},
    {"PR_ALQMARGEM", "CF_SAI_IVA_ST"},
    {"PR_ALQPISPASEP", "CF_SAI_PIS_PERC"},
    {"PR_ALQCOFINS", "CF_SAI_COFINS_PERC"},
    {"RTP_SAI_CODIGO_PIS", "RTP_SAI_CODIGO_PIS"},
    {"RTP_ENT_CODIGO_PIS", "RTP_ENT_CODIGO_PIS"},
    {"RTP_SAI_CODIGO_COFINS", "RTP_SAI_CODIGO_COFINS"},
    {"RTP_ENT_CODIGO_COFINS", "RTP_ENT_CODIGO_COFINS"},
    {"PR_ENT_PIS_PERC", "CF_ENT_PIS_PERC"},
    {"PR_ENT_COFINS_PERC", "CF_ENT_COFINS_PERC"},
    {"IPI_REGISTRO", "CF_ENT_RTI_CODIGO"},
    {"PR_ALIQICMSCOMP", "CF_ENT_ALIQUOTA_ICMS"},
    {"PR_ALIQIPICOMP", "CF_ENT_ALIQUOTA_IPI"},
};

}  // namespace

// The list is built on the first call and shared afterwards, so the reference stays valid for the
// whole run. Its order is the order in which acrescentarEstados appends the rows.
const QStringList& FiscalClassification::estados()
{
    static const QStringList ufs{"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                 "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                 "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    return ufs;
}

// The parameter Data1 has to be given the CF_REGISTRO to show before the data set is opened.
db::DataSet* FiscalClassification::criarQuClass(QObject* parent)
{
    auto* q = criarConsultaCadastro(
        parent, QStringLiteral("select * from classificacao_fiscal\nwhere cf_registro = :Data1"),
        QStringLiteral("CLASSIFICACAO_FISCAL"), colunasClass(), QStringLiteral("CF_REGISTRO"));
    q->setObjectName(QStringLiteral("quClass"));
    return q;
}

// The insert and update statements are both generated from the one column list, so a column added
// there is written by both. CFU_REGISTRO stays out of it and serves only to locate rows.
db::DataSet* FiscalClassification::criarQuClassUF(QObject* parent)
{
    const QStringList colunas{QStringLiteral("CF_REGISTRO"),
                              QStringLiteral("UF_DESTINO"),
                              QStringLiteral("CF_CODIGO"),
                              QStringLiteral("CF_SAI_IVA_ST"),
                              QStringLiteral("CF_SAI_ALIQUOTA_ICMS"),
                              QStringLiteral("CF_SAI_REDUCAO_BASE"),
                              QStringLiteral("CF_ICMSINTERNO_ALQ"),
                              QStringLiteral("CF_ICMSINTERNO_CONSUMO"),
                              QStringLiteral("CF_ICMSINTERNO_REVENDA"),
                              QStringLiteral("CF_SAI_ALIQUOTA_IPI")};
    // Audited like the classification; the rows carry no user or company
    // of their own.
    auto* q = new ui::TKvQuery(parent);
    q->Log = true;
    q->PrimaryKeys = QStringList{QStringLiteral("CFU_REGISTRO"), QStringLiteral("CF_REGISTRO")};
    q->setObjectName(QStringLiteral("quClassUF"));
    // The order by keeps the row numbers in step with the order of creation, which matters because
    // replicar picks rows by number.
    q->setSql(QStringLiteral(
        "select * from classificacao_fiscal_UF\nwhere cf_registro = :Data1\norder by cfu_registro"));
    // Posted rows stay in memory until aplicarEstados applies them inside the save's transaction.
    q->setCachedUpdates(true);
    QStringList valores, atribuicoes;
    for (const QString& c : colunas) {
        valores << QLatin1Char(':') + c;
        // Both marks take the same name: UF_DESTINO becomes "UF_DESTINO = :UF_DESTINO".
        atribuicoes << QStringLiteral("%1 = :%1").arg(c);
    }
    // The database numbers the rows (CFU_REGISTRO).
    q->setInsertSql(QStringLiteral("insert into CLASSIFICACAO_FISCAL_UF (%1) values (%2)")
                        .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    // The OLD_ parameters locate the row by the key it was loaded with. CF_REGISTRO is itself
    // among the assigned columns, so its current value could not serve for that.
    q->setModifySql(
        QStringLiteral("update CLASSIFICACAO_FISCAL_UF set %1 where CFU_REGISTRO = :OLD_CFU_REGISTRO "
                       "and CF_REGISTRO = :OLD_CF_REGISTRO")
            .arg(atribuicoes.join(QStringLiteral(", "))));
    q->setDeleteSql(QStringLiteral("delete from CLASSIFICACAO_FISCAL_UF where CFU_REGISTRO = "
                                   ":OLD_CFU_REGISTRO and CF_REGISTRO = :OLD_CF_REGISTRO"));
    return q;
}

// Runs on the main connection, outside any transaction opened here.
int FiscalClassification::novaChave()
{
    QSqlQuery q = db::executeStatement(db::connection(),
                                       QStringLiteral("select REGISTRO from SP_GENERATOR_CLASSFISCAL"));
    // An empty result is raised as an error; otherwise the missing value would read as key 0.
    if (!db::nextRow(q))
        throw db::DatabaseError(QStringLiteral("SP_GENERATOR_CLASSFISCAL returned no key"));
    return q.value(0).toInt();
}

// Each of the 27 states is posted as a row of its own, but nothing reaches the database until the
// changes are applied. The rows are added to whatever the data set already holds, so a second call
// would give every state a second row. The cursor ends on the first row.
void FiscalClassification::acrescentarEstados(db::DataSet& uf, int registro, const QString& codigo)
{
    for (const QString& estado : estados()) {
        uf.append();
        uf.setValue(QStringLiteral("CF_REGISTRO"), registro);
        uf.setValue(QStringLiteral("CF_CODIGO"), codigo);
        uf.setValue(QStringLiteral("UF_DESTINO"), estado);
        // Exactly the numeric columns of the row; the two flags below take text instead.
        for (const char* c : {"CF_SAI_IVA_ST", "CF_SAI_ALIQUOTA_ICMS", "CF_SAI_REDUCAO_BASE",
                              "CF_ICMSINTERNO_ALQ", "CF_SAI_ALIQUOTA_IPI"})
            uf.setValue(QString::fromLatin1(c), 0.0);
        uf.setValue(QStringLiteral("CF_ICMSINTERNO_CONSUMO"), QStringLiteral("N"));
        uf.setValue(QStringLiteral("CF_ICMSINTERNO_REVENDA"), QStringLiteral("N"));
        uf.post();
    }
    uf.first();
}

// Must run while the classification is still in its insert state, since that state is what marks
// it as new and gets its code copied into the rows.
void FiscalClassification::aplicarEstados(db::DataSet& classe, db::DataSet& uf, db::Transaction& transaction)
{
    // Posts a row still being edited, so that its values are part of the save.
    if (uf.isEditing())
        uf.post();
    // State rows that were never opened have nothing to save.
    if (!uf.isOpen())
        return;
    if (classe.state() == db::DataSet::State::Insert) {
        // The rows of a new classification may have been created before its code was typed or last
        // changed, so the final code is written into each of them here.
        const QVariant codigo = classe.value(QStringLiteral("CF_CODIGO"));
        // Record numbers start at 1; the position is kept because the loop moves the cursor the
        // user sees.
        const int atual = uf.recNo();
        for (int i = 1; i <= uf.recordCount(); ++i) {
            uf.setRecNo(i);
            uf.edit();
            uf.setValue(QStringLiteral("CF_CODIGO"), codigo);
            uf.post();
        }
        if (atual > 0)
            uf.setRecNo(atual);
    }
    uf.applyUpdates(transaction);
}

void FiscalClassification::gravar(db::DataSet& classe, db::DataSet& uf)
{
    // The callback ties the state rows to the classification's transaction, so both are written or
    // neither is.
    ui::RegistryRecord::gravar(classe, [&](db::Transaction& t) { aplicarEstados(classe, uf, t); });
    // Reached only when the save did not throw. After a failure the cached changes therefore stay
    // pending and can be saved again.
    if (uf.isOpen())
        uf.commitUpdates();
}

void FiscalClassification::excluir(db::DataSet& classe)
{
    // The database takes the state rows along (TAD_CLASSIFICACAO_FISCAL).
    ui::RegistryRecord::excluir(classe);
}

void FiscalClassification::replicar(db::DataSet& uf, const QList<int>& linhas, const Decimal& iva,
                                    const Decimal& icms, const Decimal& reducao)
{
    // The row under edit is posted first, because the loop moves the cursor away from it.
    if (uf.isEditing())
        uf.post();
    const int atual = uf.recNo();
    for (int linha : linhas) {
        // Numbers outside the current rows are skipped, so an outdated selection does no harm; an
        // empty list changes nothing.
        if (linha < 0 || linha >= uf.recordCount())
            continue;
        // The list counts from 0 and the data set from 1: entry 4 is record 5.
        uf.setRecNo(linha + 1);
        uf.edit();
        uf.setValue(QStringLiteral("CF_SAI_IVA_ST"), iva);
        uf.setValue(QStringLiteral("CF_SAI_ALIQUOTA_ICMS"), icms);
        uf.setValue(QStringLiteral("CF_SAI_REDUCAO_BASE"), reducao);
        uf.post();
    }
    if (atual > 0)
        uf.setRecNo(atual);
}

// Blanks around the letter and its case do not matter: " s " gives "S". An empty text or "SIM"
// gives nullopt.
std::optional<QString> FiscalClassification::simNao(const QString& digitado)
{
    const QString t = digitado.trimmed().toUpper();
    if (t == QLatin1String("S") || t == QLatin1String("N"))
        return t;
    return std::nullopt;
}

// For example, "1234.56-78" gives "12345678". Other characters are kept.
QString FiscalClassification::codigoSemPontuacao(const QString& codigo)
{
    QString t = codigo;
    for (const QChar c : {QChar('.'), QChar('-'), QChar(','), QChar(' ')})
        t.remove(c);
    return t;
}

// Works in two steps in one transaction: it first collects the keys of the matching products, then
// runs the same update once per key. Only PR_REGISTRO changes between the runs, so every product
// gets the same values.
int FiscalClassification::atualizarProdutos(const db::DataSet& classe, const QVariant& rtcRegistroEntrada,
                                            const QStringList& empresas,
                                            const std::function<void(int, int)>& progresso)
{
    const QSqlDatabase banco = db::connection(classe.connectionName());
    // Stripped to match the select below, which removes the points from the stored code: a product
    // with "1234.56.78" is found by "12345678".
    const QString chave = codigoSemPontuacao(classe.value(QStringLiteral("CF_CODIGO")).toString().trimmed());
    QString sql =
        QStringLiteral("select PR_REGISTRO from PRODUTOS where REPLACE(PR_CLASSFISCAL, '.', '') = :data1");
    QVariantMap valores{{QStringLiteral("data1"), chave}};
    // Each company gets a bound parameter: two of them give "CECODEMP in (:emp0, :emp1)". An empty
    // list adds no condition, since "in ()" would not be valid SQL.
    if (!empresas.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < empresas.size(); ++i) {
            const QString nome = QStringLiteral("emp%1").arg(i);
            marcas << QLatin1Char(':') + nome;
            valores.insert(nome, empresas.at(i));
        }
        sql += QStringLiteral(" and CECODEMP in (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
    sql += QStringLiteral(" order by PR_CLASSFISCAL");
    // Makes the function that supplies parameter values by name, without regard to case. It
    // captures its own copy of the map, so later changes to the map do not reach a function
    // already made.
    const auto lookup = [](const QVariantMap& m) {
        return [m](const QString& nome) -> std::optional<QVariant> {
            for (auto it = m.constBegin(); it != m.constEnd(); ++it)
                if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
                    return it.value();
            return std::nullopt;
        };
    };

    db::Transaction transaction(classe.connectionName());
    // The keys are read to the end, and the query is gone, before the first update; this also
    // gives the total for the progress callback.
    QList<int> produtos;
    {
        QSqlQuery q = db::executeStatement(transaction.database(), sql, lookup(valores));
        while (db::nextRow(q))
            produtos << q.value(0).toInt();
    }
    QStringList atribuicoes;
    QVariantMap novos;
    for (const auto& [coluna, origem] : kCopia) {
        atribuicoes << QStringLiteral("%1 = :%1").arg(QString::fromLatin1(coluna));
        novos.insert(QString::fromLatin1(coluna), classe.value(QString::fromLatin1(origem)));
    }
    // The entry ICMS situation is a key the caller supplies, not a column of the classification,
    // so it cannot be part of kCopia.
    atribuicoes << QStringLiteral("ICM_REGISTRO = :ICM_REGISTRO");
    novos.insert(QStringLiteral("ICM_REGISTRO"), rtcRegistroEntrada);
    const QString update = QStringLiteral("update PRODUTOS set %1 where PR_REGISTRO = :PR_REGISTRO")
                               .arg(atribuicoes.join(QStringLiteral(", ")));
    if (progresso)
        progresso(0, int(produtos.size()));
    int feitos = 0;
    for (int registro : produtos) {
        // Set before lookup is called, because lookup copies the map as it stands.
        novos.insert(QStringLiteral("PR_REGISTRO"), registro);
        db::executeStatement(transaction.database(), update, lookup(novos));
        ++feitos;
        // With three products the calls run from (0, 3) to (3, 3); the last one comes before the
        // commit, so it does not yet mean that the changes are kept.
        if (progresso)
            progresso(feitos, int(produtos.size()));
    }
    transaction.commit();
    return feitos;
}

QStringList FiscalClassification::empresasDoUsuario()
{
    // For a user with access to all companies the list is empty, which atualizarProdutos takes as
    // no company filter.
    const users::LoggedUser::Empresas e = users::loggedUser().empresas();
    return e.todas ? QStringList() : e.codigos;
}

}  // namespace kv::registries
