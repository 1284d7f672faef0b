#include "sales/CommissionTables.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/UnitOfWork.h"
#include "sales/OrderReads.h"
#include "ui/RegistryTableQuery.h"
#include "ui/TKvQuery.h"

namespace kv::sales {

Decimal CommissionTables::percentualTabelaVariavel(int dias, const QString& tabela)
{
    const QList<OrderRow> rows =
        readRows(QStringLiteral("select first 1 TC_PERCENTUAL from TABELA_VARIAVEL_COMISSAO where TC_DIAS = :D and "
                                "TC_TABELA = :T"),
                 {{QStringLiteral("D"), dias}, {QStringLiteral("T"), tabela.trimmed().toUpper()}});
    return rows.isEmpty() ? Decimal() : decimalOf(rows.first(), QStringLiteral("TC_PERCENTUAL"));
}

int CommissionTables::diasEntre(const QDateTime& emissao, const QDateTime& baixa)
{
    const qint64 secs = emissao.secsTo(baixa);
    return int(secs / 86400);
}

QList<OrderRow> CommissionTables::linhasTabela()
{
    return readRows(QStringLiteral("select TC_REGISTRO, TC_TABELA, TC_DIAS, TC_PERCENTUAL from TABELA_VARIAVEL_COMISSAO "
                                   "order by TC_REGISTRO"));
}

int CommissionTables::gravarLinhaTabela(const OrderRow& row)
{
    db::UnitOfWork work;
    int key = integerOf(row, QStringLiteral("TC_REGISTRO"));
    const QVariantMap p{{QStringLiteral("T"), textOf(row, QStringLiteral("TC_TABELA")).trimmed().toUpper()},
                        {QStringLiteral("D"), row.value(QStringLiteral("TC_DIAS"))},
                        {QStringLiteral("P"), decimalOf(row, QStringLiteral("TC_PERCENTUAL")).toString()}};
    if (key == 0) {
        key = readValue(QStringLiteral("select gen_id(GEN_TABELA_VARIAVEL_COMISSAO, 1) from RDB$DATABASE")).toInt();
        QVariantMap q = p;
        q.insert(QStringLiteral("K"), key);
        writeStatement(QStringLiteral("insert into TABELA_VARIAVEL_COMISSAO (TC_REGISTRO, TC_TABELA, TC_DIAS, "
                                      "TC_PERCENTUAL) values (:K, :T, :D, :P)"),
                       q);
    } else {
        QVariantMap q = p;
        q.insert(QStringLiteral("K"), key);
        writeStatement(QStringLiteral("update TABELA_VARIAVEL_COMISSAO set TC_TABELA = :T, TC_DIAS = :D, "
                                      "TC_PERCENTUAL = :P where TC_REGISTRO = :K"),
                       q);
    }
    work.commit();
    return key;
}

void CommissionTables::excluirLinhaTabela(int registro)
{
    db::UnitOfWork work;
    writeStatement(QStringLiteral("delete from TABELA_VARIAVEL_COMISSAO where TC_REGISTRO = :K"),
                   {{QStringLiteral("K"), registro}});
    work.commit();
}

std::optional<std::pair<int, QString>> CommissionTables::vendedorPorCodigo(const QString& codigo)
{
    bool ok = false;
    const int c = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    const OrderRow r = readRow(QStringLiteral("select VE_REGISTRO, VE_DESCRICAO from VENDEDORES where VE_CODIGO = :C "
                                              "and CECODEMP = :E"),
                               {{QStringLiteral("C"), c}, {QStringLiteral("E"), configuracaoEmpresa().CECODEMP}});
    if (r.isEmpty())
        return std::nullopt;
    return std::make_pair(integerOf(r, QStringLiteral("VE_REGISTRO")), textOf(r, QStringLiteral("VE_DESCRICAO")).trimmed());
}

namespace {
CommissionAddition additionOf(const OrderRow& r)
{
    CommissionAddition a;
    a.registro = integerOf(r, QStringLiteral("AC_REGISTRO"));
    a.vendedor = integerOf(r, QStringLiteral("VE_REGISTRO"));
    a.data = r.value(QStringLiteral("AC_DATA")).toDate();
    a.historico = textOf(r, QStringLiteral("AC_HISTORICO")).trimmed();
    a.valor = decimalOf(r, QStringLiteral("AC_VALOR"));
    return a;
}
}  // namespace

std::optional<CommissionAddition> CommissionTables::adicional(int registro)
{
    const OrderRow r = readRow(QStringLiteral("select * from TABELA_ADICIONAL_COMISSAO where AC_REGISTRO = :K"),
                               {{QStringLiteral("K"), registro}});
    if (r.isEmpty())
        return std::nullopt;
    return additionOf(r);
}

int CommissionTables::gravarAdicional(const CommissionAddition& a)
{
    db::UnitOfWork work;
    int key = a.registro;
    if (key == 0)
        key = readValue(QStringLiteral("select gen_id(GEN_TABELA_ADICIONAL_COMISSAO, 1) from RDB$DATABASE")).toInt();
    const QVariantMap p{{QStringLiteral("K"), key},
                        {QStringLiteral("V"), a.vendedor == 0 ? QVariant() : QVariant(a.vendedor)},
                        {QStringLiteral("D"), a.data},
                        {QStringLiteral("H"), a.historico},
                        {QStringLiteral("A"), a.valor.toString()}};
    writeStatement(QStringLiteral("update or insert into TABELA_ADICIONAL_COMISSAO (AC_REGISTRO, VE_REGISTRO, AC_DATA, "
                                  "AC_HISTORICO, AC_VALOR) values (:K, :V, :D, :H, :A) matching (AC_REGISTRO)"),
                   p);
    work.commit();
    return key;
}

void CommissionTables::excluirAdicional(int registro)
{
    db::UnitOfWork work;
    writeStatement(QStringLiteral("delete from TABELA_ADICIONAL_COMISSAO where AC_REGISTRO = :K"),
                   {{QStringLiteral("K"), registro}});
    work.commit();
}

QList<CommissionAddition> CommissionTables::adicionaisDoVendedor(int vendedor, const QDate& inicio, const QDate& fim)
{
    QList<CommissionAddition> l;
    for (const OrderRow& r :
         readRows(QStringLiteral("select AC_REGISTRO, AC_DATA, AC_VALOR, AC_HISTORICO, VE_REGISTRO, VE_DESCRICAO from "
                                 "VW_ADICIONAL_COMISSAO where VE_REGISTRO = :V and AC_DATA between :I and :F order by "
                                 "AC_DATA, AC_REGISTRO"),
                  {{QStringLiteral("V"), vendedor}, {QStringLiteral("I"), inicio}, {QStringLiteral("F"), fim}}))
        l << additionOf(r);
    return l;
}

std::optional<std::pair<QString, QString>> CommissionTables::vendedorPorRegistro(int registro)
{
    const OrderRow r = readRow(QStringLiteral("select VE_CODIGO, VE_DESCRICAO from VENDEDORES where VE_REGISTRO = :R"),
                               {{QStringLiteral("R"), registro}});
    if (r.isEmpty())
        return std::nullopt;
    return std::make_pair(textOf(r, QStringLiteral("VE_CODIGO")).trimmed(), textOf(r, QStringLiteral("VE_DESCRICAO")).trimmed());
}

db::DataSet* CommissionTables::criarQuTabelaComissao(QObject* parent)
{
    ui::TKvQuery* q = ui::consultaDeCadastro(
        parent, QStringLiteral("select * from TABELA_VARIAVEL_COMISSAO order by TC_REGISTRO"),
        QStringLiteral("TABELA_VARIAVEL_COMISSAO"),
        {QStringLiteral("TC_TABELA"), QStringLiteral("TC_DIAS"), QStringLiteral("TC_PERCENTUAL")},
        QStringLiteral("TC_REGISTRO"));
    q->setObjectName(QStringLiteral("quTabelaComissao"));
    return q;
}

db::DataSet* CommissionTables::criarQuAdicionalComissao(QObject* parent)
{
    ui::TKvQuery* q = ui::consultaDeCadastro(
        parent, QStringLiteral("select * from TABELA_ADICIONAL_COMISSAO where AC_REGISTRO = :Data1"),
        QStringLiteral("TABELA_ADICIONAL_COMISSAO"),
        {QStringLiteral("VE_REGISTRO"), QStringLiteral("AC_DATA"), QStringLiteral("AC_HISTORICO"), QStringLiteral("AC_VALOR")},
        QStringLiteral("AC_REGISTRO"));
    q->setObjectName(QStringLiteral("qu_AdicionalComissao"));
    return q;
}

RegistryNavigation CommissionTables::navegacao(int posicao, int linhas)
{
    RegistryNavigation n;
    if (linhas <= 0 || posicao < 0)
        return n;
    n.primeiro = n.anterior = posicao > 0;
    n.proximo = n.ultimo = posicao < linhas - 1;
    return n;
}

}  // namespace kv::sales
