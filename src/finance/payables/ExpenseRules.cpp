/*
 * Keeps the rules of the expense registry: the editable query, code formatting and numbering, the
 * role flags and deletion. The flags travel as a Papeis value: ler takes them from the row, marcar
 * and normalizar compute a new set without touching the row, and escrever puts the result back.
 * The caller therefore has to write the returned set for a change to reach the data set.
 */
#include "finance/payables/ExpenseRules.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "finance/bank/RegistryUses.h"
#include "registries/BoundStatement.h"
#include "registries/RegistryQueries.h"

#include <exception>

namespace kv::finance::payables {

namespace {

// Blank or non-numeric text becomes 0, which is what lets codigo format a half-filled pair of
// boxes.
int numero(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

bool sim(const QVariant& v)
{
    return v.toString() == QLatin1String("S");
}

QString sn(bool b)
{
    return b ? QStringLiteral("S") : QStringLiteral("N");
}

}  // namespace

db::DataSet* ExpenseRules::criarQuDespesas(QObject* parent)
{
    // These names are handed over apart from the key DS_REGISTRO, which is absent from the list
    // because the database assigns it.
    QStringList colunas;
    for (const char* c : {"CECODEMP", "DS_COD1", "DS_COD2", "DS_DESC1", "DS_DESC2", "DS_CTDEB", "DS_CTCRE",
                          "DS_REDUTOR", "DS_JUROS", "DS_MULTA", "DS_DESCONTO", "DS_FIXA", "DS_BAIXA_AUTOMATICA",
                          "DS_LIBERACONTABILIDADE", "DS_CONTACOMPLETA", "DS_CONTACOMPLETACRED",
                          "DS_LIB_PELOVLRLIQUIDO", "DS_FLGUSARATEIOCC", "DS_REGIMECAIXA"})
        colunas << QString::fromLatin1(c);
    auto* q = registries::criarConsultaCadastro(
        parent, QStringLiteral("select *\nfrom Despesas\nwhere cecodemp = :Data1 and ds_registro = :Data2"),
        QStringLiteral("DESPESAS"), colunas, QStringLiteral("DS_REGISTRO"));
    q->setObjectName(QStringLiteral("QuDespesas"));
    return q;
}

// "7" and "12" give "007.012". This form has the point, unlike the six digits kept on payable
// lines.
QString ExpenseRules::codigo(const QString& grupo, const QString& item)
{
    return StrZero(numero(grupo), 3) + QLatin1Char('.') + StrZero(numero(item), 3);
}

int ExpenseRules::proximoItem(const QString& empresa, int grupo)
{
    try {
        QSqlQuery q = registries::executarComValores(
            QStringLiteral("select max(ds_cod2) from despesas where cecodemp = :Empresa and ds_cod1 = :Grupo"),
            {{QStringLiteral("Empresa"), empresa}, {QStringLiteral("Grupo"), grupo}});
        // max() over no rows still returns one row, holding null, so the null test is what detects
        // a new group. With a highest item of 7 the proposal is 8, and gaps below it are not
        // filled. Nothing is reserved: two callers asking before either saves get the same number.
        if (db::nextRow(q) && !q.value(0).isNull())
            return q.value(0).toInt() + 1;
    } catch (const std::exception&) {
        // The first item, as for a new group.
    }
    return 1;
}

bool ExpenseRules::codigoCadastrado(const QString& empresa, int grupo, int item)
{
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("select count(*) from Sp_Vw_Despesas where CecodEmp = :Empresa and Ds_Cod1 = :Grupo "
                       "and Ds_Cod2 = :Item"),
        {{QStringLiteral("Empresa"), empresa}, {QStringLiteral("Grupo"), grupo}, {QStringLiteral("Item"), item}});
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

void ExpenseRules::preencherNovo(db::DataSet& despesas)
{
    // An empty Papeis has its four flags false, so this writes "N" to the four role columns.
    escrever(despesas, {});
    despesas.setValue(QStringLiteral("DS_FIXA"), QStringLiteral("N"));
    despesas.setValue(QStringLiteral("DS_BAIXA_AUTOMATICA"), QStringLiteral("N"));
    despesas.setValue(QStringLiteral("DS_LIBERACONTABILIDADE"), QStringLiteral("S"));
    despesas.setValue(QStringLiteral("DS_LIB_PELOVLRLIQUIDO"), QStringLiteral("N"));
    despesas.setValue(QStringLiteral("DS_FLGUSARATEIOCC"), QStringLiteral("N"));
    despesas.setValue(QStringLiteral("DS_REGIMECAIXA"), QStringLiteral("N"));
}

ExpenseRules::Papeis ExpenseRules::marcar(Papeis p, Papel papel, bool marcado)
{
    switch (papel) {
    case Papel::Redutor:
        // Reducer and discount move together: setting the reducer also sets discount and drops
        // interest and fine, while clearing it clears the discount too.
        p.redutor = marcado;
        p.desconto = marcado;
        if (marcado)
            p.juros = p.multa = false;
        break;
    case Papel::Juros:
    case Papel::Multa:
    case Papel::Desconto:
        // Setting one flag first clears the three, then the next statement sets the chosen one, so
        // fine replaces interest. Clearing a flag skips this step and leaves the other two as they
        // were.
        if (marcado)
            p.juros = p.multa = p.desconto = false;
        (papel == Papel::Juros ? p.juros : papel == Papel::Multa ? p.multa : p.desconto) = marcado;
        break;
    }
    return p;
}

// The braces follow the field order of Papeis: reducer, interest, fine, discount. Interest and
// fine both set come out as interest alone; a discount without a reducer comes out with no flag
// set.
ExpenseRules::Papeis ExpenseRules::normalizar(Papeis p)
{
    if (p.redutor)
        return {true, false, false, true};
    return {false, p.juros, !p.juros && p.multa, false};
}

ExpenseRules::Papeis ExpenseRules::ler(const db::DataSet& d)
{
    // Positional as well, so reordering the fields of Papeis would silently swap roles here.
    return {sim(d.value(QStringLiteral("DS_REDUTOR"))), sim(d.value(QStringLiteral("DS_JUROS"))),
            sim(d.value(QStringLiteral("DS_MULTA"))), sim(d.value(QStringLiteral("DS_DESCONTO")))};
}

void ExpenseRules::escrever(db::DataSet& d, const Papeis& p)
{
    d.setValue(QStringLiteral("DS_REDUTOR"), sn(p.redutor));
    d.setValue(QStringLiteral("DS_JUROS"), sn(p.juros));
    d.setValue(QStringLiteral("DS_MULTA"), sn(p.multa));
    d.setValue(QStringLiteral("DS_DESCONTO"), sn(p.desconto));
}

int ExpenseRules::usos(int registro)
{
    return bank::RegistryUses::contar(QStringLiteral("DESPESAS"), registro);
}

QString ExpenseRules::perguntaUsos(int total)
{
    return QStringLiteral("Existem ") + QString::number(total) +
           QString::fromUtf8(" títulos com este código de despesa.") + QLatin1Char('\r') +
           QStringLiteral("Deseja especificar outro código para esses títulos?");
}

void ExpenseRules::excluir(int registro)
{
    // Both deletes share the transaction, with the links going first so that none is left pointing
    // at a removed expense. A throw from either statement skips the commit.
    db::Transaction t;
    const QVariantMap chave{{QStringLiteral("Registro"), registro}};
    registries::executarComValores(
        QStringLiteral("delete from TAB_IMPOSTORETIDOXDESPESA where ID_DESPESA = :Registro"), chave);
    registries::executarComValores(QStringLiteral("delete from DESPESAS where DS_REGISTRO = :Registro"), chave);
    t.commit();
}

}  // namespace kv::finance::payables
