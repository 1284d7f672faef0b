/*
 * Proposes, checks, writes and deletes the titles that cover what a settlement left unpaid, and
 * resolves the revenue codes typed for their lines. A caller normally takes a title from propor,
 * fills in its due date, passes it through verificar and hands it to gravar, which stores the key
 * back in the title. The header row is copied from the settled title inside the database by the
 * shared store, while the lines are inserted from memory. Nothing is remembered between calls: the
 * balance, the amount already launched and the counts come in as arguments each time.
 */
#include "finance/receivables/RemainderTitles.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "finance/receivables/TitleRounding.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/titles/RemainderTitleStore.h"

#include <QSqlQuery>

namespace kv::finance::receivables {

namespace {

// The statement copies the source row with insert ... select, so the column list and the select
// list must stay in the same order. The new title gets :VALOR as both title value and total, zero
// as settled and original value, 'N' as its settled flag, and the source key in TI_ORIGEM.
const titles::RemainderTitleStore& saldos()
{
    static const titles::RemainderTitleStore s{
        QStringLiteral("CLITITULOS"), QStringLiteral("CLITITITENS"), QStringLiteral("SP_GENERATOR_CLITITULOS"),
        QStringLiteral("insert into CLITITULOS (TI_REGISTRO, CECODEMP, TP_REGISTRO, CT_REGISTRO, "
                       "TI_DUPLICATA, TI_DTAEMISSAO, TI_OBSERVACAO1, TI_OBSERVACAO2, TI_OBSERVACAO3, "
                       "TI_OBSERVACAO4, TI_PORTADOR, TI_PENDENTE, CFCODIGO, NF_REGISTRO, PV_REGISTRO, "
                       "DE_REGISTRO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_VLRTOTAL, TI_VLRBAIXADO, "
                       "TI_VLRORIGINAL, TI_BAIXADO, TI_ORIGEM) "
                       "select :R, CECODEMP, TP_REGISTRO, CT_REGISTRO, :D, :E, TI_OBSERVACAO1, "
                       "TI_OBSERVACAO2, TI_OBSERVACAO3, TI_OBSERVACAO4, TI_PORTADOR, TI_PENDENTE, CFCODIGO, "
                       "NF_REGISTRO, PV_REGISTRO, DE_REGISTRO, :V, :VALOR, :VALOR, 0, 0, 'N', :O "
                       "from CLITITULOS where TI_REGISTRO = :O")};
    return s;
}

}  // namespace

// The title's value is the sum of its lines, so it is zero without lines and follows an edited
// line without any further step.
Decimal RemainderTitles::Titulo::valor() const
{
    Decimal soma;
    for (const Linha& l : linhas)
        soma += l.valor;
    return soma;
}

// Divides what is still uncovered by the titles left to launch times the lines of each. Cutting
// instead of rounding keeps the proposals from exceeding the balance, and the next title picks up
// the lost cents: 100.00 over three one-line titles gives 33.33, then 66.67 / 2 = 33.33, then
// 33.34.
Decimal RemainderTitles::valorProposto(const Decimal& saldo, const Decimal& totalLancado, int quantidade,
                                       int lancados, int linhasDaOrigem)
{
    const int faltam = quantidade - lancados;
    // Guards the division: with no title left to launch, or a source without lines, the proposal
    // is zero.
    if (faltam <= 0 || linhasDaOrigem <= 0)
        return Decimal();
    // The product is formed in 64 bits so that two large counts cannot overflow an int.
    return cortarCentavos((saldo - totalLancado).divided(Decimal(qint64(faltam) * linhasDaOrigem), 10,
                                                          Decimal::Rounding::TowardZero));
}

// Reads the source title but writes nothing. The due date stays unset and the key stays 0, so the
// caller must supply the date before verificar and gravar.
RemainderTitles::Titulo RemainderTitles::propor(int origem, const Decimal& saldo, const Decimal& totalLancado,
                                                int quantidade, int lancados)
{
    Titulo t;
    const auto cab = saldos().lerOrigem(origem);
    t.duplicata = cab.duplicata;
    t.emissao = cab.emissao;
    QSqlQuery itens = executarTitulos(QStringLiteral("select IT_RECEITA, RE_REGISTRO, IT_DESCRICAO from CLITITITENS "
                                                     "where TI_REGISTRO = :R order by IT_REGISTRO"),
                                      {{QStringLiteral("R"), origem}});
    while (db::nextRow(itens))
        t.linhas << Linha{itens.value(0).toString(), itens.value(1).toInt(), itens.value(2).toString(), {}};
    // The share depends on the number of lines, so the values can only be filled in once all lines
    // have been read.
    const Decimal valor = valorProposto(saldo, totalLancado, quantidade, lancados, int(t.linhas.size()));
    for (Linha& l : t.linhas)
        l.valor = valor;
    return t;
}

QString RemainderTitles::verificar(const Titulo& t)
{
    return titles::RemainderTitleStore::verificar(t.vencimento, t.emissao, !t.linhas.isEmpty());
}

// Header and lines share one transaction, so a failing line leaves no header behind. The key is
// put in the title first because the company lookup and every line need it.
int RemainderTitles::gravar(int origem, Titulo& t)
{
    naTransacao([&] {
        t.registro = saldos().gravarCabecalho(origem, t.registro, t.vencimento, t.emissao, t.duplicata, t.valor());
        // The company is read back from the row just written, since the header copies it from the
        // source title and Titulo does not carry it.
        const QString empresa =
            primeiroValor(QStringLiteral("select CECODEMP from CLITITULOS where TI_REGISTRO = :R"),
                          {{QStringLiteral("R"), t.registro}})
                .toString();
        // Lines are numbered from 1 in list order, whatever numbers they had in the source title.
        int item = 0;
        for (const Linha& l : t.linhas)
            inserirLinha(QStringLiteral("CLITITITENS"),
                         {{QStringLiteral("TI_REGISTRO"), t.registro},
                          {QStringLiteral("IT_REGISTRO"), ++item},
                          {QStringLiteral("CECODEMP"), empresa},
                          {QStringLiteral("IT_RECEITA"), l.receita},
                          {QStringLiteral("RE_REGISTRO"), l.reRegistro},
                          {QStringLiteral("IT_DESCRICAO"), l.descricao},
                          {QStringLiteral("IT_VLRTOTAL"), QVariant::fromValue(l.valor)}});
    });
    return t.registro;
}

// Lines go before their title, so that no line is left pointing at a missing header, even within
// the transaction.
void RemainderTitles::excluir(int registro)
{
    naTransacao([registro] {
        executarTitulos(QStringLiteral("delete from CLITITITENS where TI_REGISTRO = :R"),
                        {{QStringLiteral("R"), registro}});
        executarTitulos(QStringLiteral("delete from CLITITULOS where TI_REGISTRO = :R"),
                        {{QStringLiteral("R"), registro}});
    });
}

// The result is negative when more has been launched than the balance.
Decimal RemainderTitles::restante(const Decimal& saldo, const Decimal& totalLancado)
{
    return arredondarCentavos(saldo - totalLancado);
}

// The code is filled in even when it is refused; the key and description are set only for a valid
// one.
RemainderTitles::Receita RemainderTitles::verificarReceita(const QString& digitado, const QString& empresaReceitas)
{
    Receita r;
    QString codigo = digitado;
    codigo.remove(QLatin1Char('.'));
    // The split goes by position once the point is gone, so the group must fill its three places:
    // "  1.  2" becomes "  1  2" and gives 001002, while "1.2" becomes "12" and gives 012000. Text
    // that is not a number counts as 0.
    const int grupo = codigo.mid(0, 3).trimmed().toInt();
    const int item = codigo.mid(3, 3).trimmed().toInt();
    r.codigo = StrZero(grupo, 3) + StrZero(item, 3);
    QSqlQuery q = executarTitulos(QStringLiteral("select RE_REGISTRO, RE_DESC1, RE_COD2 from RECEITAS "
                                                 "where CECODEMP = :E and RE_COD1 = :G and RE_COD2 = :I"),
                                  {{QStringLiteral("E"), empresaReceitas},
                                   {QStringLiteral("G"), grupo},
                                   {QStringLiteral("I"), item}});
    if (!db::nextRow(q)) {
        r.texto = QString::fromUtf8("Código de Receita inválido.");
        return r;
    }
    // Item 0 marks a group heading, which exists in the registry but cannot be used on a line.
    if (q.value(2).toInt() == 0) {
        r.texto = QString::fromUtf8("Este Código de Receita é um Grupo.");
        return r;
    }
    r.reRegistro = q.value(0).toInt();
    r.descricao = q.value(1).toString();
    return r;
}

}  // namespace kv::finance::receivables
