/*
 * Reopens settled payable titles and clears or marks the bank records of the cheque that paid
 * them. The caller first collects facts with the read-only methods, puts them in a Plano and hands
 * that to executar, which does the writing. The number of titles in the plan picks the path: two
 * or more are each reopened under their own company, otherwise just the plan's own title is.
 * executar asks neither precisaAutorizar nor replicaBaixada, so both answers are needed before it
 * is called.
 */
#include "finance/payables/PayableSettlementCancel.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "db/BrazilianNumber.h"
#include "db/StoredProcedure.h"
#include "finance/receivables/RemainderTitles.h"
#include "finance/receivables/TitleRounding.h"
#include "finance/receivables/TitleStatements.h"

#include <QSqlQuery>

namespace kv::finance::payables {

using receivables::executarTitulos;
using receivables::naTransacao;
using receivables::primeiroValor;

namespace {

// Goes through text so the amount does not pass through a double. A NULL column gives an empty
// text and so zero; anything else is kept to four decimals.
Decimal valorDaColuna(const QVariant& v)
{
    const QString texto = v.toString().trimmed();
    return texto.isEmpty() ? Decimal() : Decimal::fromString(texto).rounded(4);
}

// The procedure does the reopening; no column of the title is updated from here. The company is a
// parameter because titles paid by one cheque may belong to different companies.
void reabrir(int titulo, const QString& empresa)
{
    db::StoredProcedure sp(QStringLiteral("SP_FORTITULOS_TIRABAIXA"));
    sp.setParam(QStringLiteral("TI_REGISTRO"), titulo);
    sp.setParam(QStringLiteral("EMPRESA"), empresa);
    sp.execute();
}

// The movement goes by its own key and is skipped when there is none. The copy goes by cheque
// number and account together, since a number may repeat on another account. Titles of one cheque
// share that copy, so for the second title the delete finds no row left.
void excluirMovimentoECopia(int movimento, const QString& cheque, int conta)
{
    if (movimento > 0)
        executarTitulos(QStringLiteral("delete from BANCOMOV where MB_REGISTRO = :M"),
                        {{QStringLiteral("M"), movimento}});
    executarTitulos(QStringLiteral("delete from COPIACHEQUE where CC_NUMCHEQUE = :N and CT_REGISTRO = :C"),
                    {{QStringLiteral("N"), cheque.trimmed()}, {QStringLiteral("C"), conta}});
}

}  // namespace

QList<PayableSettlementCancel::TituloCheque> PayableSettlementCancel::titulosDoCheque(const QString& cheque,
                                                                                      int contaRegistro)
{
    QList<TituloCheque> titulos;
    // The conversion only tests the text; its result is dropped. "12A" or a blank gives an empty
    // list, while "00123" passes and is still compared as the text typed, zeros included.
    bool inteiro = false;
    cheque.trimmed().toLongLong(&inteiro);
    if (!inteiro || contaRegistro <= 0)
        return titulos;
    QSqlQuery q = executarTitulos(
        QStringLiteral(
            "select TI_REGISTRO, CECODEMP, TI_VLRTITULO, MB_REGISTRO from FORTITULOS "
            "where TI_CHEQUE = :CH and TI_BAIXADO = 'S' and CT_REGISTRO = :C order by TI_REGISTRO"),
        {{QStringLiteral("CH"), cheque.trimmed()}, {QStringLiteral("C"), contaRegistro}});
    while (db::nextRow(q))
        titulos << TituloCheque{q.value(0).toInt(), q.value(1).toString(), valorDaColuna(q.value(2)),
                                q.value(3).toInt()};
    return titulos;
}

// Any one of the four conditions is enough to go on without asking. User 7 with no flag set must
// ask for a settlement made by user 9, but not for one of his own.
bool PayableSettlementCancel::precisaAutorizar(const Usuario& u, int usuarioBaixa)
{
    return usuarioBaixa != u.id && !u.supervisor && !u.alteraDeTerceiros && !u.naoSolicitar;
}

// A NULL TI_REPLICADO comes out as 0, the value for no mirror.
int PayableSettlementCancel::replica(int titulo)
{
    return primeiroValor(QStringLiteral("select TI_REPLICADO from FORTITULOS where TI_REGISTRO = :R"),
                         {{QStringLiteral("R"), titulo}})
        .toInt();
}

QString PayableSettlementCancel::replicaBaixada(int replica)
{
    // Trimmed so that padding from the column does not hide the S. A NULL flag counts as not
    // settled.
    const QString baixado =
        primeiroValor(QStringLiteral("select TI_BAIXADO from CLITITULOS where TI_REGISTRO = :R"),
                      {{QStringLiteral("R"), replica}})
            .toString()
            .trimmed();
    if (baixado != QLatin1String("S"))
        return {};
    return QString::fromUtf8("O Título Replicado nº[") + QString::number(replica) +
           QString::fromUtf8("] está baixado.\nPara cancelar a baixa do Titulo atual é necessário primeiro "
                             "cancelar a baixa do Título Replicado.");
}

// The total is rounded to cents and written with two decimals before formatting, so 1234.5 goes in
// as "1234.50". The prefix has 17 characters, which makes 39 in all while the amount fits its 22.
QString PayableSettlementCancel::historicoChequeCancelado(const Decimal& total)
{
    return QStringLiteral("Cheque Cancelado ") +
           PadL(db::BrazilianNumber::format(QVariant(receivables::arredondarCentavos(total).toString(2))),
                22);
}

int PayableSettlementCancel::executar(const Plano& p)
{
    int reabertos = 0;
    naTransacao([&] {
        // Set before the first title is reopened, because the accounting integration undoes the
        // settlement on this date.
        receivables::datarCancelamentos(p.dataCancelamento);
        if (p.replicaExcluir > 0)
            receivables::RemainderTitles::excluir(p.replicaExcluir);
        Decimal total;
        // With two or more titles p.titulo is not used: the title on screen is reopened only as a
        // member of the list.
        if (p.titulosCheque.size() >= 2) {
            for (const TituloCheque& t : p.titulosCheque) {
                total += t.valor;
                reabrir(t.registro, t.empresa);
                if (p.opcao == ExcluirCheque)
                    excluirMovimentoECopia(t.movimento, p.cheque, p.contaRegistro);
                ++reabertos;
            }
        } else {
            // The movement of the cheque's title when the cheque found it,
            // else the one this title's settlement booked.
            int movimento = p.movimentoTitulo;
            if (p.titulosCheque.size() == 1 && p.titulosCheque.first().movimento > 0)
                movimento = p.titulosCheque.first().movimento;
            total = p.titulosCheque.size() == 1 ? p.titulosCheque.first().valor : Decimal();
            // With no title found by cheque, for instance when the number is blank, the amount
            // comes from the title itself. The total only feeds the text of the cancelled-cheque
            // entry.
            if (p.titulosCheque.isEmpty())
                total = valorDaColuna(primeiroValor(
                    QStringLiteral("select TI_VLRTITULO from FORTITULOS where TI_REGISTRO = :R"),
                    {{QStringLiteral("R"), p.titulo}}));
            reabrir(p.titulo, p.empresa);
            if (p.opcao == ExcluirCheque)
                excluirMovimentoECopia(movimento, p.cheque, p.contaRegistro);
            reabertos = 1;
        }
        // After "Excluir Cheque" the movements are gone, so no entry is written even when the plan
        // asks for one.
        if (p.registrarCancelamento && p.opcao != ExcluirCheque) {
            db::StoredProcedure sp(QStringLiteral("SP_BANCOMOV_MANUTENCAO"));
            sp.setParam(QStringLiteral("TIPO"), 1);
            sp.setParam(QStringLiteral("MB_REGISTRO"), 0);
            sp.setParam(QStringLiteral("CT_REGISTRO"), p.contaTela);
            sp.setParam(QStringLiteral("RE_REGISTRO"), 0);
            sp.setParam(QStringLiteral("DS_REGISTRO"), 0);
            sp.setParam(QStringLiteral("MB_TIPO"), QStringLiteral("C"));
            sp.setParam(QStringLiteral("MB_HISTORICO"), historicoChequeCancelado(total));
            sp.setParam(QStringLiteral("MB_DOCUMENTO"), p.cheque.trimmed());
            sp.setParam(QStringLiteral("MB_DATAEFETIVA"), p.dataTela);
            sp.setParam(QStringLiteral("MB_DATALACTO"), p.dataTela);
            // The entry moves no money: the amount appears in its history text only.
            sp.setParam(QStringLiteral("MB_VALORBAIXA"), Decimal());
            sp.setParam(QStringLiteral("MB_EFETIVADO"), QStringLiteral("S"));
            sp.setParam(QStringLiteral("TP_REGISTRO"), p.tipoTela);
            sp.setParam(QStringLiteral("MB_ORIGEM"), QStringLiteral("L"));
            const QVariantMap saida = sp.execute();
            // The procedure is called with key 0 and gives the new movement's key in RET_REGISTRO;
            // the mark needs that key, so it is a second statement in the same unit.
            executarTitulos(
                QStringLiteral("update BANCOMOV set MB_CHEQUE_CANCELADO = 'S' where MB_REGISTRO = :M"),
                {{QStringLiteral("M"), saida.value(QStringLiteral("RET_REGISTRO"))}});
        }
    });
    return reabertos;
}

}  // namespace kv::finance::payables
