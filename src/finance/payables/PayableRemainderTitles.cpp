#include "finance/payables/PayableRemainderTitles.h"

#include "finance/payables/ExpenseLineCode.h"
#include "db/Statement.h"
#include "finance/receivables/TitleRounding.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/titles/RemainderTitleStore.h"

#include <QSqlQuery>

namespace kv::finance::payables {

using receivables::executarTitulos;
using receivables::inserirLinha;
using receivables::naTransacao;

namespace {

const titles::RemainderTitleStore& saldos()
{
    static const titles::RemainderTitleStore s{
        QStringLiteral("FORTITULOS"), QStringLiteral("FORTITITENS"), QStringLiteral("SP_GENERATOR_FORTITULOS"),
        QStringLiteral("insert into FORTITULOS (TI_REGISTRO, TI_ORIGEM, CECODEMP, TP_REGISTRO, CT_REGISTRO, "
                       "TI_DUPLICATA, TI_DTAEMISSAO, TI_OBSERVACAO1, TI_OBSERVACAO2, TI_OBSERVACAO3, "
                       "TI_OBSERVACAO4, TI_PORTADOR, TI_PENDENTE, CFCODIGO, NF_REGISTRO, OC_REGISTRO, "
                       "DE_REGISTRO, TI_BAIXADO, TI_GERADOAUTO, TI_DTAVENCIMENTO, TI_VLRTITULO, "
                       "TI_VLRTOTAL) "
                       "select :R, :O, CECODEMP, TP_REGISTRO, CT_REGISTRO, :D, :E, TI_OBSERVACAO1, "
                       "TI_OBSERVACAO2, TI_OBSERVACAO3, TI_OBSERVACAO4, TI_PORTADOR, TI_PENDENTE, CFCODIGO, "
                       "coalesce(NF_REGISTRO, 0), coalesce(OC_REGISTRO, 0), coalesce(DE_REGISTRO, 0), 'N', "
                       "'N', :V, :VALOR, :VALOR from FORTITULOS where TI_REGISTRO = :O")};
    return s;
}

}  // namespace

Decimal PayableRemainderTitles::Titulo::valor() const
{
    Decimal soma;
    for (const Linha& l : linhas)
        soma += l.valor;
    return soma;
}

PayableRemainderTitles::Titulo PayableRemainderTitles::iniciar(int origem)
{
    Titulo t;
    const auto cab = saldos().lerOrigem(origem);
    t.duplicata = cab.duplicata;
    t.emissao = cab.emissao;
    QSqlQuery itens =
        executarTitulos(QStringLiteral("select IT_RECEITA, DS_REGISTRO, IT_DESCRICAO from FORTITITENS "
                                       "where TI_REGISTRO = :R order by IT_REGISTRO"),
                        {{QStringLiteral("R"), origem}});
    while (db::nextRow(itens))
        t.linhas << Linha{
            itens.value(0).toString().trimmed(), itens.value(1).toInt(), itens.value(2).toString(), {}};
    return t;
}

void PayableRemainderTitles::receberSaldo(Titulo& t, const Decimal& saldo)
{
    if (t.linhas.isEmpty())
        t.linhas << Linha{};
    t.linhas.last().valor = saldo;
}

QString PayableRemainderTitles::verificar(const Titulo& t, QString* campo)
{
    return titles::RemainderTitleStore::verificar(t.vencimento, t.emissao, !t.linhas.isEmpty(), campo);
}

int PayableRemainderTitles::gravar(int origem, Titulo& t)
{
    naTransacao([&] {
        t.registro = saldos().gravarCabecalho(origem, t.registro, t.vencimento, t.emissao, t.duplicata, t.valor());
        int item = 0;
        for (const Linha& l : t.linhas)
            inserirLinha(QStringLiteral("FORTITITENS"),
                         {{QStringLiteral("TI_REGISTRO"), t.registro},
                          {QStringLiteral("IT_REGISTRO"), ++item},
                          {QStringLiteral("DS_REGISTRO"), l.dsRegistro},
                          {QStringLiteral("IT_RECEITA"), l.despesa},
                          {QStringLiteral("IT_DESCRICAO"), l.descricao},
                          {QStringLiteral("IT_VLRTOTAL"), QVariant::fromValue(l.valor)}});
    });
    return t.registro;
}

void PayableRemainderTitles::excluir(int registro)
{
    naTransacao([registro] {
        executarTitulos(QStringLiteral("delete from FORTITULOS where TI_REGISTRO = :R"),
                        {{QStringLiteral("R"), registro}});
    });
}

Decimal PayableRemainderTitles::restante(const Decimal& saldo, const Decimal& totalLancado)
{
    return receivables::arredondarCentavos(saldo - totalLancado);
}

PayableRemainderTitles::Despesa PayableRemainderTitles::verificarDespesa(const QString& digitado,
                                                                         const QString& empresaDespesas)
{
    Despesa d;
    QString codigo = digitado;
    codigo.remove(QLatin1Char('.'));
    const ExpenseLineCode lido = ExpenseLineCode::validar(codigo, empresaDespesas);
    d.codigo = lido.codigo;
    if (lido.despesa) {
        d.dsRegistro = lido.despesa->registro;
        d.descricao = lido.despesa->descricao;
        return d;
    }
    const QString grupo = QString::fromUtf8("Este Código de Despesa é um grupo.");
    d.texto = lido.erro == grupo ? grupo : QString::fromUtf8("Código de despesa inválido.");
    return d;
}

}  // namespace kv::finance::payables
