/*
 * Turns decisions on requisition items into approval rows, item quantities, stock movements and a
 * new requisition situation, and takes such decisions back. GravarDecisoes checks the marked lines
 * before opening its unit of work, writes each item, moves the stock when serving and sets the
 * situation last. EstornarAprovacao reads one approval row, raises its status by 50, takes the
 * quantity off the item and works the situation out again. Both read the requisition's totals only
 * after their own updates, because the situation depends on the new figures, and both commit as
 * the final step.
 */
#include "purchasing/DecisoesRequisicao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/UnitOfWork.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/TDmRequisicao.h"
#include "stock/TdmEstoque.h"

#include <cmath>

namespace kv::purchasing {

namespace {

QString empresaDaDecisao()
{
    return configuracaoEmpresa().CECODEMP;
}

// A sum over no rows, or over empty columns only, comes back as null and counts here as 0.
double quantidadeLida(const QVariant& v)
{
    return v.isNull() || !v.isValid() ? 0.0 : v.toDouble();
}

// Going through text with four decimals drops the binary tail of the double, so the stock receives
// exactly 2.1250 and not a neighbour of it.
Decimal quantidadeExata(double v)
{
    return Decimal::fromString(QString::number(v, 'f', 4));
}

struct OperacaoDecisao {
    int registro = 0;
    int divisao = 0;
};

// The operation a decision names: incoming when buying or rejecting,
// outgoing when serving; its division is the current company's row's.
OperacaoDecisao operacaoDaDecisao(db::UnitOfWork& work, ModoDecisao modo, const QString& codigo)
{
    // A blank code is accepted here and gives operation 0 and division 0. GravarDecisoes has
    // already refused it for serving, so this only happens when buying or rejecting.
    if (codigo.trimmed().isEmpty())
        return {};
    const bool saida = modo == ModoDecisao::Atender;
    const QString sql =
        saida ? QStringLiteral("select first 1 OD_REGISTRO, DV_REGISTRO, CECODEMP from OPSAIDA "
                               "where OD_CODIGO = :C order by OD_REGISTRO")
              : QStringLiteral("select first 1 OE_REGISTRO, DV_REGISTRO, CECODEMP from OPENTRADA "
                               "where OE_CODIGO = :C order by OE_REGISTRO");
    const QVariantMap l = lerLinha(work.database(), sql, {{"C", codigoQuatroDigitos(codigo.trimmed())}});
    if (l.isEmpty())
        throw RequisicaoRecusada(QString::fromUtf8("A Operação informada é inválida!"));
    OperacaoDecisao o;
    o.registro = inteiro(l.value(saida ? "OD_REGISTRO" : "OE_REGISTRO"));
    // The query takes the lowest key with that code whatever its company, so the division is kept
    // only if that row belongs to the current company; otherwise it is 0.
    o.divisao = texto(l.value("CECODEMP")) == empresaDaDecisao() ? inteiro(l.value("DV_REGISTRO")) : 0;
    return o;
}

// The division of a stored operation row in the current company, 0 when none.
int divisaoDaOperacao(db::UnitOfWork& work, const QString& tabela, const QString& chave, int registro)
{
    return inteiro(lerNaUnidade(
        work, QStringLiteral("select DV_REGISTRO from %1 where %2 = :R and CECODEMP = :E").arg(tabela, chave),
        {{"R", registro}, {"E", empresaDaDecisao()}}));
}

// Records one stock movement of a product. The last average cost up to the movement's date, in the
// given division, serves both as unit price and as cost, so the total is quantity x cost rounded
// to four decimals: 2.5 at 3.3333 gives 8.3333 after rounding 8.33325, or 8.3332, depending on how
// a tie is rounded.
void moverEstoque(db::UnitOfWork& work, int produto, int item, int divisao, int operacao, double quantidade,
                  int tipo, const QString& letra, const QDateTime& data, int documento, int usuario)
{
    Q_UNUSED(work);
    const std::shared_ptr<stock::TdmEstoque> estoque = stock::TdmEstoque::compartilhado();
    const Decimal custo = estoque->UltimoCustoMedio(empresaDaDecisao(), divisao, produto, 0, data.date());
    stock::Movimento m;
    m.CECODEMP = empresaDaDecisao();
    m.DV_REGISTRO = divisao;
    m.PR_REGISTRO = produto;
    m.EMT_REGISTRO = tipo;
    m.EM_DATA = data;
    m.EM_QTDE = quantidadeExata(quantidade);
    m.EM_UNITARIO = custo;
    m.EM_CUSTO = custo;
    m.EM_CUSTO_TOTAL = (m.EM_QTDE * custo).rounded(4);
    m.US_REGISTRO = usuario;
    m.NF_TIPO = QStringLiteral("A");
    m.NF_NUMERO = documento;
    m.IT_NUMERO = item;
    m.OP_REGISTRO = operacao;
    m.EMT_TIPO = letra;
    m.ALTERA_CUSTO = QStringLiteral("N");
    estoque->IncluirMovimento(m);
}

struct TotaisDecisao {
    double saldoAprovado = 0;  // approvals not rejected nor reversed
    double requisitado = 0;    // requested, empty quantities left out
    double requisitadoSemNulos = 0;
    double pendente = 0;  // bought minus served
    double atendido = 0;
};

// The requisition's totals as this unit sees them, its own writes included.
TotaisDecisao totaisDaRequisicao(db::UnitOfWork& work, int rqRegistro)
{
    TotaisDecisao t;
    const QVariantMap chave{{"R", rqRegistro}};
    // Rows of status 1, 51, 52 and 54 are left out, so a reversed row stops counting as soon as
    // its status is changed. Bought (2) and served (4) rows both count.
    t.saldoAprovado =
        quantidadeLida(lerNaUnidade(work,
                                    QStringLiteral("select sum(IA_QUANTIDADE) from ITENSAPROVADOS_REQ where "
                                                   "RQ_REGISTRO = :R and IA_STATUS not in (52, 51, 54, 1)"),
                                    chave));
    const QVariantMap i = lerLinha(
        work.database(),
        QStringLiteral(
            "select sum(IT_QTDREQUISITADA) as TR, sum(coalesce(IT_QTDREQUISITADA, 0)) as TRN, "
            "sum(coalesce(IT_QTDAPROVADA, 0) - coalesce(IT_QTDATENDIMENTO, 0)) as TP, "
            "sum(coalesce(IT_QTDATENDIMENTO, 0)) as TT from REQUISICAO_ITENS where RQ_REGISTRO = :R"),
        chave);
    t.requisitado = quantidadeLida(i.value("TR"));
    t.requisitadoSemNulos = quantidadeLida(i.value("TRN"));
    t.pendente = quantidadeLida(i.value("TP"));
    t.atendido = quantidadeLida(i.value("TT"));
    return t;
}

// Half a unit of the fourth decimal absorbs the error of adding doubles: 0.1 + 0.2 and 0.3 count
// as equal, while 1.0000 and 1.0001 do not.
bool mesmaQuantidade(double a, double b)
{
    return std::fabs(a - b) < 0.00005;
}

void gravarSituacao(db::UnitOfWork& work, int rqRegistro, int situacao)
{
    escrever(work, QStringLiteral("update REQUISICAO set RQ_SITUACAO = :S where RQ_REGISTRO = :R"),
             {{"S", situacao}, {"R", rqRegistro}});
}

}  // namespace

// The numbers are stored in IA_STATUS, and EstornarAprovacao adds 50 to them to mark a reversal.
// Changing one here means changing the status lists in the queries and the branches on 51, 52 and
// 54 as well.
int StatusDaDecisao(ModoDecisao modo)
{
    switch (modo) {
    case ModoDecisao::Comprar:
        return 2;
    case ModoDecisao::Rejeitar:
        return 1;
    case ModoDecisao::Atender:
        return 4;
    }
    return 0;
}

bool QuantidadeAcimaDoAberto(const LinhaDecisao& l)
{
    // Both sides are compared as whole ten-thousandths, so a binary remainder does not refuse a
    // line: 2.00004 against 2 is 20000 against 20000 and passes.
    if (std::round(l.QtdeAprovada * 10000) <= std::round(l.QtdeAprovar * 10000))
        return false;
    // The requested quantity is only compared once something has been served. With 10 requested, 4
    // served and 3 open, deciding 5 gives 9 and passes, while deciding 6 gives 10 and is refused
    // because the comparison is strict.
    const bool livre = l.IT_QTDAPROVADA == 0 && l.IT_QTDBAIXADA == 0 &&
                       (l.IT_QTDATENDIMENTO == 0 || l.IT_QTDATENDIMENTO + l.QtdeAprovada < l.QtdeRequisitada);
    return !livre;
}

void GravarDecisoes(int rqRegistro, ModoDecisao modo, const std::vector<LinhaDecisao>& linhas, int usuario)
{
    std::vector<const LinhaDecisao*> marcadas;
    for (const LinhaDecisao& l : linhas)
        if (l.marcada)
            marcadas.push_back(&l);
    if (marcadas.empty())
        return;
    const bool atender = modo == ModoDecisao::Atender;
    // All marked lines are checked before the unit of work is opened, so one bad line refuses the
    // whole set before anything is written.
    for (const LinhaDecisao* l : marcadas) {
        if (atender && l->CodOperacao.trimmed().isEmpty())
            throw RequisicaoRecusada(QString::fromUtf8("Operação inválida"));
        if (QuantidadeAcimaDoAberto(*l))
            throw RequisicaoRecusada(
                QString::fromUtf8("A Quantidade aprovada não poder ser maior que a quantidade à aprovar!!!"));
    }
    db::UnitOfWork work;
    const int status = StatusDaDecisao(modo);
    double decidido = 0;
    double requisitado = 0;
    struct Servido {
        const LinhaDecisao* linha;
        OperacaoDecisao operacao;
    };
    std::vector<Servido> servidos;
    for (const LinhaDecisao* l : marcadas) {
        // An unknown operation throws from here, possibly after earlier lines were written. The
        // exception leaves the function before the commit.
        const OperacaoDecisao operacao = operacaoDaDecisao(work, modo, l->CodOperacao);
        const QVariantMap item{{"R", rqRegistro}, {"I", l->IT_ITEM}, {"P", l->PR_REGISTRO}};
        // The query runs only when serving. It looks for a status-6 row of the same item and
        // product in the current company, which decides between turning that row to 4 and
        // inserting a new one.
        const bool doEstoque =
            atender &&
            lerNaUnidade(
                work,
                QStringLiteral("select first 1 1 from ITENSAPROVADOS_REQ a join REQUISICAO r "
                               "on r.RQ_REGISTRO = a.RQ_REGISTRO where r.CECODEMP = :E and "
                               "a.RQ_REGISTRO = :R and a.IT_ITEM = :I and a.PR_REGISTRO = :P "
                               "and a.IA_STATUS = 6"),
                {{"E", empresaDaDecisao()}, {"R", rqRegistro}, {"I", l->IT_ITEM}, {"P", l->PR_REGISTRO}})
                .isValid();
        if (doEstoque) {
            // What came in for the requisition goes out to it: its own row is served.
            escrever(work,
                     QStringLiteral("update ITENSAPROVADOS_REQ set IA_STATUS = 4 where RQ_REGISTRO = :R and "
                                    "IT_ITEM = :I and PR_REGISTRO = :P and IA_STATUS = 6"),
                     item);
            escrever(work,
                     QStringLiteral(
                         "update REQUISICAO_ITENS set IT_QTDATENDIMENTO = :Q where RQ_REGISTRO = :R and "
                         "IT_ITEM = :I and PR_REGISTRO = :P"),
                     {{"Q", l->QtdeAprovada}, {"R", rqRegistro}, {"I", l->IT_ITEM}, {"P", l->PR_REGISTRO}});
        } else {
            const int chave = inteiro(
                lerNaUnidade(work, QStringLiteral("select REGISTRO from SP_GENERATOR_ITENSAPROVADOS")));
            QVariantMap linha{{"IA_REGISTRO", chave},         {"IT_ITEM", l->IT_ITEM},
                              {"RQ_REGISTRO", rqRegistro},    {"US_REGISTRO", usuario},
                              {"IA_STATUS", status},          {"IA_QUANTIDADE", l->QtdeAprovada},
                              {"IA_QTDEREJEITA", 0},          {"IA_DATAAPROVACAO", l->DataAprovada},
                              {"PR_REGISTRO", l->PR_REGISTRO}};
            // The operation goes to the outgoing column when serving and to the incoming one
            // otherwise. With no operation the column is left out of the insert instead of being
            // given 0.
            if (operacao.registro != 0)
                linha.insert(atender ? "OD_REGISTRO" : "OE_REGISTRO", operacao.registro);
            inserirLinha(work, QStringLiteral("ITENSAPROVADOS_REQ"), linha);
            const QVariantMap q{{"Q", l->QtdeAprovada}, {"R", rqRegistro}, {"I", l->IT_ITEM}};
            // Buying raises both the bought and the resolved quantity, rejecting only the resolved
            // one. Of 10 requested, buying 4 and rejecting 6 leaves IT_QTDAPROVADA at 4 and
            // IT_QTDBAIXADA at 10. The coalesce matters because null plus a number stays null in
            // SQL.
            switch (modo) {
            case ModoDecisao::Comprar:
                escrever(work,
                         QStringLiteral(
                             "update REQUISICAO_ITENS set IT_QTDBAIXADA = coalesce(IT_QTDBAIXADA, 0) + :Q, "
                             "IT_QTDAPROVADA = coalesce(IT_QTDAPROVADA, 0) + :Q "
                             "where RQ_REGISTRO = :R and IT_ITEM = :I"),
                         q);
                break;
            case ModoDecisao::Rejeitar:
                escrever(work,
                         QStringLiteral(
                             "update REQUISICAO_ITENS set IT_QTDBAIXADA = coalesce(IT_QTDBAIXADA, 0) + :Q "
                             "where RQ_REGISTRO = :R and IT_ITEM = :I"),
                         q);
                break;
            // With 10 requested and 8 resolved, serving 3 would make 11, so resolved stays at 8
            // while served still grows by 3. Serving 2 takes resolved to 10.
            case ModoDecisao::Atender:
                // Resolved grows only while it stays within what was requested.
                escrever(work,
                         QStringLiteral(
                             "update REQUISICAO_ITENS set IT_QTDATENDIMENTO = coalesce(IT_QTDATENDIMENTO, "
                             "0) + :Q, IT_QTDBAIXADA = case when :Q + coalesce(IT_QTDBAIXADA, 0) <= "
                             "coalesce(IT_QTDREQUISITADA, 0) then coalesce(IT_QTDBAIXADA, 0) + :Q else "
                             "coalesce(IT_QTDBAIXADA, 0) end where RQ_REGISTRO = :R and IT_ITEM = :I"),
                         q);
                break;
            }
        }
        // Kept for the stock step after the loop, together with the operation already looked up.
        // The pointers stay good because the caller's list is not changed here.
        if (atender)
            servidos.push_back({l, operacao});
        decidido += l->QtdeAprovada;
        requisitado += l->QtdeRequisitada;
    }
    if (atender) {
        // The goods leave the branch's stock as they are served.
        const int documento = stock::TdmEstoque::compartilhado()->NovoDocumento();
        // All exits of one call share the document number drawn above; the item number tells them
        // apart.
        for (const Servido& s : servidos)
            moverEstoque(work, s.linha->PR_REGISTRO, s.linha->IT_ITEM, s.operacao.divisao,
                         s.operacao.registro, s.linha->QtdeAprovada, 2, QStringLiteral("S"),
                         s.linha->DataAprovada, documento, usuario);
    }
    if (atender) {
        // Only the lines marked in this call are added up, not the whole requisition. Lines of 10
        // and 5 requested, served with 10 and 3, compare 13 with 15 and give situation 5; 10 and 5
        // give 4. When more was decided than requested, neither branch applies and the stored
        // situation stays.
        if (mesmaQuantidade(decidido, requisitado))
            gravarSituacao(work, rqRegistro, 4);
        else if (decidido < requisitado)
            gravarSituacao(work, rqRegistro, 5);
    } else {
        // Read after the loop so that the rows just inserted count. Buying 4 of a single item of
        // 10 leaves 4 against 10 and gives situation 1; buying the other 6 later makes them equal
        // and gives 2.
        const TotaisDecisao t = totaisDaRequisicao(work, rqRegistro);
        if (!mesmaQuantidade(t.saldoAprovado, t.requisitado))
            gravarSituacao(work, rqRegistro, 1);
        else
            gravarSituacao(work, rqRegistro, modo == ModoDecisao::Rejeitar ? 3 : 2);
    }
    work.commit();
}

bool EstornarAprovacao(int iaRegistro, int usuario)
{
    db::UnitOfWork work;
    // The item's quantities are read along with the approval row, before any update. The situation
    // rules at the end use these earlier values, so this read has to stay ahead of the writes.
    const QVariantMap a = lerLinha(
        work.database(),
        QStringLiteral(
            "select a.*, i.IT_QTDAPROVADA, i.IT_QTDBAIXADA, i.IT_QTDATENDIMENTO, i.IT_QTDREQUISITADA "
            "from ITENSAPROVADOS_REQ a join REQUISICAO_ITENS i on i.RQ_REGISTRO = a.RQ_REGISTRO and "
            "i.IT_ITEM = a.IT_ITEM where a.IA_REGISTRO = :A"),
        {{"A", iaRegistro}});
    if (a.isEmpty())
        return false;
    const int status = inteiro(a.value("IA_STATUS"));
    // A status of 50 or more marks a row already reversed. Returning here keeps a second call from
    // subtracting the quantity twice.
    if (status >= 50)
        return false;
    // This test comes before the one on reversible statuses so that a quoted row is refused with a
    // message; status 3 would otherwise just return false.
    if (status == 3 || inteiro(a.value("CO_REGISTRO")) != 0)
        throw RequisicaoRecusada(QString::fromUtf8("Item já cotado!!!"));
    if (status != 1 && status != 2 && status != 4)
        return false;
    const int novo = status + 50;
    const int rq = inteiro(a.value("RQ_REGISTRO"));
    const int item = inteiro(a.value("IT_ITEM"));
    const double q = quantidadeLida(a.value("IA_QUANTIDADE"));
    escrever(work, QStringLiteral("update ITENSAPROVADOS_REQ set IA_STATUS = :S where IA_REGISTRO = :A"),
             {{"S", novo}, {"A", iaRegistro}});
    // The quantity is bound as stored: 2,125 gives back 2,125.
    const QVariantMap chave{{"Q", q}, {"R", rq}, {"I", item}, {"P", a.value("PR_REGISTRO")}};
    const QString onde = QStringLiteral(" where RQ_REGISTRO = :R and IT_ITEM = :I and PR_REGISTRO = :P");
    // Each branch subtracts the quantity from the columns named for that status. A bought row of
    // 4, on an item with 10 resolved and 4 bought, leaves 6 and 0.
    if (novo == 52)
        escrever(work,
                 QStringLiteral("update REQUISICAO_ITENS set IT_QTDBAIXADA = IT_QTDBAIXADA - :Q, "
                                "IT_QTDAPROVADA = IT_QTDAPROVADA - :Q") +
                     onde,
                 chave);
    else if (novo == 51)
        escrever(work,
                 QStringLiteral("update REQUISICAO_ITENS set IT_QTDBAIXADA = IT_QTDBAIXADA - :Q") + onde,
                 chave);
    else
        escrever(work,
                 QStringLiteral("update REQUISICAO_ITENS set IT_QTDATENDIMENTO = IT_QTDATENDIMENTO - :Q") +
                     onde,
                 chave);
    if (novo == 54) {
        // The goods served come back into the branch's stock.
        const int oe = inteiro(a.value("OE_REGISTRO"));
        const int od = inteiro(a.value("OD_REGISTRO"));
        // The incoming operation wins when the row has one, then the outgoing one, which is the
        // column GravarDecisoes fills when serving. The movement below makes the same choice for
        // its operation and type, so the two must be changed together.
        const int divisao = oe != 0   ? divisaoDaOperacao(work, "OPENTRADA", "OE_REGISTRO", oe)
                            : od != 0 ? divisaoDaOperacao(work, "OPSAIDA", "OD_REGISTRO", od)
                                      : 0;
        const int documento = stock::TdmEstoque::compartilhado()->NovoDocumento();
        // The return is dated now and not on the day of the service, so its cost is the average
        // known today and may differ from that of the exit.
        moverEstoque(work, inteiro(a.value("PR_REGISTRO")), item, divisao, oe != 0 ? oe : od, q,
                     oe != 0 ? 2 : 1, QStringLiteral("E"), QDateTime::currentDateTime(), documento, usuario);
    }
    // The situation from the item as it was and the requisition as it now is.
    const double A = quantidadeLida(a.value("IT_QTDAPROVADA"));
    const double B = quantidadeLida(a.value("IT_QTDBAIXADA"));
    const double T = quantidadeLida(a.value("IT_QTDATENDIMENTO"));
    const double Q = quantidadeLida(a.value("IT_QTDREQUISITADA"));
    // Unlike the four values above, these totals already reflect the reversal.
    const TotaisDecisao t = totaisDaRequisicao(work, rq);
    // An item that had nothing bought or resolved, and was not served beyond its request, is
    // judged by served against requested quantities over the whole requisition. The other cases go
    // by the approvals still standing.
    if (A == 0 && B == 0 && (T == 0 || Q >= T)) {
        if (mesmaQuantidade(t.atendido, t.requisitadoSemNulos))
            gravarSituacao(work, rq, 4);
        else if (t.atendido < t.requisitadoSemNulos)
            gravarSituacao(work, rq, 5);
    } else if (mesmaQuantidade(t.saldoAprovado, 0)) {
        gravarSituacao(work, rq, 0);
    } else if (mesmaQuantidade(t.pendente, 0)) {
        // Tested before the comparison with the requested total: with 4 of 10 bought and those 4
        // served, nothing is pending and the situation is 4, where the next test would give 1.
        gravarSituacao(work, rq, 4);
    } else if (!mesmaQuantidade(t.saldoAprovado, t.requisitado)) {
        // With approvals of 4 and 6 on a request of 10, none of it served, reversing the 6 leaves
        // 4 against 10 and ends here.
        gravarSituacao(work, rq, 1);
    } else {
        gravarSituacao(work, rq, 2);
    }
    work.commit();
    return true;
}

}  // namespace kv::purchasing
